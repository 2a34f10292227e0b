// Barcode drawing read back by real decoders: every symbology drawn into a PNG decodes to the data it
// carries (the expected check characters computed here from the published rules); a long text is not
// cut; and the dispatch: the square of the two-dimensional symbols, the numbers that fall back to QR
// Code, the smallest Data Matrix, a refused linear text (white, answer 0) and the EAN-13 digits.
#include "output/labels/juxDrawBarcode.h"

#include "BarcodeReader.h"
#include "output/labels/BarcodeEan13.h"
#include "output/labels/RenderBarString.h"
#include "support/juxNeedService.h"
#include "support/juxTestFolder.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Draws each symbol through juxDrawBarcode and checks it in one of two ways. The tests on the
// fixture save the picture as a PNG and compare what zbarimg or dmtxread reads from it with the
// expected data, for which helpers work out some of the check characters independently of the
// encoders. The dispatch tests need no decoder and look at single pixels, colour counts and
// recorded texts. NaturalColumns links the two sides of the decoding tests: it measures a linear
// symbol at one pixel per module, so that the target rectangle can be a whole multiple of it.
const juxColor kBlack(0, 0, 0);
// A colour that no symbol uses, so that pixels the drawing did not touch can be told from its
// white background.
const juxColor kGrey(200, 200, 200);

// A character's value is its position in the alphabet, and the sum modulo 43 picks the check
// character. For "GAS-7 $" the values 16, 10, 28, 36, 7, 38 and 39 add up to 174, and 174 % 43 = 2
// gives '2'. The text must be in upper case already, since lower-case letters have no position
// here.
std::string Code39Check(const std::string& upper) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    size_t sum = 0;
    for (char ch : upper) {
        sum += alphabet.find(ch);
    }
    return std::string(1, alphabet[sum % 43]);
}

// Start A and stop T (read back as A, and counted as A) round the digits, the modulo-16 check before
// the stop.
std::string CodabarRead(const std::string& digits) {
    constexpr std::string_view alphabet = "0123456789-$:/.+ABCD";
    int sum = 16 + 16; // A and T (another name of A)
    for (char ch : digits) {
        sum += static_cast<int>(alphabet.find(ch));
    }
    // The check brings the sum to a multiple of 16. For "40156" the sum is 32 + 16 = 48, already a
    // multiple, so the check is '0'; without the outer modulo the index would be 16, which is 'A'.
    return "A" + digits + alphabet[static_cast<size_t>((16 - sum % 16) % 16)] + "A";
}

// Padded to an even count with the check digit; weights 3, 1 from the left of the padded digits.
std::string Interleaved2of5Read(std::string digits) {
    // An odd count becomes even through the check digit alone, so only an even count gets a
    // leading zero. It has to go in before the sum, because it shifts the weights.
    if ((digits.size() + 1) % 2 == 1) {
        digits.insert(digits.begin(), '0');
    }
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
    }
    // For "12345" the sum is 3 + 2 + 9 + 4 + 15 = 33 and the check digit 7; for "7" it is 21 and
    // 9. The outer modulo turns 10 into 0 when the sum is a multiple of ten.
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The pixel columns a linear symbol takes at one pixel per module, the white column after it included.
int NaturalColumns(int symbology, const char* text) {
    juxRect area;
    switch (symbology) {
    case kBarcodeCode128:
        RenderCode128(nullptr, 0, 0, 99, text, area);
        break;
    case kBarcodeCode128B:
        RenderCode128B(nullptr, 0, 0, 99, text, area);
        break;
    case kBarcodeCode128C:
        RenderCode128C(nullptr, 0, 0, 99, text, area);
        break;
    case kBarcodeCode39:
        RenderCode39(nullptr, 0, 0, 99, text, area, 1);
        break;
    case kBarcodeCode93:
        RenderCode93(nullptr, 0, 0, 99, text, area, 1);
        break;
    case kBarcodeCodabar:
        RenderCodabar(nullptr, 0, 0, 99, text, area, 1);
        break;
    case kBarcodeInterleaved2of5:
        RenderInterleaved2of5(nullptr, 0, 0, 99, text, area, 1);
        break;
    case kBarcodeUpcE:
        RenderUpcE(nullptr, 0, 0, 159, text, area);
        break;
    case kBarcodeUpcA:
        area.width = 122; // 13 + 3 + 42 + 5 + 42 + 3 + 13 modules, and the final column
        break;
    case kBarcodeEan13: {
        // The first digit stands left of the start guard and its text box adds to the width, so
        // the symbol is drawn on a scratch surface to learn its area instead of adding up modules.
        TestSurface scratch(600, 162);
        BarcodeEan13 symbol;
        symbol.Encode(text);
        symbol.Draw(&scratch.Surface(), 0, 0, 120, 160, kBlack, kTestWhite, area);
        break;
    }
    default:
        break;
    }
    return area.width + 1;
}

