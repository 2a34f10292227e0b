// Printed shelf labels read back for the product tests: the file printer writing into a folder of its
// own, the print dialog answering it (or cancelled), and each label cell of the printed PDF's first
// page cut out as an image (pdftoppm) with its QR code decoded (zbarimg).
#pragma once

#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "support/juxRunTool.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class LabelReadBack {
  public:
    LabelReadBack() {
        PrintDestination::SetPrintServer(m_printFolder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_printFolder.File("printed"));
        AnswerPrintDialog(true);
    }
    ~LabelReadBack() {
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
    }
    LabelReadBack(const LabelReadBack&) = delete;
    LabelReadBack& operator=(const LabelReadBack&) = delete;

    // The print dialog picks the file printer (chosen) or is cancelled; it counts its showings.
    void AnswerPrintDialog(bool chosen) {
        PrintDialog::SetProvider([this, chosen](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            ++m_dialogShown;
            answer.destination = PrintDestination::kFilePrinterName;
            return chosen;
        });
    }
    // Forgets what was printed.
    void Clear() {
        std::error_code error;
        std::filesystem::remove_all(m_printFolder.File("printed"), error);
    }
    int DialogShown() const { return m_dialogShown; }

    std::vector<std::string> PrintedFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_printFolder.File("printed"), error)) {
            names.push_back(entry.path().string());
        }
        return names;
    }
    // The labels of the one printed document, "SKU@cell" for the first six cells of the address sheet
    // (cell = row * 3 + column), each cell cut out of the first page and decoded alone; "none" when
    // nothing was printed.
    std::vector<std::string> PrintedLabels() {
        const std::vector<std::string> files = PrintedFiles();
        if (files.empty()) {
            return {"none"};
        }
        EXPECT_EQ(files.size(), 1u);
        // Letter paper at 150 dpi: three columns of 8.5 / 3 in, rows of one inch below a half-inch margin.
        const int dpi = 150;
        const int columnWidth = 425;
        std::vector<std::string> labels;
        for (int cell = 0; cell < 6; ++cell) {
            const std::string prefix = m_printFolder.File("cell" + std::to_string(cell));
            if (juxRunTool({"pdftoppm", "-png", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-x",
                            std::to_string((cell % 3) * columnWidth), "-y", std::to_string(dpi / 2 + (cell / 3) * dpi),
                            "-W", std::to_string(columnWidth), "-H", std::to_string(dpi), "-singlefile", files[0],
                            prefix},
                           juxToolRun()) != 0) {
                return {"unreadable"};
            }
            const std::string output = prefix + ".txt";
            // zbarimg answers 4 when the cell holds no symbol.
            if (juxRunTool({"zbarimg", "-q", "--nodbus", "--raw", prefix + ".png"}, juxToolRun().Into(output)) != 0) {
                continue;
            }
            std::ifstream in(output, std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                labels.push_back(line + "@" + std::to_string(cell));
            }
        }
        return labels;
    }

  private:
    juxTestFolder m_printFolder;
    int m_dialogShown = 0;
};
