// The printer device over PDF pages: documents through the file printer read back page by page, the
// order of the document calls, abandoned and empty documents, and the drawing state across documents.
#include "platform/print/PrinterDevice.h"

#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"

#include <gtest/gtest.h>

namespace {

using PrinterDeviceTest = PrintFixture;

// Gives null when the file printer is not found or cannot be opened, so callers assert on the
// result before using it.
std::unique_ptr<PrinterDevice> OpenFilePrinter() {
    const auto destination = PrintDestination::Find(PrintDestination::kFilePrinterName);
    return destination ? PrinterDevice::Open(*destination) : nullptr;
}

// Left and top alignment put the word at the corner given. The box of 3000 by 400 dots is 5 inches
// wide, ample for the short words used here.
void DrawWord(CanvasDevice& canvas, const char16_t* word, int left, int top) {
    canvas.DrawTextLine(word, left, top, left + 3000, top + 400, CanvasDevice::HorizontalAlign::Left,
                        CanvasDevice::VerticalAlign::Top);
}

TEST_F(PrinterDeviceTest, PagesReachTheFilePrinterInDotsOfTheirOwn) {
    auto device = OpenFilePrinter();
    ASSERT_TRUE(device);
    CanvasDevice& canvas = device->GetCanvas();
    EXPECT_EQ(canvas.GetDpiY(), 600);
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    // 1200 dots are two inches: 144 points.
    DrawWord(canvas, u"First", 1200, 1200);
    ASSERT_TRUE(device->EndPage());
    ASSERT_TRUE(device->StartPage());
    // 600 dots are one inch, 72 points, and 3000 dots are five inches, 360 points. Both are
    // measured from the second page's own corner, not from where the first page ended.
    DrawWord(canvas, u"Second", 600, 3000);
    ASSERT_TRUE(device->EndPage());
    ASSERT_TRUE(device->EndDoc()) << device->GetLastError();
    EXPECT_EQ(device->GetPageCount(), 2);

    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    // The document is gathered in a temporary PDF, which must be gone once it has been delivered.
    EXPECT_TRUE(TemporaryPdfs().empty());
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 2u);
    // 5100 dots / 600 * 72 = 612 points, and 6600 dots give 792.
    EXPECT_DOUBLE_EQ(pdf.pages[0].width, 612);
    EXPECT_DOUBLE_EQ(pdf.pages[0].height, 792);
    EXPECT_EQ(pdf.title, "juxPrintJob");
    const PdfWord* first = pdf.Find("First");
    const PdfWord* second = pdf.Find("Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->page, 1);
    // One point is a little over 8 dots, so the tolerance allows for glyph bearings but not for a
    // wrong scale.
    EXPECT_NEAR(first->xMin, 144, 1.0);
    EXPECT_NEAR(first->yMin, 144, 1.5);
    EXPECT_EQ(second->page, 2);
    EXPECT_NEAR(second->xMin, 72, 1.0);
    EXPECT_NEAR(second->yMin, 360, 1.5);
}

TEST_F(PrinterDeviceTest, CallsOutOfOrderAreRefused) {
    auto device = OpenFilePrinter();
    ASSERT_TRUE(device);
    // Without a document each of these calls fails by returning false, and the device stays usable
    // for the StartDoc below.
    EXPECT_FALSE(device->StartPage());
    EXPECT_EQ(device->GetLastError(), "StartPage: no document");
    EXPECT_FALSE(device->EndPage());
    EXPECT_FALSE(device->EndDoc());
    EXPECT_FALSE(device->AbortDoc());
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    // Refused calls must not disturb the open document: the page can still be started after them.
    EXPECT_FALSE(device->StartDoc("juxPrintJob"));
    EXPECT_FALSE(device->EndPage());
    ASSERT_TRUE(device->StartPage());
    // A second StartPage does not close the first page by itself; the final count of 1 shows that
    // the refused call added none.
    EXPECT_FALSE(device->StartPage());
    // A page still open when the document ends is part of it.
    EXPECT_TRUE(device->EndDoc());
    EXPECT_EQ(device->GetPageCount(), 1);
    EXPECT_EQ(Printed().size(), 1u);
}

TEST_F(PrinterDeviceTest, AbandonedAndEmptyDocumentsPrintNothingAndLeaveNoFile) {
    auto device = OpenFilePrinter();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    DrawWord(device->GetCanvas(), u"Dropped", 600, 600);
    ASSERT_TRUE(device->EndPage());
    // Exactly one file is expected, so no other PDF may lie in the temporary folder while this
    // runs.
    EXPECT_EQ(TemporaryPdfs().size(), 1u);
    EXPECT_TRUE(device->AbortDoc());
    EXPECT_TRUE(TemporaryPdfs().empty());

    // The same device takes a new document after an abort. Ending one without pages succeeds but
    // delivers nothing.
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    EXPECT_TRUE(device->EndDoc());
    EXPECT_TRUE(Printed().empty());

    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    // Destroying the device with a document and a page still open works like an abort: the
    // temporary file goes and nothing is printed.
    device.reset();
    EXPECT_TRUE(TemporaryPdfs().empty());
    EXPECT_TRUE(Printed().empty());
}

TEST_F(PrinterDeviceTest, TheCanvasKeepsItsAddressAndStateAcrossDocuments) {
    auto device = OpenFilePrinter();
    ASSERT_TRUE(device);
    // The address is taken once, before any document, and callers may keep it for as long as the
    // device lives.
    CanvasDevice* canvas = &device->GetCanvas();
    canvas->SetTextColor(0x0000FF);
    canvas->SetBackgroundColor(0x00FF00);
    canvas->SetTransparentText(true);
    CanvasFont font;
    font.face = u"Courier New";
    font.emHeight = 100;
    ASSERT_TRUE(canvas->SelectFont(font));
    // The width is compared as well as the face name, since a canvas could report the font it was
    // given while measuring with another.
    const int widthBefore = canvas->MeasureText(u"WWWW").width;
    // The second round is the one that starts after a completed document, where state could have
    // been reset.
    for (int job = 0; job < 2; ++job) {
        ASSERT_TRUE(device->StartDoc("juxPrintJob"));
        EXPECT_EQ(&device->GetCanvas(), canvas);
        EXPECT_EQ(canvas->GetTextColor(), 0x0000FFu);
        EXPECT_EQ(canvas->GetBackgroundColor(), 0x00FF00u);
        EXPECT_TRUE(canvas->IsTransparentText());
        EXPECT_EQ(canvas->GetFont().face, u"Courier New");
        EXPECT_EQ(canvas->MeasureText(u"WWWW").width, widthBefore);
        ASSERT_TRUE(device->StartPage());
        DrawWord(*canvas, u"Page", 600, 600);
        ASSERT_TRUE(device->EndPage());
        ASSERT_TRUE(device->EndDoc());
        EXPECT_EQ(canvas->GetFont().emHeight, 100);
    }
    EXPECT_EQ(Printed(), (std::vector<std::string>{"juxPrintJob_1.pdf", "juxPrintJob_2.pdf"}));
}

TEST_F(PrinterDeviceTest, ADocumentTheFilePrinterCannotTakeFailsAtItsEnd) {
    m_folder.Write("blocked", "a file where the folder should be");
    // The folder matters only when the finished document is submitted, so starting it and adding a
    // page still succeed.
    PrintDestination::SetFilePrinterFolder(m_folder.File("blocked"));
    auto device = OpenFilePrinter();
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->StartDoc("juxPrintJob"));
    ASSERT_TRUE(device->StartPage());
    ASSERT_TRUE(device->EndPage());
    EXPECT_FALSE(device->EndDoc());
    EXPECT_EQ(device->GetLastError().rfind("EndDoc: Submit: ", 0), 0u) << device->GetLastError();
    // A failed delivery must also remove the temporary file.
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
