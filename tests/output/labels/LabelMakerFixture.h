// The fixture of the label maker tests: the label printing fixture with the headless window layer, the
// program's own print dialog (the dialogs' install call) answered by the script, a frame to own the
// label maker, real clicks and typing into its controls, and the pictures of the printed document
// counted page by page (pdfimages), one per barcode label.
#pragma once

#include "LabelPrintFixture.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class LabelMakerFixture : public LabelPrintFixture {
  protected:
    // Without the on-screen keyboard: a click in a narrow field would land on its keyboard button.
    // The install call registers the print dialog; the message boxes are recorded all the same.
    LabelMakerFixture() {
        g_theApp().SetOnScreenKeyboard(0);
        juxInstallStandardDialogs();
        m_scope.emplace();
    }
    ~LabelMakerFixture() override { g_theApp().SetOnScreenKeyboard(1); }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }

    // The user, in the print dialog that the step before opened, picks the file printer and prints
    // (chosen) or cancels.
    void AnswerPrint(bool chosen) {
        P().Then([this, chosen] {
            ++m_dialogShown;
            PrintDialogChoice choice;
            choice.destination = PrintDestination::kFilePrinterName;
            choice.exit = chosen ? DialogExit::Ok : DialogExit::Cancel;
            ::AnswerPrintDialog(P(), choice);
        });
    }

    // Shows the dialog over the frame, plays what steps script inside its loop, closes the dialog with
    // its close box, then the frame. The steps run before the frame does: what they script is played in order
    // once the dialog is up (items scripted by a step that blocks in a dialog would wait for its end).
    void RunDialog(juxDialog& dialog, const std::function<void()>& steps) {
        TestFrame frame;
        P().Then([this, &dialog, &frame] {
            EXPECT_EQ(dialog.Show(&frame), 1);
            P().RequestClose(frame.GetHandle());
        });
        steps();
        // The close box, as a user leaves it.
        P().Then([this, &dialog] { P().RequestClose(dialog.GetHandle()); });
        ASSERT_EQ(frame.Run(), 1);
    }
    // A click in the middle of the control as the dialog's last paint placed it, far enough in time
    // from the last one not to make a double click.
    void ClickOn(juxDialog& dialog, const juxComponent& control) {
        P().Then([this, &dialog, &control] {
            const juxPoint at = Middle(control.GetBounds());
            P().Advance(600);
            P().Click(dialog.GetHandle(), at.x, at.y);
        });
    }
    void ClickAt(juxDialog& dialog, const juxRect& bounds) {
        P().Then([this, &dialog, bounds] {
            const juxPoint at = Middle(bounds);
            P().Advance(600);
            P().Click(dialog.GetHandle(), at.x, at.y);
        });
    }
    // Clicks into the field (which selects its text) and types the text over it.
    void TypeInto(juxDialog& dialog, const juxComponent& field, const std::u16string& text) {
        ClickOn(dialog, field);
        P().Then([this, text] { P().TypeText(text); });
    }
    // The texts of the message boxes shown so far.
    std::vector<juxString> BoxTexts() const {
        std::vector<juxString> texts;
        for (const RecordedBox& box : m_scope->boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }
    // The pictures on each page of the printed document.
    std::vector<int> PicturesPerPage() const {
        const std::string list = m_folder.File("images.txt");
        std::vector<int> counts;
        if (juxRunTool({"pdfimages", "-list", PrintedPath()}, juxToolRun().Into(list)) != 0) {
            return counts;
        }
        std::istringstream lines(ReadWholeFile(list));
        std::string line;
        // Two heading lines, then one line per picture beginning with its page number.
        std::getline(lines, line);
        std::getline(lines, line);
        for (int page = 0; lines >> page && std::getline(lines, line);) {
            if (page > static_cast<int>(counts.size())) {
                counts.resize(static_cast<size_t>(page), 0);
            }
            ++counts[static_cast<size_t>(page - 1)];
        }
        return counts;
    }

    std::optional<WindowPlatformScope> m_scope;
};
