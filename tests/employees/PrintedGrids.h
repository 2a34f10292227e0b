// The printed grids of the employee reports: the file printer chosen in the print dialog, the printer
// services installed, the screens run, and each printed document read back as its words joined by
// blanks, in the order they were printed. Everything is set back afterwards.
#pragma once

#include "output/print/juxPrinterRecordManager.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "support/juxTestFolder.h"
#include "ui/grids/table/juxTableOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline std::vector<std::string> PrintedGrids(const std::function<void()>& print) {
    juxTestFolder folder;
    PrintDestination::SetPrintServer(folder.File("no-print-server.sock"));
    PrintDestination::SetFilePrinterFolder(folder.File("printed"));
    juxInstallPrinterServices();
    PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer& answer) {
        answer.destination = PrintDestination::kFilePrinterName;
        return true;
    });
    print();
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("printed"), error)) {
        files.push_back(entry.path().string());
    }
    PrintDialog::SetProvider(nullptr);
    juxSetGridPrintHandler({});
    PrintDestination::SetPrintServer("");
    PrintDestination::SetFilePrinterFolder("");
    std::sort(files.begin(), files.end());
    std::vector<std::string> documents;
    for (const std::string& file : files) {
        const PdfReadBack pdf = ReadPdf(file);
        EXPECT_TRUE(pdf.ok) << file;
        std::string text;
        for (const PdfWord& word : pdf.words) {
            text += word.text + " ";
        }
        documents.push_back(text);
    }
    return documents;
}