// One symbol to draw and what zbarimg should report for it. The data differs from the text where
// the decoder also hands back a check character or, as for Code 39, the letters come back in upper
// case.
struct DecodeCase {
    int symbology;
    std::string text;
    std::string type;
    std::string data;
    // Further zbarimg options for this case, such as switching on a symbology or lowering a
    // minimum length; empty for most.
    std::vector<std::string> settings;
};

// The EAN and UPC cases leave out the check digit in the text and expect it in the data. For
// 590123412345 the weights 1 and 3 in turn from the left give 83, so 7 is added. UPC-E comes back
// in its eight-digit form, with number system and check digit round the six digits.
std::vector<DecodeCase> DecodeCases() {
    return {
        {kBarcodeCode128, "Pump 4: $12.50", "CODE-128", "Pump 4: $12.50", {}},
        {kBarcodeCode128, "AB12345678cd", "CODE-128", "AB12345678cd", {}},
        {kBarcodeCode128B, "Regular 87", "CODE-128", "Regular 87", {}},
        {kBarcodeCode128C, "12345678", "CODE-128", "12345678", {}},
        {kBarcodeCode39, "gas-7 $", "CODE-39", "GAS-7 $" + Code39Check("GAS-7 $"), {}},
        {kBarcodeCode93, "Station 42", "CODE-93", "Station 42", {}},
        // zbar verifies the check character.
        {kBarcodeCodabar, "40156", "Codabar", CodabarRead("40156"), {"-Scodabar.add-check=1", "-Scodabar.emit-check=1"}},
        {kBarcodeInterleaved2of5, "12345", "I2/5", Interleaved2of5Read("12345"), {}},
        {kBarcodeInterleaved2of5, "7", "I2/5", Interleaved2of5Read("7"), {"-Si25.min-length=2"}},
        {kBarcodeEan13, "590123412345", "EAN-13", "5901234123457", {}},
        {kBarcodeEan13Too, "978030640615", "EAN-13", "9780306406157", {}},
        {kBarcodeUpcA, "03600029145", "UPC-A", "036000291452", {"-Supca.enable"}},
        {kBarcodeUpcE, "123456", "UPC-E", "01234565", {"-Supce.enable"}},
        {kBarcodeUpcE, "425261", "UPC-E", "04252614", {"-Supce.enable"}},
        {kBarcodeQrCode, "Unleaded 3.499 / gal", "QR-Code", "Unleaded 3.499 / gal", {}},
        {kBarcodeQrCode, "Grüße, 12,50 € – ✓", "QR-Code", "Grüße, 12,50 € – ✓", {}},
    };
}

class juxDrawBarcodeTest : public ::testing::Test {
  protected:
    // Done in SetUp and not in the constructor, because GoogleTest leaves out the test body after
    // a skip or a fatal failure here.
    void SetUp() override {
        JUX_NEED_SERVICE(HaveDecoders(), "zbarimg (zbar-tools) and dmtxread (dmtx-utils)");
    }

    // Draws the symbol on a white surface inside a border of 20 pixels and writes it as a PNG.
    std::string DrawToPng(int symbology, const std::string& text, const juxRect& rect,
                          int* result = nullptr) {
        // The 40 extra pixels are the border on both sides, which gives the decoders their quiet
        // zone. Only the size of the rectangle counts; its position is replaced by 20, 20.
        TestSurface surface(rect.width + 40, rect.height + 40);
        const int drawn = juxDrawBarcode(&surface.Surface(), Utf8ToWide(text), symbology,
                                         juxRect(20, 20, rect.width, rect.height));
        if (result != nullptr) {
            *result = drawn;
        }
        // The counter gives each picture of a test its own name, so a later one does not overwrite
        // a picture that a failure message points to.
        const std::string png = m_folder.File("symbol" + std::to_string(m_count++) + ".png");
        EXPECT_TRUE(surface.Device().SavePng(png));
        return png;
    }

