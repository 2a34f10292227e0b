// The print dialog as the printing layer's provider, on the headless backend: the destinations of the
// request each once with the default current, the copies, print to file hidden, offered or greyed, and
// a job printed to the typed path read back with pdfinfo. Cancel and the close box answer "cancelled".
#include "ui/grids/dialogs/juxPrintDialog.h"

#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "platform/print/PrinterDevice.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// Each test builds a Request, hands Show a callback that plays the user, and then compares two
// results: what the open dialog displayed, kept in seen, and the Answer that came back. The
// callback is queued before the dialog opens and runs while it is open, so by the time Show
// returns both are complete. Two tests go further and pass the Answer to PrintDialog::OpenAnswer
// to print a real job.
class juxPrintDialogTest : public PrintFixture {
  protected:
    // The install call registers the dialog; the message boxes are recorded all the same.
    juxPrintDialogTest() {
        juxInstallStandardDialogs();
        m_scope.emplace();
    }

    // What the open dialog showed.
    struct Seen {
        // The values of the rows in list order. Show appends and never clears, so a test that
        // shows the dialog twice finds the rows of both here; the other fields are overwritten.
        std::vector<std::string> printers;
        std::string current;
        bool hasPrintToFile = false;
        bool printToFileEnabled = false;
        bool pathEnabled = false;
        std::string path;
        std::u16string title;
    };

    // Shows the dialog for the request; act runs inside it after Seen is taken.
    bool Show(const PrintDialog::Request& request, PrintDialog::Answer& answer,
              const std::function<void(P&, juxPrintDialog&)>& act) {
        auto& p = m_scope->Platform();
        // Queued first because PrintDialog::Show returns only once the dialog has been answered.
        // The captures by reference hold for the same reason: the step runs before this function
        // returns.
        p.Then([&] {
            juxPrintDialog* dialog = FindOpenDialog<juxPrintDialog>(p);
            // A failed ASSERT leaves only this lambda, so act is not run and the dialog gets no
            // answer from it.
            ASSERT_NE(dialog, nullptr);
            juxListBox& list = dialog->GetPrinterList();
            for (int row = 0; row < list.GetItemCount(); ++row) {
                juxString text;
                juxString value;
                list.GetItem(row, text, value);
                seen.printers.push_back(value.ToUtf8());
            }
            // The text stands in only when no item is selected; otherwise the value replaces it
            // below, so that current compares with the same names as printers.
            seen.current = list.GetSelectedText().ToUtf8();
            juxString text;
            juxString value;
            if (list.GetSelectedItem(text, value) != 0) {
                seen.current = value.ToUtf8();
            }
            // Looked up by caption because null then means the box is not in the dialog at all,
            // which differs from a box that is there but greyed.
            juxComponent* box = FindByCaption(*dialog, juxString(u"Print to file"));
            seen.hasPrintToFile = box != nullptr;
            seen.printToFileEnabled = box != nullptr && box->IsEnabled() != 0;
            seen.pathEnabled = dialog->GetFilePath().IsEnabled() != 0;
            seen.path = dialog->GetFilePath().GetText().ToUtf8();
            seen.title = m_scope->Info(dialog->GetHandle()).title;
            act(p, *dialog);
        });
        return PrintDialog::Show(request, answer);
    }

    static PrintDialog::Request Request(PrintDialog::PrintToFile printToFile, std::string defaultName) {
        PrintDialog::Request request;
        // "Front Desk" is given twice on purpose: four names go in and three rows are expected.
        request.destinations = {"Front Desk", "Kitchen", "Front Desk", PrintDestination::kFilePrinterName};
        request.defaultDestination = std::move(defaultName);
        request.printToFile = printToFile;
        request.jobName = "juxPrintJob";
        return request;
    }

    // Optional so that the constructor body can create it after the install call; a plain member
    // would already exist before the body starts.
    std::optional<WindowPlatformScope> m_scope;
    Seen seen;
};

std::function<void(P&, juxPrintDialog&)> Choose(PrintDialogChoice choice) {
    // The choice is captured by value because the returned function is run after this parameter is
    // gone.
    return [choice](P& p, juxPrintDialog&) { AnswerPrintDialog(p, choice); };
}

