// Destinations without a print server, the file printer's folder and file names, and the print
// dialog's back end.
#include "platform/print/PrintDestination.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "platform/print/PrinterDevice.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using PrintDestinationTest = PrintFixture;

// The fixture points the print server at a socket path in its own folder where nothing listens, so
// the file printer is the whole list.
TEST_F(PrintDestinationTest, WithoutPrintServerOnlyTheFilePrinterIsListedAndFound) {
    EXPECT_EQ(PrintDestination::ListNames(), std::vector<std::string>{PrintDestination::kFilePrinterName});

    std::string error;
    // A failed Find fills the error with the name that was asked for. The empty name is refused as
    // well and does not fall back to the file printer.
    EXPECT_FALSE(PrintDestination::Find("Office Laser", &error));
    EXPECT_NE(error.find("Office Laser"), std::string::npos) << error;
    EXPECT_FALSE(PrintDestination::Find("", &error));

    // The lookup ignores case, yet GetName gives the one spelling in kFilePrinterName, however the
    // caller wrote it.
    for (const char* name : {"File Printer", "file printer", "FILE PRINTER"}) {
        const auto destination = PrintDestination::Find(name);
        ASSERT_TRUE(destination) << name;
        EXPECT_EQ(destination->GetKind(), PrintDestination::Kind::File);
        EXPECT_EQ(destination->GetName(), PrintDestination::kFilePrinterName);
        // At 600 dots to the inch, 5100 by 6600 dots is 8.5 by 11 inches.
        EXPECT_EQ(destination->GetPageWidthDots(), 5100);
        EXPECT_EQ(destination->GetPageHeightDots(), 6600);
    }
}

TEST_F(PrintDestinationTest, FilePrinterFolderDefaultsToTheApplicationFolder) {
    // An empty folder means the default below JUXGAS_ROOT, which the fixture sets to m_folder. The
    // getter ends the path with a slash even where the setter was given none.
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
    // The order of the cases matters: the second "juxPrintJob" becomes _2 because the first left
    // _1 in the folder. In the path-like title each dot and slash turns into an underscore, so
    // "../../" gives six of them and no separator is left.
    for (const auto& c : cases) {
        // Submit takes the source file away, as the check below shows, so each turn needs a new
        // one.
        const std::string source = m_folder.Write("job.pdf", "%PDF-1.5\n");
        std::string error;
        ASSERT_TRUE(destination->Submit(source, c.title, error)) << error;
        EXPECT_EQ(destination->GetLastOutputPath(), OutputFolder() + "/" + c.expected);
        EXPECT_FALSE(std::filesystem::exists(source));
    }
    // Four files in the folder itself mean that no job overwrote another and none landed
    // elsewhere.
    EXPECT_EQ(Printed().size(), 4u);
}

TEST_F(PrintDestinationTest, FilePrinterReportsAFolderItCannotMake) {
    // A plain file under the folder's name makes creating the folder fail even for root, whom
    // permission bits would not stop.
    m_folder.Write("blocked", "a file where the folder should be");
    PrintDestination::SetFilePrinterFolder(m_folder.File("blocked"));
    const auto destination = PrintDestination::Find(PrintDestination::kFilePrinterName);
    const std::string source = m_folder.Write("job.pdf", "%PDF-1.5\n");
    std::string error;
    EXPECT_FALSE(destination->Submit(source, "juxPrintJob", error));
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(error.rfind("Submit: ", 0), 0u) << error;
    EXPECT_TRUE(destination->GetLastOutputPath().empty());
}

