// A sheet of adhesive labels: the component that previews the sheet on the screen and prints it, page
// after page, on the printer the user chooses. A screen places it in its layout, picks one of the two
// US letter sheet layouts, adds text labels (up to four lines) or barcode labels (drawn through
// juxDrawBarcode), each with a number of copies, and either lets it paint or prints.
//
// Geometry is held in inches and converted at drawing time: on the screen the sheet is as wide as the
// component (less 6 pixels a side) and always 1100 pixels high, so a shorter component shows only the
// rows that fit whole; on paper the inches become printer dots from the paper's corner (label stock has
// its own margins, so the report margins do not apply).
//
// Printing: BeginPrint (the print dialog asks for the printer), then any number of rounds of adding
// labels and PrintLabels, then EndPrint. PrintLabels empties the list as it prints, a label leaving it
// with its last copy; pages not started or ended stop the printing with the rest kept. Nothing here
// shows a message.
#pragma once

#include "core/juxString.h"
#include "output/print/juxPrinter.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxMailingLabels : public juxComponent {
  public:
    class MailingLabel {
      public:
        virtual ~MailingLabel() = default;
        // 1 for a barcode label, 0 for a text label.
        int barcode = 0;
        // The barcode's symbology number; text labels carry 2, which nothing reads.
        int symbology = 2;
        // A text label's lines; a barcode label's text in line1, the others empty.
        juxString line1;
        juxString line2;
        juxString line3;
        juxString line4;
        // At least 1.
        int copies = 1;
    };

    // The sheet is always drawn this many pixels high on the screen (100 pixels an inch on letter paper).
    static constexpr int kPreviewSheetHeight = 1100;
    static constexpr int kPreviewInset = 6;
    static constexpr int kLabelFontSize = 8;

    // Class name "juxMailingLabels", no labels, the address layout, the application's default font face
    // at 8 points, no job.
    juxMailingLabels();
    // A job still started is ended, or aborted when ending fails.
    ~juxMailingLabels() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Both ask the window for the focus.
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    int IsScrollable() override { return 1; }

    // Sheets 5160 and 5260: 3 x 10 labels of 2.6267 x 1 in. Repaints.
    void SetAddressLayout();
    // Sheets 5167 and 5267: 4 x 20 labels of 1.7525 x 0.4995 in. Repaints.
    void SetReturnAddressLayout();

    // Copies 0 (or less) are stored as 1. Both repaint.
    void AddTextLabel(const juxString& line1, const juxString& line2, const juxString& line3,
                      const juxString& line4, int copies);
    void AddBarcodeLabel(const juxString& text, int symbology, int copies);
    // Repaints when painting is enabled.
    void ClearLabels();

    // 1 when a job runs (already, or now: the printer opened through the print dialog and the job
    // started); 0 when the dialog was cancelled or the printer or the job failed, and no job runs.
    int BeginPrint();
    // Prints the labels of the list page by page, emptying it; nothing without a started job.
    void PrintLabels();
    // Ends a started job (aborting it when ending fails).
    void EndPrint();
    int IsJobStarted() const { return m_jobStarted; }

    const std::vector<MailingLabel>& GetLabels() const { return m_labels; }
    juxPrinter& GetPrinter() { return m_printer; }
    // The label's size in inches, from the layout.
    double GetLabelWidth() const;
    double GetLabelHeight() const;
    int GetLabelsPerSheet() const { return static_cast<int>(m_labelsAcross * m_labelsDown); }

  private:
    // The cells of one sheet from its corner at (originX, originY), units per inch given each way, row
    // by row, stopping before the first row whose bottom lies below bottomLimit.
    std::vector<juxRect> SheetCells(double originX, double originY, double unitsPerInchX,
                                    double unitsPerInchY, int bottomLimit) const;
    void DrawLabel(juxDrawable& surface, const MailingLabel& label, const juxRect& cell, int lineHeight,
                   bool preview);
    void SetLayout(double leftMargin, double rightMargin, double topMargin, double bottomMargin,
                   double across, double down, double horizontalGap, double verticalGap);

    std::vector<MailingLabel> m_labels;
    juxPrinter m_printer;
    double m_leftMargin = 0;
    double m_rightMargin = 0;
    double m_topMargin = 0;
    double m_bottomMargin = 0;
    double m_labelsAcross = 0;
    double m_labelsDown = 0;
    double m_horizontalGap = 0;
    double m_verticalGap = 0;
    double m_pageHeight = 11.0;
    double m_pageWidth = 8.5;
    juxString m_labelFontName;
    int m_labelFontSize = kLabelFontSize;
    int m_labelBold = 0;
    int m_labelItalic = 0;
    int m_labelUnderline = 0;
    int m_jobStarted = 0;
};