TEST_F(juxPrintDialogTest, ListsEachDestinationOnceWithTheDefaultCurrent) {
    PrintDialog::Answer answer;
    // An empty choice accepts the dialog as it opened, so the answer must hold the default
    // destination and one copy.
    ASSERT_TRUE(Show(Request(PrintDialog::PrintToFile::Hidden, "Kitchen"), answer, Choose({})));
    // The repeated name is dropped at its second place and the order of first appearance stays.
    const std::vector<std::string> once = {"Front Desk", "Kitchen", PrintDestination::kFilePrinterName};
    EXPECT_EQ(seen.printers, once);
    EXPECT_EQ(seen.current, "Kitchen");
    EXPECT_EQ(seen.title, u"Print");
    EXPECT_FALSE(seen.hasPrintToFile) << "hidden unless the caller offers it";
    EXPECT_EQ(answer.destination, "Kitchen");
    EXPECT_EQ(answer.copies, 1);
    EXPECT_EQ(answer.printToFilePath, "");
}

TEST_F(juxPrintDialogTest, WithoutAKnownDefaultTheFirstIsCurrentAndCopiesComeBack) {
    PrintDialog::Answer answer;
    PrintDialogChoice choice;
    choice.destination = PrintDestination::kFilePrinterName;
    choice.copies = 3;
    // "Gone" is not among the destinations, so the first row has to become current instead.
    ASSERT_TRUE(Show(Request(PrintDialog::PrintToFile::Hidden, "Gone"), answer, Choose(choice)));
    EXPECT_EQ(seen.current, "Front Desk");
    EXPECT_EQ(answer.destination, PrintDestination::kFilePrinterName);
    EXPECT_EQ(answer.copies, 3);
}

TEST_F(juxPrintDialogTest, TheFilePrinterNamesTheFolderItWritesInto) {
    std::string note;
    PrintDialog::Answer answer;
    PrintDialogChoice choice;
    choice.destination = PrintDestination::kFilePrinterName;
    // The note has to be read while the dialog is open, hence a callback of its own instead of
    // Choose.
    ASSERT_TRUE(Show(Request(PrintDialog::PrintToFile::Offered, ""), answer, [&](P& p, juxPrintDialog& dialog) {
        note = dialog.GetFilePrinterNote().GetText().ToUtf8();
        AnswerPrintDialog(p, choice);
    }));
    EXPECT_EQ(note, "The File Printer writes each job into " + PrintDestination::GetFilePrinterFolder());

    std::string error;
    // The answer carries no file path here, so the job goes to the chosen destination, the file
    // printer.
    std::unique_ptr<PrinterDevice> device = PrintDialog::OpenAnswer(answer, error);
    ASSERT_TRUE(device) << error;
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    ASSERT_TRUE(device->EndDoc()) << device->GetLastError();
    EXPECT_EQ(PrintDestination::GetFilePrinterFolder(), OutputFolder() + "/");
    EXPECT_EQ(Printed().size(), 1u) << "the job lies in the folder the dialog named";

    PrintDialog::Request withoutFilePrinter = Request(PrintDialog::PrintToFile::Hidden, "");
    // With the file printer out of the list, the second dialog must replace the note read above
    // with an empty one.
    withoutFilePrinter.destinations = {"Front Desk"};
    ASSERT_TRUE(Show(withoutFilePrinter, answer, [&](P& p, juxPrintDialog& dialog) {
        note = dialog.GetFilePrinterNote().GetText().ToUtf8();
        AnswerPrintDialog(p, {});
    }));
    EXPECT_EQ(note, "") << "no file printer, no note";
}

TEST_F(juxPrintDialogTest, CancelAndTheCloseBoxAnswerCancelled) {
    for (DialogExit exit : {DialogExit::Cancel, DialogExit::CloseBox}) {
        PrintDialog::Answer answer;
        // A preset value shows that a cancelled dialog leaves the caller's answer as it was, which
        // an empty one could not.
        answer.destination = "unchanged";
        PrintDialogChoice choice;
        choice.exit = exit;
        EXPECT_FALSE(Show(Request(PrintDialog::PrintToFile::Offered, ""), answer, Choose(choice)));
        EXPECT_EQ(answer.destination, "unchanged");
    }
}