    juxTestFolder m_folder;
    int m_count = 0;
};

TEST_F(juxDrawBarcodeTest, EverySymbologyDecodesToItsData) {
    for (const DecodeCase& c : DecodeCases()) {
        // QR Code is the only two-dimensional symbology among the decode cases; Data Matrix has a
        // test of its own with another decoder.
        const bool matrix = c.symbology == kBarcodeQrCode;
        const int height = c.symbology == kBarcodeUpcA || c.symbology == kBarcodeUpcE ||
                                   c.symbology == kBarcodeEan13 || c.symbology == kBarcodeEan13Too
                               ? 160
                               : 100;
        // Three pixels for each natural column: with a whole factor all modules come out equally
        // wide. kBarcodeEan13Too has no case in NaturalColumns and is therefore measured as
        // kBarcodeEan13.
        const juxRect rect =
            matrix ? juxRect(0, 0, 300, 300)
                   : juxRect(0, 0,
                             NaturalColumns(c.symbology == kBarcodeEan13Too ? kBarcodeEan13 : c.symbology,
                                            c.text.c_str()) *
                                 3,
                             height);
        int result = 0;
        const std::string png = DrawToPng(c.symbology, c.text, rect, &result);
        EXPECT_EQ(result, 1) << c.text;
        const std::vector<DecodedSymbol> symbols = ZbarRead(png, c.settings);
        // Exactly one symbol: none means unreadable bars, and a second one would be a false
        // reading. The assertion also guards the index below.
        ASSERT_EQ(symbols.size(), 1u) << c.type << " " << c.text << " in " << png;
        EXPECT_EQ(symbols[0].type, c.type) << c.text;
        EXPECT_EQ(symbols[0].data, c.data) << c.type;
    }
}

TEST_F(juxDrawBarcodeTest, DataMatrixDecodesWithDmtxread) {
    // A plain text, one whose euro sign and dash lie outside Latin-1, and the shortest possible
    // one. The decoder's answer is compared as UTF-8.
    for (const std::string text : {"Diesel 50 L", "Ölpreis 1,79 € – Zapfsäule 3", "X"}) {
        int result = 0;
        const std::string png = DrawToPng(kBarcodeDataMatrix, text, juxRect(0, 0, 240, 240), &result);
        EXPECT_EQ(result, 1) << text;
        EXPECT_EQ(DmtxRead(png), text) << png;
    }
}

TEST_F(juxDrawBarcodeTest, ALongCode39TextIsDrawnWhole) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        text += "0123456789ABCDEFGHIJ"[i % 20];
    }
    const int columns = NaturalColumns(kBarcodeCode39, text.c_str());
    // Guards the purpose of the test: a symbol of 600 columns or fewer would pass without the
    // buffer ever having to grow. A Code 39 character takes at least 12 modules, so 100 of them
    // need well over that.
    ASSERT_GT(columns, 600) << "longer than the buffer the drawing starts from";
    const std::string png = DrawToPng(kBarcodeCode39, text, juxRect(0, 0, columns * 2, 100));
    const std::vector<DecodedSymbol> symbols = ZbarRead(png);
    ASSERT_EQ(symbols.size(), 1u) << png;
    // The check character comes last, so a symbol cut anywhere before its end could not give this
    // string.
    EXPECT_EQ(symbols[0].data, text + Code39Check(text));
}

// Without the decoders: what the dispatch puts where.
TEST(juxDrawBarcodeDispatch, TwoDimensionalSymbolsTakeTheCentredSquare) {
    for (const int symbology : {kBarcodeDataMatrix, kBarcodeQrCode}) {
        TestSurface surface(300, 100);
        // Grey first, so that the loop below can tell pixels that were painted from those left
        // alone.
        surface.Device().FillRect(0, 0, 300, 100, Win32Graphic::Pack(kGrey));
        ASSERT_EQ(juxDrawBarcode(&surface.Surface(), u"Pump 4", symbology, juxRect(0, 0, 300, 100)), 1);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 300; ++x) {
                const juxColor color = surface.At(x, y);
                // The side is the shorter one, 100, and the rest is halved: (300 - 100) / 2 = 100,
                // so the square covers columns 100 to 199.
                const bool inSquare = x >= 100 && x < 200;
                // The comparison works both ways: a pixel inside must be black or white, and one
                // outside must have kept its grey.
                ASSERT_EQ(inSquare, color == kBlack || color == kTestWhite)
                    << symbology << " at " << x << "," << y;
            }
        }
        // One white module round the symbol: the square's edges are white.
        for (int i = 100; i < 200; ++i) {
            EXPECT_EQ(surface.At(i, 0), kTestWhite);
            EXPECT_EQ(surface.At(100, i - 100), kTestWhite);
        }
    }
}

