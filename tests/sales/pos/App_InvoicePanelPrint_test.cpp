// Print and Email Invoice on the sale screen, driven through its buttons over the worked sale saved as
// invoice 1001 on SQLite: the receipt as its preview prints it to the file printer (read back with
// pdftotext), its preview on a station without a report printer (page 1 of the printout, line for line), the
// choice of receipt or page by the station printer's record, the e-mail's refusals, a message received by a
// local SMTP server with the page attached, and the hand-off to a stand-in mail program.
#include "sales/pos/App_InvoiceDialog.h"

#include "core/EMPLOYEEINFO.h"
#include "core/juxBase64.h"
#include "output/mail/EmailSetupRecord.h"
#include "output/mail/juxEmail.h"
#include "output/mail/juxEmailSetupFile.h"
#include "output/reports/juxHTMLTablePrinterDialog.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "tests/output/reports/TablePrinterLines.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/pos/SaleScreenFixture.h"
#include "tests/support/juxFileFaults.h"
#include "tests/support/juxNeedService.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxTestSmtpServer.h"
#include "tests/ui/window/DrawingRecorder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp stores this address in the worked customer's row. The envelope, sent box and mail program
// checks repeat it as a literal, so a change here has to be made in those expectations too.
constexpr const char16_t* kAddress = u"fleet@example.test";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so the caller's search fails with a message instead of an exception.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of the attachment as the message carries them (base64), before any reader decodes its text.
std::string AttachedBytes(const std::string& message, const std::string& name) {
    // The file name stands in the header of the attachment's own part, and the first blank line
    // after it ends that header. A name that is not found stays npos through the second search and
    // gives an empty result.
    const size_t header = message.find("filename=\"" + name + "\"");
    const size_t start = header == std::string::npos ? header : message.find("\r\n\r\n", header);
    if (start == std::string::npos) {
        return {};
    }
    // The part ends at the next line that begins with two hyphens, the MIME boundary. A hyphen is
    // not in the base64 alphabet, so the data cannot end the search early. Without a boundary,
    // substr takes everything up to the end of the message.
    const size_t end = message.find("\r\n--", start + 4);
    std::string encoded;
    for (const char c : message.substr(start + 4, end - start - 4)) {
        // Mail wraps base64 over many lines, so the breaks are dropped to hand the decoder one
        // unbroken run.
        if (c != '\r' && c != '\n') {
            encoded += c;
        }
    }
    const std::vector<uint8_t> bytes = Base64Decode(Utf8ToWide(encoded));
    return std::string(bytes.begin(), bytes.end());
}

