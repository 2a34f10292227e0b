// The frame every standard get-value dialog shares (the five text and number dialogs, the print,
// selection, calendar, date-range, drive, barcode and colour dialogs, and the two choosers): an OK button
// (command id 1) and a Cancel button (id 2) with the standard images, the accepted flag, the keys (Enter
// accepts and Escape cancels unless a dialog turns them off) and the close rules: only an accepting OK sets
// the flag, every other way out leaves it 0. A dialog derives from it, adds its prompt labels and input
// controls, and lays them out over the two button columns of its last row in Build.
//
// It does not read or write the caller's values: the free functions do, and only when the flag is 1.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/window/juxDialog.h"

#include <cstdint>
#include <initializer_list>

class juxGetValueDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kButtonColumnWidth = 100;

    // Sets the window options of the keys: on for Enter and Escape with KeyOptions::EnterAndEscape.
    enum class KeyOptions { EnterAndEscape, None };
    explicit juxGetValueDialog(KeyOptions keys);
    ~juxGetValueDialog() override;

    // Sets the flag and closes.
    void OnOK() override;
    // Clears the flag and closes.
    void OnCancel() override;
    // Command id 1 does what OnOK does, 2 what OnCancel does; any other id is ignored.
    void HandleAction(ActionEvent* event) override;

    int IsAccepted() const { return m_accepted; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

    // Runs the dialog modally over the parent's window, or over the main frame when the parent is
    // null, or with no owner when there is neither. Answers the accepted flag.
    int Run(juxComponent* parent);
    // Runs the dialog as Run does, over the toolkit window the user is in (the modal dialog that is
    // active), else over the main frame, else with no owner: for the choosers, which take no parent.
    int RunOverActiveWindow();
    // Runs the dialog modally over the parent's top window; 0 without showing anything for a null
    // parent. Answers the accepted flag.
    int RunOverParent(juxComponent* parent);

    // Every carriage return and line feed of the text becomes one blank, so it shows on one line.
    static void FlattenBreaks(juxString& text);

  protected:
    // The first steps of every Build: the window size, centring, the flag cleared, the buttons with
    // their captions, ids, handler and images.
    void BuildFrame(int width, int height);
    // The buttons' captions, ids and handler, and the standard images unless told otherwise; the flag
    // cleared.
    enum class ButtonImages { Standard, None };
    void BuildButtons(ButtonImages images);
    // The 500 x 160 layout of one input: the prompt (flattened) in its label, aligned left, over the
    // input, a gap, the buttons.
    void BuildOneInput(juxString& prompt, juxLabel& promptLabel, juxComponent& input);
    // The content pane's insets (20, 10, 20, 10 unless given), columns and rows.
    struct Insets {
        int left;
        int top;
        int right;
        int bottom;
    };
    void LayOut(std::initializer_list<int> columns, std::initializer_list<int> rows);
    void LayOut(std::initializer_list<int> columns, std::initializer_list<int> rows, Insets insets);

    void SetAccepted(int accepted) { m_accepted = accepted; }

  private:
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