TEST(juxDrawBarcodeDispatch, NumbersOutsideTheTableDrawAQrCode) {
    TestSurface qr(120, 120);
    ASSERT_EQ(juxDrawBarcode(&qr.Surface(), u"Car wash", kBarcodeQrCode, juxRect(0, 0, 120, 120)), 1);
    // The three numbers lie on both sides of the table, and each must give the same picture as
    // kBarcodeQrCode, pixel for pixel.
    for (const int symbology : {0, 16, -1}) {
        TestSurface other(120, 120);
        ASSERT_EQ(juxDrawBarcode(&other.Surface(), u"Car wash", symbology, juxRect(0, 0, 120, 120)), 1);
        // Differences are added up and checked once, so a wrong symbol gives one failure with its
        // extent and not one for each pixel.
        int differing = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                differing += other.At(x, y) != qr.At(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << symbology;
    }
}

TEST(juxDrawBarcodeDispatch, AOneCharacterDataMatrixIsEighteenModulesSquare) {
    // 18 modules and the white one on each side: 10 pixels a module.
    TestSurface surface(200, 200);
    ASSERT_EQ(juxDrawBarcode(&surface.Surface(), u"7", kBarcodeDataMatrix, juxRect(0, 0, 200, 200)), 1);
    // Samples the middle of a module: column 3 is read at pixel 35, clear of the edges at 30 and
    // 40.
    auto module = [&](int column, int row) { return surface.At(column * 10 + 5, row * 10 + 5); };
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(module(i, 0), kTestWhite) << i;
        EXPECT_EQ(module(i, 19), kTestWhite) << i;
        EXPECT_EQ(module(0, i), kTestWhite) << i;
        EXPECT_EQ(module(19, i), kTestWhite) << i;
    }
    for (int i = 1; i <= 18; ++i) {
        // The finder: solid left column and bottom row, alternating top row and right column.
        EXPECT_EQ(module(1, i), kBlack) << i;
        EXPECT_EQ(module(i, 18), kBlack) << i;
        // Column 0 is the margin, so the symbol starts at 1: odd columns of the top row are black,
        // even ones white.
        EXPECT_EQ(module(i, 1), i % 2 == 1 ? kBlack : kTestWhite) << i;
        // Counted from the bottom: i = 1 is row 18, the black corner shared with the bottom row,
        // and i = 18 is row 1, the white corner shared with the top row.
        EXPECT_EQ(module(18, 19 - i), i % 2 == 1 ? kBlack : kTestWhite) << i;
    }
}

TEST(juxDrawBarcodeDispatch, ARefusedLinearTextLeavesTheRectangleWhiteAndAnswersZero) {
    struct Case {
        int symbology;
        const char16_t* text;
    };
    // Each text breaks a rule of its symbology: three digits do not make pairs for Code 128 C, '#'
    // is not in the Code 39 alphabet, UPC-E needs at least six digits, and the others hold a
    // letter among the digits.
    const Case cases[] = {
        {kBarcodeCode128C, u"123"},     {kBarcodeCode39, u"a#b"}, {kBarcodeEan13, u"59012x412345"},
        {kBarcodeUpcA, u"0360002914x"}, {kBarcodeUpcE, u"12345"}, {kBarcodeMsi, u"12A"},
    };
    for (const Case& c : cases) {
        TestSurface surface(200, 80);
        surface.Device().FillRect(0, 0, 200, 80, Win32Graphic::Pack(kGrey));
        EXPECT_EQ(
            juxDrawBarcode(&surface.Surface(), juxString(c.text), c.symbology, juxRect(10, 10, 180, 60)), 0)
            << c.symbology;
        // The count covers the whole surface, so it proves two things at once: the rectangle is
        // entirely white, with no bar left in it, and no white was drawn outside it.
        EXPECT_EQ(surface.CountColor(kTestWhite), 180 * 60) << c.symbology;
        EXPECT_EQ(surface.At(9, 9), kGrey);
    }
}