// Public: the cases of a table act on the fixture.
class SalePrintTest : public SaleScreenTest {
  public:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it is
        // asked about here before its database is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Takes the place of the payment dialog: the amount the screen asks for is booked at once
        // against the invoice in secondNumber, then the invoice's payment total is brought up to
        // date. The payment has to be stored before the total is refreshed. The page layout case
        // later looks for this payment as "CASH".
        juxRegisterScreen(u"Shared_PaymentDialog",
                          [this](juxComponent*, const juxScreenArguments& arguments) {
                              AddPayment(arguments.secondNumber, arguments.number, arguments.amount);
                              juxUpdateInvoicePaymentTotal(arguments.secondNumber);
                              return juxScreenAnswer{1, {}};
                          });
        // Knows the one clerk of the worked sale. Another number is answered false and leaves the
        // employee record untouched.
        juxSetEmployeeInfoLoader([](const juxString& number, EMPLOYEEINFO& employee) {
            if (number != kSaleClerkNumber) {
                return false;
            }
            employee.username = kSaleClerkName;
            return true;
        });
        g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
        picked = kWorkedSaleCustomer;
        // The four paths are read before Init replaces them, since TearDown needs the old values.
        // The first and the last are passed on unchanged; the second and third now point into the
        // test's own folder.
        g_theApp().GetPaths(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        std::filesystem::create_directories(m_files.File("station/images"));
        g_theApp().Init(m_saved[0], Utf8ToWide(m_files.File("station")),
                        Utf8ToWide(m_files.File("station/images")), m_saved[3]);
        // The socket path is one the fixture never creates, so the cases do not depend on a print
        // server running on the machine. Printouts go to the file printer's folder below.
        PrintDestination::SetPrintServer(m_files.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_files.File("printed"));
        // The lambda holds the fixture and reads the three flags at each call, so a case may
        // change them after SetUp and between two screens. Both records name the same printer and
        // differ in their type. With both flags off the list stays empty and the answer is still
        // true.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            if (reportRecord) {
                PrinterRecord report;
                report.printerName = u"File Printer";
                report.printerType = PrinterRecord::kReportPrinter;
                records.push_back(report);
            }
            if (stationRecord) {
                PrinterRecord station;
                station.printerName = u"File Printer";
                station.printerType = PrinterRecord::kStationPrinter;
                station.receiptPrinter = receiptFlag;
                records.push_back(station);
            }
            return true;
        });
        // Needs the database opened by the base SetUp. A failed ASSERT inside it counts as a fatal
        // failure of the test, which the derived SetUp checks for.
        SetCustomerEmail(kWorkedSaleCustomer, kAddress);
    }
    // These settings outlive the fixture, so they are reset here, including the dialog provider
    // and the mail program that single cases install. Doing it here covers a case that an ASSERT
    // ends early, and the provider must go because it refers to a local variable of its case. The
    // base part comes last, in the reverse order of SetUp.
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        PrintDialog::SetProvider(nullptr);
        juxEmail::SetMailProgram("xdg-email");
        juxSetEmployeeInfoLoader({});
        g_theApp().SetCurrentUser(juxString(), juxString());
        g_theApp().Init(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        SaleScreenTest::TearDown();
    }

    // Edits the customer's row through a recordset: the filter is added before the open, and the
    // move to the first row comes before the field is set. The customer must already have a row,
    // or the move fails the test. An empty email clears the address.
    void SetCustomerEmail(const juxString& customer, const juxString& email) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", customer, 1, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        m_db->RecordsetSetFieldValue(id, u"email", email, -1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // Saves the setup the next e-mail will use, so it has to run before "Email Invoice" is
    // clicked. With mailProgram false the message goes by SMTP to this machine at the given port;
    // with true it is handed to the mail program.
    void WriteEmailSetup(const std::string& port, bool mailProgram) {
        EmailSetupRecord record;
        record.SetText(EmailSetupRecord::kSenderAddress, u"office@station.example");
        record.SetText(EmailSetupRecord::kSmtpHost, u"127.0.0.1");
        record.SetText(EmailSetupRecord::kSmtpPort, Utf8ToWide(port));
        record.SetUsesMailClient(mailProgram);
        record.SetUsesSsl(false);
        ASSERT_TRUE(SaveEmailSetup(record));
    }

    // The worked sale rung up and saved as invoice 1001 (the next saved is 1002).
    void OpenSavedSale(App_InvoicePanel& panel, WorkedSaleVariant variant = WorkedSaleVariant::Plain) {
        ClickCaption(u"Create Sale");
        // The variant is captured by value because it is a parameter of this function, while panel
        // refers to an object of the caller that lives for the whole run.
        Step([this, &panel, variant] { RingUpWorkedSale(panel, variant); });
        ClickCaption(u"Save");
    }

    // The error code overload turns a missing folder into an empty list instead of an exception.
    // Cases rely on this after they remove the folder or when nothing was printed. The order of
    // the names is unspecified.
    std::vector<std::string> Printed() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_files.File("printed"), error)) {
            names.push_back(entry.path().string());
        }
        return names;
    }
    // The text of the one document printed, pdftotext's layout kept.
    std::string PrintedText() const {
        const std::vector<std::string> files = Printed();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the return below keeps files[0] from being read on an empty list.
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1) {
            return {};
        }
        const PdfReadBack pdf = ReadPdf(files[0]);
        std::string text;
        // Words are joined by one space whatever their distance on the page, so a run of amounts
        // can be searched for as "24.36 6.46 38.00".
        for (const PdfWord& word : pdf.words) {
            text += word.text + " ";
        }
        return text;
    }

    juxTestFolder m_files;
    // Holds the application's paths in the order GetPaths fills them and Init takes them, from
    // SetUp to TearDown.
    juxString m_saved[4];
    // By default there is a report printer and no station printer, so a case that sets nothing
    // prints the page and not the receipt.
    bool reportRecord = true;
    bool stationRecord = false;
    int receiptFlag = 0;
};

