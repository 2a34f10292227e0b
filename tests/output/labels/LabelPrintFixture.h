// The fixture of the label printing tests: the printing fixture (a station root, the file printer
// writing into a fresh folder) with the print dialog answering the file printer, and the printed
// documents read back: their words (pdftotext -bbox) and their pages as PNG images (pdftoppm).
#pragma once

#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "support/juxRunTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LabelPrintFixture : public PrintFixture {
  protected:
    LabelPrintFixture() { AnswerPrintDialog(true); }

    // The print dialog picks the file printer (chosen) or is cancelled; it counts its showings.
    void AnswerPrintDialog(bool chosen) {
        PrintDialog::SetProvider([this, chosen](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            ++m_dialogShown;
            answer.destination = PrintDestination::kFilePrinterName;
            return chosen;
        });
    }

    // The one document printed, read back.
    PdfReadBack PrintedDocument() const {
        const std::vector<std::string> printed = Printed();
        EXPECT_EQ(printed.size(), 1u);
        return printed.empty() ? PdfReadBack{} : ReadPdf(PrintedPath());
    }
    std::string PrintedPath() const {
        const std::vector<std::string> printed = Printed();
        return printed.empty() ? std::string() : OutputFolder() + "/" + printed[0];
    }
    // How often each page of the document shows the word.
    static std::vector<int> CountsPerPage(const PdfReadBack& pdf, const std::string& word) {
        std::vector<int> counts(pdf.pages.size(), 0);
        for (const PdfWord& drawn : pdf.words) {
            if (drawn.text == word) {
                ++counts[static_cast<size_t>(drawn.page - 1)];
            }
        }
        return counts;
    }
    // The top of the first page of the printed document, height pixels, as a PNG at dpi; empty when
    // pdftoppm fails.
    std::string FirstPageAsPng(int dpi, int height) const {
        const std::string prefix = m_folder.File("page");
        if (juxRunTool({"pdftoppm", "-png", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-H",
                        std::to_string(height), "-singlefile", PrintedPath(), prefix},
                       juxToolRun()) != 0) {
            return std::string();
        }
        return prefix + ".png";
    }

    int m_dialogShown = 0;
};