TEST(juxDrawBarcodeDispatch, MsiAndPlesseyFillTheRectangleWithTheirModules) {
    // No decoder reads them: the bars drawn at three pixels a module are the bar string's modules.
    struct Case {
        int symbology;
        const char16_t* text;
    };
    for (const Case& c : {Case{kBarcodeMsi, u"80523"}, Case{kBarcodePlessey, u"1F2A"}}) {
        juxString bars;
        juxRect area;
        const std::string text = juxString(c.text).ToUtf8();
        if (c.symbology == kBarcodeMsi) {
            RenderMsi(nullptr, 0, 0, 99, text.c_str(), area, 1);
        } else {
            RenderPlessey(nullptr, 0, 0, 99, text.c_str(), area);
        }
        // The reported width leaves out the white column after the last bar, hence the 1; three
        // pixels for each column then fill the rectangle exactly.
        const int width = (area.width + 1) * 3;
        TestSurface surface(width, 101);
        ASSERT_EQ(
            juxDrawBarcode(&surface.Surface(), juxString(c.text), c.symbology, juxRect(0, 0, width, 101)), 1);
        // Pixel 1 is the middle of the first module, which covers pixels 0 to 2.
        EXPECT_EQ(surface.At(1, 50), kBlack) << "the first bar at the left edge";
        for (int x = width - 3; x < width; ++x) {
            EXPECT_EQ(surface.At(x, 50), kTestWhite) << "the white column after the last bar";
        }
        EXPECT_EQ(surface.At(1, 99), kTestWhite) << "the bottom rows are white";
        // Of the 101 rows the bars take 0 to 98, so row 98 is their last and row 99 the first
        // white one.
        EXPECT_EQ(surface.At(1, 98), kBlack);
    }
}

TEST(juxDrawBarcodeDispatch, Ean13ShowsItsDigitsBesideAndUnderTheBars) {
    TestSurface surface(600, 200);
    // The recorder has to be in place before the drawing, since it notes the texts as they are
    // drawn.
    DrawingRecorder recorder(surface.Surface());
    ASSERT_EQ(juxDrawBarcode(&surface.Surface(), u"590123412345", kBarcodeEan13, juxRect(0, 0, 600, 200)), 1);
    // The text has twelve digits; the closing 7 is the check digit that the encoder adds. The
    // thirteen are split into one, six and six.
    ASSERT_EQ(recorder.Texts(), (std::vector<juxString>{u"5", u"901234", u"123457"}));
    // In the buffer's own pixels: the first digit left of the start guard, each half's digits under it.
    TestSurface buffer(600, 162);
    // Drawn directly and not through juxDrawBarcode, so that one pixel is one module and the
    // positions below can be given in modules.
    BarcodeEan13 symbol;
    ASSERT_EQ(symbol.Encode("590123412345"), 1);
    juxRect area;
    DrawingRecorder bufferRecorder(buffer.Surface());
    symbol.Draw(&buffer.Surface(), 0, 0, 120, 160, kBlack, kTestWhite, area);
    const juxRect first = bufferRecorder.texts[0].rect;
    const juxRect left = bufferRecorder.texts[1].rect;
    const juxRect right = bufferRecorder.texts[2].rect;
    // One pixel separates the box of the first digit from the first bar. The box's width depends
    // on the font, so the later positions are counted from here.
    const int startGuard = first.x + first.width + 1;
    EXPECT_EQ(buffer.At(startGuard, 150), kBlack) << "the start guard reaches into the digit band";
    // The left digits begin after the three modules of the start guard and span six digits of
    // seven modules, 42 in all.
    EXPECT_EQ(left.x, startGuard + 3);
    EXPECT_EQ(left.width, 42);
    // Past the start guard, the left half and the five modules of the centre guard.
    EXPECT_EQ(right.x, startGuard + 3 + 42 + 5);
    EXPECT_EQ(right.width, 42);
    EXPECT_EQ(left.y, 121);
    // The whole symbol is 3 + 42 + 5 + 42 + 3 = 95 modules, counted from the start guard.
    EXPECT_EQ(area.width, startGuard + 95);
    EXPECT_EQ(area.height, 161);
}

} // namespace