// Each text found after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    // Moves past each match, so a text expected twice has to occur twice. With "Tax:" found at
    // offset 10, the next search starts at 14. The first missing text ends the check.
    size_t at = 0;
    for (const std::string& piece : pieces) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "'" << piece << "' after offset " << at << " in: " << text;
        at = found + piece.size();
    }
}

TEST_P(SalePrintTest, TheReceiptPrintsTheSaleAsTheScreenShowsIt) {
    stationRecord = true;
    receiptFlag = 1;
    // pdftotext reads the item amounts after the items, the totals' values after the last line.
    struct Case {
        const char* name;
        WorkedSaleVariant variant;
        std::vector<std::string> pieces;
    };
    // The amounts agree with each other. Plain: 24.36 + 6.46 + 38.00 is 68.82, and so is 70.97 -
    // 4.50 + 2.35. Options: 24.36 + 10.68 + 38.00 is 73.04, and so is 74.87 - 4.50 + 2.67. A
    // change to the worked sale has to keep both sums in step. The options case names no invoice
    // number, being the second sale saved in the same database.
    const Case cases[] = {
        {"plain",
         WorkedSaleVariant::Plain,
         {"Your Company Name", "Street Address", "City, ST 00000", "(000) 000-0000", "Northside Fleet",
          "INVOICE No: 1001", "STAFF ID: 7-clerk1", "DATE: 03/14/2026", "**** ITEMS ****", "Widget A (L1001)",
          "Bolt B (L1002)", "Service S (L2001)", "24.36 6.46 38.00",
          "Subtotal:", "Discount:", "Tax:", "Total:", "Thank you for your visit!", "70.97 4.50 2.35 68.82"}},
        // Options are priced per unit: the lines add up to the printed total.
        {"options",
         WorkedSaleVariant::Options,
         {"Widget A (L1001)", "24.36 10.68 38.00", "74.87 4.50 2.67 73.04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // PrintedText insists on exactly one file, so the printout of the case before has to be
        // gone.
        std::filesystem::remove_all(m_files.File("printed"));
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Run(screen, [&] {
            OpenSavedSale(panel, c.variant);
            ClickCaption(u"Print");
            // In the preview: Print, then Close.
            ClickCaption(u"Print");
            ClickCaption(u"Close");
        });
        ExpectInOrder(PrintedText(), c.pieces);
    }
}

// A station without a report printer: the preview lays page 1 out on the page of the destination the
// print dialog will preselect (the file printer here), so it shows what the printout's page 1 then holds,
// to the total and the closing line, and its page line tells the printout's count.
TEST_P(SalePrintTest, WithoutAReportPrinterThePreviewIsThePrintoutsFirstPage) {
    reportRecord = false;
    stationRecord = true;
    receiptFlag = 1;
    int dialogs = 0;
    // Answers in place of the print dialog with the first destination offered, and counts how
    // often it is asked. The count shows whether opening the preview alone already asks for a
    // printer.
    PrintDialog::SetProvider([&dialogs](const PrintDialog::Request& request, PrintDialog::Answer& answer) {
        ++dialogs;
        answer.destination = request.destinations.front();
        return true;
    });
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::string previewLine;
    std::vector<std::string> previewLines;
    Run(screen, [&] {
        OpenSavedSale(panel);
        ClickCaption(u"Print");
        Step([&] {
            // The preview has to be read while it is open, between the click that opens it and the
            // one that prints. The ASSERT below leaves this step only, so the later clicks still
            // follow.
            juxHTMLTablePrinterDialog* preview = FindOpenDialog<juxHTMLTablePrinterDialog>(P());
            ASSERT_NE(preview, nullptr);
            juxHTMLTablePrinter& printer = preview->GetPrinter();
            // The recorder is attached to the printer's surface before the repaint, so that this
            // repaint's texts are the ones it holds.
            DrawingRecorder recorder(*preview->GetDrawingSurface(&printer));
            printer.Repaint();
            for (const juxDrawnText& text : recorder.texts) {
                // rfind with position 0 tests for a prefix: it matches only a text that starts
                // with "Page ".
                if (text.text.ToUtf8().rfind("Page ", 0) == 0) {
                    previewLine = text.text.ToUtf8();
                }
            }
            previewLines = DrawnLines(recorder.texts);
        });
        ClickCaption(u"Print");
        ClickCaption(u"Close");
    });
    EXPECT_EQ(dialogs, 1) << "only Print asks for the printer";
    const std::vector<std::string> files = Printed();
    ASSERT_EQ(files.size(), 1u);
    const PdfReadBack pdf = ReadPdf(files[0]);
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(previewLine, "Page 1 of " + std::to_string(pdf.pages.size()));
    EXPECT_EQ(pdf.pages.size(), 1u) << "a sale of three lines";
    std::string printedLine;
    for (const PdfWord& word : pdf.words) {
        printedLine += word.text + " ";
    }
    // The trailing space matters: each word is followed by one, so "Page 1 of 1 " does not match
    // "Page 1 of 10 ".
    EXPECT_NE(printedLine.find("Page 1 of 1 "), std::string::npos) << printedLine;
    // Whole lists are compared, so a line that is extra, missing or out of order on either side
    // fails.
    EXPECT_EQ(previewLines, PdfLines(pdf).front());
    // Two equal lists could both lack the end of the receipt, so its total and closing line are
    // looked for by themselves.
    for (const char* line : {"Total: 68.82", "Thank you for your visit!"}) {
        EXPECT_NE(std::find(previewLines.begin(), previewLines.end(), line), previewLines.end()) << line;
    }
}

TEST_P(SalePrintTest, UnsavedChangesAreAskedAboutAndAnsweredNoPrintAsTheyStand) {
    stationRecord = true;
    receiptFlag = 1;
    // Set before the run so that the save question gets "No" when Print raises it. The document
    // then prints from memory with its unsaved line and stays modified.
    AnswerQuestions(kAnswerNo);
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    // Starts at -1 so that a step that never ran is told apart from an answer of 0 or 1.
    int modified = -1;
    std::vector<std::string> boxesInPreview;
    Run(screen, [&] {
        OpenSavedSale(panel);
        // A line with only a SKU, typed after the save.
        Step([&] {
            // One piece at 2.00 with no item number and no description. The receipt shows it as
            // "(L123)" and adds 2.00 as a fourth amount after those of the saved lines.
            panel.GetDocument().AddLine(u"", u"123", u"", u"", u"1", u"2.00", u"", u"", u"", 0, 0, u"", 0, 0,
                                        u"", u"", u"", 0);
        });
        ClickCaption(u"Print");
        // Taken while the preview is open, so the question is shown to have come before the
        // preview and not from the later Print or Close.
        Step([&] { boxesInPreview = BoxLines(); });
        ClickCaption(u"Print");
        ClickCaption(u"Close");
        Step([&] { modified = panel.GetDocument().IsModified(); });
    });
    EXPECT_EQ(
        std::count(boxesInPreview.begin(), boxesInPreview.end(), "Warning: Save the changes to the invoice?"),
        1);
    EXPECT_EQ(modified, 1) << "not saved";
    ExpectInOrder(PrintedText(), {"Service S (L2001)", "(L123)", "24.36 6.46 38.00 2.00"});
}

TEST_P(SalePrintTest, TheStationPrintersReceiptFlagChoosesReceiptOrPage) {
    struct Case {
        const char* name;
        bool stationRecord;
        int receiptFlag;
        bool receipt;
    };
    const Case cases[] = {{"no station printer", false, 0, false},
                          {"not a receipt printer", true, 0, false},
                          {"a receipt printer", true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_files.File("printed"));
        // The printer record loader reads these members, so they have to be set before Print is
        // clicked.
        stationRecord = c.stationRecord;
        receiptFlag = c.receiptFlag;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        bool previewOpen = false;
        Run(screen, [&] {
            OpenSavedSale(panel);
            ClickCaption(u"Print");
            Step([&] {
                // For a page, Print goes straight to the file printer and no preview is found. For
                // a receipt the preview opens, and it is cancelled here without printing.
                previewOpen = FindOpenDialog<juxHTMLTablePrinterDialog>(P()) != nullptr;
                if (previewOpen) {
                    FindOpenDialog<juxHTMLTablePrinterDialog>(P())->OnCancel();
                }
            });
        });
        EXPECT_EQ(previewOpen, c.receipt);
        if (!c.receipt) {
            const std::string text = PrintedText();
            // The two layouts are told apart by their wording: the page has "INVOICE#" where the
            // receipt has "INVOICE No:".
            EXPECT_NE(text.find("INVOICE#"), std::string::npos) << text;
            EXPECT_NE(text.find("BILL TO:"), std::string::npos);
            EXPECT_NE(text.find("CASH"), std::string::npos) << "the payment taken at the save";
        } else {
            EXPECT_TRUE(Printed().empty()) << "the preview printed nothing unasked";
        }
    }
}

// Adds the wait for a usable SMTP test server to the printing fixture and keeps the default
// printer flags. The need for the server covers all its cases, also the mail program one that
// starts none.
class SaleEmailTest : public SalePrintTest {
  protected:
    void SetUp() override {
        SalePrintTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        JUX_NEED_SERVICE(juxTestSmtpServer::Available(), "python3-aiosmtpd is not installed");
    }
    // The page files under the private temporary folder.
    static std::vector<std::string> PagesInTemp() {
        // The search is recursive because each page lies in a folder of its own under the same
        // file name. A temporary folder that does not exist gives an empty list.
        std::vector<std::string> pages;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(juxFile::GetTempFolder().ToUtf8(), error)) {
            if (entry.path().filename() == "invoice.html") {
                pages.push_back(entry.path().string());
            }
        }
        return pages;
    }
};

TEST_P(SaleEmailTest, EachRefusalShowsItsBoxAndSendsNothing) {
    // One server serves the whole table. Received(1) asks for its first message ever, so a message
    // let out by one case would also fail the cases after it.
    juxTestSmtpServer server;
    ASSERT_FALSE(server.Port().empty());
    struct Case {
        const char* name;
        // Run after the setup and the address are restored, to break one of them. An empty
        // function means there is nothing to break.
        std::function<void(SaleEmailTest&)> arrange;
        bool save;
        bool walkIn;
        std::string box;
        bool cancelNote;
        bool failWrite;
    };
    const Case cases[] = {
        {"never saved", {}, false, false, ": Customer# and/or Invoice# not set", false, false},
        {"walk-in without a row",
         {},
         true,
         true,
         "Database error: Unable to retrieve the customer information",
         false,
         false},
        {"no address", [](SaleEmailTest& t) { t.SetCustomerEmail(kWorkedSaleCustomer, u""); }, true, false,
         "Missing Email Address: There is no email address stored for this customer", false, false},
        {"no setup", [](SaleEmailTest&) { std::filesystem::remove(GetEmailSetupPath().ToUtf8()); }, true,
         false, ": Error retrieving email profile", false, false},
        {"message cancelled", {}, true, false, "", true, false},
        {"page not written",
         {},
         true,
         false,
         "Error sending email: The invoice page could not be written. Nothing was sent.",
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are restored for each case because an earlier one may have deleted the setup file
        // or cleared the address. This has to come before arrange, or it would undo what the case
        // prepares.
        WriteEmailSetup(server.Port(), false);
        SetCustomerEmail(kWorkedSaleCustomer, kAddress);
        if (c.arrange) {
            c.arrange(*this);
        }
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        std::unique_ptr<juxFileFaults> faults;
        // Boxes pile up over all cases of the table, so the count taken here marks where this
        // case's own begin.
        const size_t boxesBefore = BoxLines().size();
        Run(screen, [&] {
            // Asked before save, because the walk-in case has both flags set and would otherwise
            // ring up the worked sale.
            if (c.walkIn) {
                ClickCaption(u"Quick Sale");
                Step([&] { panel.AddItemToInvoice(u"101", u"", u"1", u"12.50", u"0", u"7"); });
                ClickCaption(u"Save");
            } else if (c.save) {
                OpenSavedSale(panel);
            } else {
                ClickCaption(u"Create Sale");
                Step([&] { panel.AddItemToInvoice(u"101", u"", u"1", u"12.50", u"0", u"7"); });
                // A modified invoice can raise the save question, and this case expects the
                // refusal's box alone.
                Step([&] { panel.GetDocument().ClearModified(); });
            }
            Step([&] {
                // The fault is armed only after the sale is saved, so that it strikes the writing
                // of the page and not the steps before it.
                if (c.failWrite) {
                    faults = std::make_unique<juxFileFaults>();
                    faults->FailWrite(1);
                }
            });
            if (c.save || c.walkIn) {
                ClickCaption(u"Email Invoice");
            } else {
                // Calls the method directly on the unsaved sale and also checks its return value,
                // which is 1 for this refusal.
                Step([&] { EXPECT_EQ(panel.EmailInvoice(), 1); });
            }
            if (c.cancelNote) {
                ClickCaption(u"Cancel");
            }
            // Ends the fault before the checks that follow the run. For the other cases the
            // pointer is empty and the reset does nothing.
            Step([&] { faults.reset(); });
        });
        const std::vector<std::string> boxes = BoxLines();
        std::vector<std::string> shown(boxes.begin() + static_cast<long>(boxesBefore), boxes.end());
        if (c.box.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            // Compares the full list, so a second box beside the expected one also fails.
            EXPECT_EQ(shown, std::vector<std::string>{c.box});
        }
        EXPECT_FALSE(server.Received(1)) << "the server received nothing";
        EXPECT_TRUE(PagesInTemp().empty()) << "no page is left behind";
    }
}

TEST_P(SaleEmailTest, TheInvoiceGoesToTheCustomerWithThePageAttached) {
    juxTestSmtpServer server;
    ASSERT_FALSE(server.Port().empty());
    WriteEmailSetup(server.Port(), false);
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> pagesDuringSend;
    std::string expectedPage;
    Run(screen, [&] {
        OpenSavedSale(panel);
        // Sends twice from the same screen. Were the first page not removed, the second pass would
        // find it again beside its own, and the list would hold three entries instead of two.
        for (int send = 0; send < 2; ++send) {
            ClickCaption(u"Email Invoice");
            Step([&] {
                for (const std::string& page : PagesInTemp()) {
                    pagesDuringSend.push_back(page);
                }
            });
            ClickCaption(u"OK");
        }
        // The attachment is expected to be the document's HTML as UTF-8 behind a byte order mark,
        // the three bytes EF BB BF. It is built while the screen is still open.
        Step([&] { expectedPage = "\xEF\xBB\xBF" + panel.GetDocument().GetHtmlInvoice().ToUtf8(); });
    });
    ASSERT_TRUE(server.Received(1));
    // Sender and recipient, one to a line. Testing for equality also rules out a further
    // recipient.
    EXPECT_EQ(server.Message(1, "env"), "office@station.example\nfleet@example.test\n");
    EXPECT_NE(server.Message(1, "sum").find("subject=Invoice\n"), std::string::npos);
    // The note dialog gives its lines back joined by CR LF.
    EXPECT_EQ(server.Message(1, "body"),
              "Please see the attached invoice.\r\n\r\nThank you for your business!");
    EXPECT_EQ(server.Message(1, "att0").rfind("text/html\ninvoice.html\n", 0), 0u);
    // Compares the bytes decoded from the raw message, so the byte order mark and the line ends
    // count too.
    EXPECT_EQ(AttachedBytes(server.Message(1, "eml"), "invoice.html"), expectedPage);
    EXPECT_TRUE(server.Received(2));
    const std::vector<std::string> boxes = BoxLines();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), ": Email sent to fleet@example.test"), 2);
    ASSERT_EQ(pagesDuringSend.size(), 2u) << "one page for each send, there while the message is asked for";
    EXPECT_NE(pagesDuringSend[0], pagesDuringSend[1]) << "a file of its own each time";
    for (const std::string& page : pagesDuringSend) {
        EXPECT_FALSE(std::filesystem::exists(page)) << "removed after the send";
        EXPECT_EQ(page.rfind(juxFile::GetTempFolder().ToUtf8(), 0), 0u);
    }
    // SetUp made "station" one of the application's paths, and the page must not be written there.
    EXPECT_FALSE(std::filesystem::exists(m_files.File("station/invoice.html")));
}

