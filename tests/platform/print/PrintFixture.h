// The fixture of the printing tests: a station root of its own, a print server that does not exist (so
// CUPS refuses at once, whatever the machine runs), the file printer writing into a fresh folder, and
// the document it printed read back.
#pragma once

#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/files/Win32File.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class PrintFixture : public ::testing::Test {
  protected:
    PrintFixture() : m_root("JUXGAS_ROOT", m_folder.Path()) {
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(OutputFolder());
    }
    ~PrintFixture() override {
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        PrintDialog::SetProvider(nullptr);
    }

    std::string OutputFolder() const { return m_folder.File("printed"); }

    static std::vector<std::string> PdfFilesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".pdf") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Printed() const { return PdfFilesIn(OutputFolder()); }
    // The one document printed, read back; a failure when there is not exactly one or it cannot be read.
    PdfReadBack Document() const {
        const std::vector<std::string> files = Printed();
        EXPECT_EQ(files.size(), 1u);
        if (files.empty()) {
            return PdfReadBack();
        }
        PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + files[0]);
        EXPECT_TRUE(pdf.ok);
        return pdf;
    }
    static std::vector<std::string> TemporaryPdfs() { return PdfFilesIn(Win32File::GetTempFolderPath()); }

    juxTestFolder m_folder;
    juxScopedEnv m_root;
};
