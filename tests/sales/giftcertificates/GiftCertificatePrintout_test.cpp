// A gift certificate printed through the file printer and read back: the title in the serif face, bold and
// italic, then the six lines down the page (its number first), each indented by the same nine blanks; an empty note prints
// its label alone; a cancelled print dialog prints nothing.
#include "sales/giftcertificates/GiftCertificatePrintout.h"

#include "core/juxApplication.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "tests/sales/giftcertificates/PrintedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GiftCertificatePrintoutTest : public PrintFixture {
  protected:
    GiftCertificatePrintoutTest() {
        m_record.printerType = PrinterRecord::kReportPrinter;
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
    }
    ~GiftCertificatePrintoutTest() override { juxApplication::SetPrinterRecordLoader({}); }

    PrinterRecord m_record;
    const GiftCertificatePrintout m_certificate{u"1001", u"30", u"Ann", u"Lee", u"Bob", u"Ray", u""};
};

TEST_F(GiftCertificatePrintoutTest, TheTitleThenTheSixIndentedLinesDownThePage) {
    m_record.printerName = u"File Printer";
    PrintGiftCertificate(m_certificate);
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    using Words = std::vector<std::string>;
    const std::vector<Words> expected = {
        {"Gift", "Certificate"},
        {"Certificate", "Number:", "1001"},
        {"In", "the", "amount", "of:", "30"},
        {"From:", "Ann", "Lee"},
        {"To:", "Bob", "Ray"},
        {"Note:"},
        {"Signed", "By:", "________________________", "Name:", "____________________________"},
    };
    EXPECT_EQ(PrintedLines(pdf), expected);

    // The lines start at one indent, at least nine blanks of 12-point serif (about 27 points) in from the
    // paper's edge; the title is centred.
    const PdfWord* first = pdf.Find("In");
    ASSERT_NE(first, nullptr);
    for (const char* label : {"From:", "To:", "Note:", "Signed"}) {
        const PdfWord* word = pdf.Find(label);
        ASSERT_NE(word, nullptr) << label;
        EXPECT_NEAR(word->xMin, first->xMin, 0.5) << label;
    }
    EXPECT_GT(first->xMin, 27) << "nine blanks in";
    const PdfWord* gift = pdf.Find("Gift");
    const PdfWord* certificate = pdf.Find("Certificate");
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(certificate, nullptr);
    EXPECT_NEAR(gift->xMin + certificate->xMax, pdf.pages[0].width, 4) << "centred";

    const std::string fonts = OutputFolder() + "/fonts.txt";
    ASSERT_EQ(juxRunTool({"pdffonts", OutputFolder() + "/" + Printed()[0]}, juxToolRun().Into(fonts)), 0);
    const std::string listed = ReadWholeFile(fonts);
    EXPECT_NE(listed.find("LiberationSerif-BoldItalic"), std::string::npos) << listed;
    EXPECT_NE(listed.find("LiberationSerif-Bold "), std::string::npos) << listed;
}

TEST_F(GiftCertificatePrintoutTest, ACancelledPrintDialogPrintsNothing) {
    int shown = 0;
    PrintDialog::SetProvider([&](const PrintDialog::Request&, PrintDialog::Answer&) {
        ++shown;
        return false;
    });
    PrintGiftCertificate(m_certificate);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

} // namespace