TEST_P(SaleEmailTest, ARefusingServerAndAnAddressThatIsNotOneSendNothing) {
    struct Case {
        const char* name;
        const char16_t* address;
        bool closedPort;
    };
    // In the second case the address carries a line break and a Bcc header, which must not reach
    // the server as a header of its own. In the first, a server runs but the setup names port 1
    // instead of its port.
    const Case cases[] = {{"closed port", kAddress, true},
                          {"header in the address", u"fleet@example.test\r\nBcc: all@example.test", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxTestSmtpServer server;
        ASSERT_FALSE(server.Port().empty());
        WriteEmailSetup(c.closedPort ? "1" : server.Port(), false);
        SetCustomerEmail(kWorkedSaleCustomer, c.address);
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        const size_t boxesBefore = BoxLines().size();
        Run(screen, [&] {
            OpenSavedSale(panel);
            ClickCaption(u"Email Invoice");
            ClickCaption(u"OK");
        });
        const std::vector<std::string> boxes = BoxLines();
        // Exactly one new box is required before back() reads it. Only the start of its text is
        // compared, since the rest depends on the cause.
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().rfind("Error sending email: ", 0), 0u) << boxes.back();
        EXPECT_FALSE(server.Received(1));
        EXPECT_TRUE(PagesInTemp().empty());
    }
}

