// Destinations without a print server, the file printer's folder and file names, and the print
// dialog's back end.
#include "platform/print/PrintDestination.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/PrintFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using PrintDestinationTest = PrintFixture;

TEST_F(PrintDestinationTest, WithoutPrintServerOnlyTheFilePrinterIsListedAndFound) {
    EXPECT_EQ(PrintDestination::ListNames(), std::vector<std::string>{PrintDestination::kFilePrinterName});

    std::string error;
    EXPECT_FALSE(PrintDestination::Find("Office Laser", &error));
    EXPECT_NE(error.find("Office Laser"), std::string::npos) << error;
    EXPECT_FALSE(PrintDestination::Find("", &error));

    for (const char* name : {"File Printer", "file printer", "FILE PRINTER"}) {
        const auto destination = PrintDestination::Find(name);
        ASSERT_TRUE(destination) << name;
        EXPECT_EQ(destination->GetKind(), PrintDestination::Kind::File);
        EXPECT_EQ(destination->GetName(), PrintDestination::kFilePrinterName);
        EXPECT_EQ(destination->GetPageWidthDots(), 5100);
        EXPECT_EQ(destination->GetPageHeightDots(), 6600);
    }
}

TEST_F(PrintDestinationTest, FilePrinterFolderDefaultsToTheApplicationFolder) {
    PrintDestination::SetFilePrinterFolder("");
    EXPECT_EQ(PrintDestination::GetFilePrinterFolder(), m_folder.Path() + "/juxGas/printouts/");
    PrintDestination::SetFilePrinterFolder(m_folder.File("elsewhere"));
    EXPECT_EQ(PrintDestination::GetFilePrinterFolder(), m_folder.File("elsewhere") + "/");
}

TEST_F(PrintDestinationTest, FilePrinterNumbersFilesAndKeepsTitlesFromChangingThePath) {
    const auto destination = PrintDestination::Find(PrintDestination::kFilePrinterName);
    ASSERT_TRUE(destination);
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"juxPrintJob", "juxPrintJob_1.pdf"},
        {"juxPrintJob", "juxPrintJob_2.pdf"},
        {"../../etc/passwd", "______etc_passwd_1.pdf"},
        {"", "print_1.pdf"},
    };
    for (const auto& c : cases) {
        const std::string source = m_folder.Write("job.pdf", "%PDF-1.5\n");
        std::string error;
        ASSERT_TRUE(destination->Submit(source, c.title, error)) << error;
        EXPECT_EQ(destination->GetLastOutputPath(), OutputFolder() + "/" + c.expected);
        EXPECT_FALSE(std::filesystem::exists(source));
    }
    EXPECT_EQ(Printed().size(), 4u);
}

TEST_F(PrintDestinationTest, FilePrinterReportsAFolderItCannotMake) {
    m_folder.Write("blocked", "a file where the folder should be");
    PrintDestination::SetFilePrinterFolder(m_folder.File("blocked"));
    const auto destination = PrintDestination::Find(PrintDestination::kFilePrinterName);
    const std::string source = m_folder.Write("job.pdf", "%PDF-1.5\n");
    std::string error;
    EXPECT_FALSE(destination->Submit(source, "juxPrintJob", error));
    EXPECT_EQ(error.rfind("Submit: ", 0), 0u) << error;
    EXPECT_TRUE(destination->GetLastOutputPath().empty());
}

TEST_F(PrintDestinationTest, PrintDialogAnswersOnlyWhatItOffered) {
    PrintDialog::Request request;
    request.destinations = {"Front Desk", PrintDestination::kFilePrinterName};
    std::string chosen = "unchanged";
    EXPECT_FALSE(PrintDialog::Show(request, chosen)) << "no dialog registered";

    std::vector<std::string> offered;
    std::string answer;
    bool accept = false;
    PrintDialog::SetProvider([&](const PrintDialog::Request& shown, std::string& name) {
        offered = shown.destinations;
        name = answer;
        return accept;
    });
    answer = "Front Desk";
    EXPECT_FALSE(PrintDialog::Show(request, chosen)) << "cancelled";
    EXPECT_EQ(offered, request.destinations);
    accept = true;
    answer = "Not Offered";
    EXPECT_FALSE(PrintDialog::Show(request, chosen));
    EXPECT_EQ(chosen, "unchanged");
    answer = "Front Desk";
    EXPECT_TRUE(PrintDialog::Show(request, chosen));
    EXPECT_EQ(chosen, "Front Desk");
}

} // namespace