TEST_F(juxPrintDialogTest, GreyedPrintToFileIsShownButCannotBeChosen) {
    PrintDialog::Answer answer;
    ASSERT_TRUE(Show(Request(PrintDialog::PrintToFile::Greyed, ""), answer, [](P& p, juxPrintDialog& dialog) {
        ClickControl(p, dialog, dialog.GetPrintToFile());
        // The check waits for a step of its own so that the click has been handled before the box
        // is read.
        p.Then([&p, &dialog] {
            EXPECT_EQ(dialog.GetPrintToFile().IsChecked(), 0) << "a greyed box does not toggle";
            LeaveDialog(p, dialog, DialogExit::Ok);
        });
    }));
    EXPECT_TRUE(seen.hasPrintToFile);
    EXPECT_FALSE(seen.printToFileEnabled);
    EXPECT_FALSE(seen.pathEnabled);
    EXPECT_EQ(answer.printToFilePath, "");
}

TEST_F(juxPrintDialogTest, PrintToFileWritesThePdfToTheTypedPath) {
    // A path that differs from the default one, so finding the PDF here proves the typed path was
    // used.
    const std::string target = m_folder.File("statement.pdf");
    PrintDialog::Answer answer;
    PrintDialogChoice choice;
    choice.printToFilePath = target;
    ASSERT_TRUE(Show(Request(PrintDialog::PrintToFile::Offered, ""), answer, Choose(choice)));
    EXPECT_TRUE(seen.printToFileEnabled);
    // The default is built from the request's job name: "juxPrintJob" becomes juxPrintJob.pdf in
    // the home folder.
    EXPECT_EQ(seen.path, Win32File::GetHomeFolder() + "/juxPrintJob.pdf") << "the default path";
    EXPECT_EQ(answer.printToFilePath, target);

    std::string error;
    std::unique_ptr<PrinterDevice> device = PrintDialog::OpenAnswer(answer, error);
    ASSERT_TRUE(device) << error;
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    ASSERT_TRUE(device->EndDoc()) << device->GetLastError();
    const PdfReadBack pdf = ReadPdf(target);
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.title, "juxPrintJob");
    EXPECT_EQ(pdf.pages.size(), 1u);
    // The path replaces the printer: nothing may land in the file printer's folder as well.
    EXPECT_TRUE(Printed().empty());
}

TEST_F(juxPrintDialogTest, PrintToFileWithAnEmptyPathWarnsAndStaysOpen) {
    PrintDialog::Answer answer;
    bool stillOpen = false;
    ASSERT_TRUE(
        Show(Request(PrintDialog::PrintToFile::Offered, ""), answer, [&](P& p, juxPrintDialog& dialog) {
            // The steps are nested so that each sees the effect of the one before: tick the box,
            // blank the path, press OK, meet the warning, untick the box, press OK again.
            ClickControl(p, dialog, dialog.GetPrintToFile());
            p.Then([&p, &dialog, &stillOpen] {
                // Two spaces, not an empty string: a path of blanks has to count as empty too.
                dialog.GetFilePath().SetText(juxString(u"  "));
                LeaveDialog(p, dialog, DialogExit::Ok);
                p.Then([&p, &dialog, &stillOpen] {
                    // Comparing addresses shows that the same dialog stayed open, not that another
                    // one took its place.
                    stillOpen = FindOpenDialog<juxPrintDialog>(p) == &dialog;
                    ClickControl(p, dialog, dialog.GetPrintToFile());
                    p.Then([&p, &dialog] { LeaveDialog(p, dialog, DialogExit::Ok); });
                });
            });
        }));
    EXPECT_TRUE(stillOpen);
    // Exactly one box means the second OK raised no further warning; the assert also guards the
    // index below.
    ASSERT_EQ(m_scope->boxes.size(), 1u);
    EXPECT_EQ(m_scope->boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(answer.printToFilePath, "") << "unchecked again, so it prints to the printer";
}

} // namespace