TEST_P(SaleEmailTest, TheMailProgramGetsThePrivatePageAndTheAddress) {
    const std::string record = m_files.File("argv");
    // A shell script that writes each argument on its own line into the record file and exits with
    // 0, so the test can read what the mail program was given.
    const std::string program =
        m_files.Write("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record +
                                       "'\nexit 0\n");
    // The script has to be executable before it can be started as a program.
    chmod(program.c_str(), 0755);
    juxEmail::SetMailProgram(program);
    WriteEmailSetup("25", true);
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    Run(screen, [&] {
        OpenSavedSale(panel);
        ClickCaption(u"Email Invoice");
        ClickCaption(u"OK");
    });
    const std::string arguments = FileBytes(record);
    EXPECT_NE(arguments.find("fleet@example.test"), std::string::npos) << arguments;
    const std::vector<std::string> pages = PagesInTemp();
    ASSERT_EQ(pages.size(), 1u) << "kept for the mail program";
    // The newline after the path makes the argument end there, so a longer path that merely starts
    // the same does not match.
    EXPECT_NE(arguments.find(pages[0] + "\n"), std::string::npos) << arguments;
    EXPECT_EQ(pages[0].front(), '/');
    struct stat status {};
    ASSERT_EQ(stat(pages[0].c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions. The page may be read and
    // written by its owner alone, and its folder below may be entered by the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(std::filesystem::path(pages[0]).parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    // With a mail program the page stays on disk after the send, so the test removes it with its
    // folder. Left behind, it would be found by later searches for pages.
    std::filesystem::remove_all(std::filesystem::path(pages[0]).parent_path());
}

// The invoice is saved on SQLite; the other back-ends' saving is the save tests' concern.
INSTANTIATE_TEST_SUITE_P(Sqlite, SalePrintTest, ::testing::Values(juxDatabase::TypeSqlite), SalesBackendName);
// The derived fixture needs its own instantiation. The printing cases are registered for
// SalePrintTest and do not run again here.
INSTANTIATE_TEST_SUITE_P(Sqlite, SaleEmailTest, ::testing::Values(juxDatabase::TypeSqlite), SalesBackendName);

} // namespace