TEST_F(PrintDestinationTest, PrintDialogAnswersOnlyWhatItOffered) {
    PrintDialog::Request request;
    request.destinations = {"Front Desk", PrintDestination::kFilePrinterName};
    PrintDialog::Answer chosen;
    // A marker value: it must survive the refused calls below, which shows that Show leaves the
    // caller's answer alone unless it succeeds.
    chosen.destination = "unchanged";
    EXPECT_FALSE(PrintDialog::Show(request, chosen)) << "no dialog registered";

    std::vector<std::string> offered;
    PrintDialog::Answer answer;
    bool accept = false;
    // The provider captures by reference, so changing answer and accept below steers later calls
    // without registering it again. It refers to locals of this test, so it must not be called
    // once the body has ended; the fixture's destructor removes it.
    PrintDialog::SetProvider([&](const PrintDialog::Request& shown, PrintDialog::Answer& given) {
        offered = shown.destinations;
        given = answer;
        return accept;
    });
    answer.destination = "Front Desk";
    // The destination is a valid one here, so the refusal comes from the provider's false alone.
    EXPECT_FALSE(PrintDialog::Show(request, chosen)) << "cancelled";
    EXPECT_EQ(offered, request.destinations);
    accept = true;
    // Now the provider accepts, but the name is not among the request's destinations.
    answer.destination = "Not Offered";
    EXPECT_FALSE(PrintDialog::Show(request, chosen));
    EXPECT_EQ(chosen.destination, "unchanged");

    // Copies are held to what a dialog may offer; a file path counts only where printing to a file was
    // offered.
    const struct {
        PrintDialog::PrintToFile printToFile;
        // A count of 0 is raised to 1, 150 is cut to kMostCopies, and 3 passes as it is.
        int copies;
        int expectedCopies;
        const char* expectedPath;
    } cases[] = {
        {PrintDialog::PrintToFile::Hidden, 0, 1, ""},
        {PrintDialog::PrintToFile::Greyed, 150, PrintDialog::kMostCopies, ""},
        {PrintDialog::PrintToFile::Offered, 3, 3, "/tmp/out.pdf"},
    };
    for (const auto& c : cases) {
        request.printToFile = c.printToFile;
        answer.destination = "Front Desk";
        answer.copies = c.copies;
        // Each case answers with the same path, so only the request's printToFile decides whether
        // it is kept; Greyed drops it just as Hidden does.
        answer.printToFilePath = "/tmp/out.pdf";
        ASSERT_TRUE(PrintDialog::Show(request, chosen));
        EXPECT_EQ(chosen.destination, "Front Desk");
        EXPECT_EQ(chosen.copies, c.expectedCopies);
        EXPECT_EQ(chosen.printToFilePath, c.expectedPath);
    }
}

TEST_F(PrintDestinationTest, WithoutPrintServerThereIsNoDefaultDestination) {
    // The file printer is listed, but it is not put forward as the default.
    EXPECT_EQ(PrintDestination::DefaultName(), "");
}

// Print to file: the job lands at the path given, replacing a file there, once whatever the copies.
TEST_F(PrintDestinationTest, PrintToFileWritesTheOneFileNamed) {
    const std::string target = m_folder.Write("chosen.pdf", "an older file");
    PrintDialog::Answer answer;
    // No printer has this name, so opening succeeds only because a path takes precedence over the
    // destination.
    answer.destination = "ignored when a path is given";
    answer.copies = 3;
    answer.printToFilePath = target;
    std::string error;
    std::unique_ptr<PrinterDevice> device = PrintDialog::OpenAnswer(answer, error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->GetCopies(), 3);
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    ASSERT_TRUE(device->EndDoc()) << device->GetLastError();
    // The file began with other text, so a PDF header at its start shows that the content was
    // replaced and not appended to.
    EXPECT_EQ(ReadWholeFile(target).rfind("%PDF", 0), 0u);
    EXPECT_EQ(device->GetDestination().GetLastOutputPath(), target);
    EXPECT_TRUE(Printed().empty()) << "nothing in the file printer's folder";

    // A path that cannot be written does not stop the device from opening or taking pages; the
    // failure appears only at EndDoc, when the document is delivered.
    answer.printToFilePath = m_folder.File("no/such/folder/out.pdf");
    device = PrintDialog::OpenAnswer(answer, error);
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    EXPECT_FALSE(device->EndDoc());
    EXPECT_NE(device->GetLastError().find("cannot write"), std::string::npos) << device->GetLastError();

    // Without a path the destination counts again, and an unknown one fails at opening. The prefix
    // "Open: Find: " names the calls the error passed through, outermost first.
    answer.printToFilePath.clear();
    answer.destination = "Office Laser";
    EXPECT_FALSE(PrintDialog::OpenAnswer(answer, error));
    EXPECT_EQ(error.rfind("Open: Find: ", 0), 0u) << error;
}

} // namespace
