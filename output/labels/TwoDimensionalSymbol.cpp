// The two libraries' grids behind one reading: libqrencode gives a byte per module from the top row, its
// bit 0 the dark flag; iec16022 a byte per module from the bottom row, non-zero for dark.
#include "output/labels/TwoDimensionalSymbol.h"

// The library's header is C without a C++ guard.
extern "C" {
#include <iec16022/iec16022ecc200.h>
}
#include <qrencode.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

namespace {

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
struct QrInputFree {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct MallocFree {
    void operator()(void* block) const { std::free(block); }
};

// The square sizes of ECC 200 from 18 x 18 on, with the data codewords each holds. The library refuses
// every other size (and says so on its error output), so only these are asked for.
struct SquareSize {
    int side;
    int dataCodewords;
};
constexpr SquareSize kDataMatrixSquareSizes[] = {
    {18, 18},  {20, 22},  {22, 30},  {24, 36},  {26, 44},  {32, 62},  {36, 86},  {40, 114},
    {44, 144}, {48, 174}, {52, 204}, {64, 280}, {72, 368}, {80, 456}, {88, 576}, {96, 696}};
constexpr int kLargestSide = 96;

// The codewords of the ASCII encodation: a digit pair takes one, a byte from 128 up two (upper shift and
// the byte), any other byte one.
int AsciiCodewords(std::string_view bytes) {
    int codewords = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool digitPair =
            byte >= '0' && byte <= '9' && i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
        codewords += byte >= 128 ? 2 : 1;
        i += digitPair ? 1 : 0;
    }
    return codewords;
}

bool IsAscii(std::string_view bytes) {
    for (char ch : bytes) {
        if (static_cast<unsigned char>(ch) >= 128) {
            return false;
        }
    }
    return true;
}

// The encodation the library picks for the bytes (one letter per byte) and the codewords it needs;
// empty when they do not fit the largest size. The library's pick is taken from one call at the largest
// size: it does not depend on the size, and a failing call with a pick of its own loses that pick's
// memory, so it is made only once and only for a text that may fit.
std::string LibraryEncodation(std::string& data, int& codewords) {
    int width = kLargestSide;
    int height = kLargestSide;
    char* encoding = nullptr;
    int length = 0;
    std::unique_ptr<unsigned char, MallocFree> modules(
        iec16022ecc200(&width, &height, &encoding, static_cast<int>(data.size()),
                       reinterpret_cast<unsigned char*>(data.data()), &length, nullptr, nullptr));
    std::unique_ptr<char, MallocFree> owned(encoding);
    if (!modules || !owned) {
        return std::string();
    }
    codewords = length;
    return std::string(owned.get(), data.size());
}

// The ECI of UTF-8: without it a reader takes the bytes of an 8-bit segment as ISO 8859-1.
constexpr unsigned int kEciUtf8 = 26;

// A text beyond ASCII: the UTF-8 designator, then the bytes as one 8-bit segment.
QRcode* EncodeUtf8WithDesignator(const std::string& text) {
    std::unique_ptr<QRinput, QrInputFree> input(QRinput_new2(0, QR_ECLEVEL_L));
    if (!input || QRinput_appendECIheader(input.get(), kEciUtf8) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                       reinterpret_cast<const unsigned char*>(text.data())) != 0) {
        return nullptr;
    }
    return QRcode_encodeInput(input.get());
}

} // namespace

struct TwoDimensionalSymbol::Grid {
    std::unique_ptr<QRcode, QrCodeFree> qrCode;
    std::unique_ptr<unsigned char, MallocFree> dataMatrix;
};

TwoDimensionalSymbol::TwoDimensionalSymbol(std::unique_ptr<Grid> grid, int width, int height)
    : m_grid(std::move(grid)), m_width(width), m_height(height) {}

TwoDimensionalSymbol::TwoDimensionalSymbol(TwoDimensionalSymbol&&) noexcept = default;
TwoDimensionalSymbol& TwoDimensionalSymbol::operator=(TwoDimensionalSymbol&&) noexcept = default;
TwoDimensionalSymbol::~TwoDimensionalSymbol() = default;

TwoDimensionalSymbol TwoDimensionalSymbol::MakeQrCode(std::string_view bytes) {
    // The library reads a zero-terminated text.
    const std::string text(bytes);
    auto grid = std::make_unique<Grid>();
    // An ASCII text keeps the library's own segmentation, and so its symbol of before.
    grid->qrCode.reset(IsAscii(text) ? QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1)
                                     : EncodeUtf8WithDesignator(text));
    if (!grid->qrCode || grid->qrCode->width <= 0) {
        return TwoDimensionalSymbol(nullptr, 0, 0);
    }
    const int width = grid->qrCode->width;
    return TwoDimensionalSymbol(std::move(grid), width, width);
}

TwoDimensionalSymbol TwoDimensionalSymbol::MakeDataMatrix(std::string_view bytes) {
    std::string data(bytes);
    // Half a codeword a byte is the densest any encodation packs (digit pairs).
    const int atLeast = static_cast<int>((data.size() + 1) / 2);
    if (data.empty() || data.size() > MAXBARCODE ||
        atLeast > kDataMatrixSquareSizes[std::size(kDataMatrixSquareSizes) - 1].dataCodewords) {
        return TwoDimensionalSymbol(nullptr, 0, 0);
    }
    int codewords = 0;
    std::string encoding;
    if (IsAscii(data)) {
        encoding = LibraryEncodation(data, codewords);
        if (encoding.empty()) {
            return TwoDimensionalSymbol(nullptr, 0, 0);
        }
    } else {
        // The library's own pick refuses bytes from 128 up at any size past the smallest; its ASCII
        // encodation (upper shift and the byte) carries them.
        encoding.assign(data.size(), 'A');
        codewords = AsciiCodewords(data);
    }
    for (const SquareSize& size : kDataMatrixSquareSizes) {
        // Sizes too small for the codewords are not asked: the library would only complain.
        if (size.dataCodewords < codewords) {
            continue;
        }
        int width = size.side;
        int height = size.side;
        char* fixed = encoding.data();
        unsigned char* modules =
            iec16022ecc200(&width, &height, &fixed, static_cast<int>(data.size()),
                           reinterpret_cast<unsigned char*>(data.data()), nullptr, nullptr, nullptr);
        if (modules != nullptr) {
            auto grid = std::make_unique<Grid>();
            grid->dataMatrix.reset(modules);
            return TwoDimensionalSymbol(std::move(grid), width, height);
        }
    }
    return TwoDimensionalSymbol(nullptr, 0, 0);
}

bool TwoDimensionalSymbol::IsDark(int column, int row) const {
    if (!m_grid || column < 0 || row < 0 || column >= m_width || row >= m_height) {
        return false;
    }
    if (m_grid->qrCode) {
        return (m_grid->qrCode->data[row * m_width + column] & 1) != 0;
    }
    // Data Matrix rows run from the bottom.
    return m_grid->dataMatrix.get()[(m_height - 1 - row) * m_width + column] != 0;
}
