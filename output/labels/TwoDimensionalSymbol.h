// The module grids of the two two-dimensional symbologies, made by the libraries that encode them:
// QR Code (libqrencode) and Data Matrix ECC 200 (iec16022). Each object owns the library's grid and
// frees it when it goes, and answers the modules with row 0 at the top, whatever the library's order.
//
// Nothing here draws; the barcode drawing turns the modules into pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class TwoDimensionalSymbol {
  public:
    // QR Code of the bytes: the smallest version that holds them, error correction level L, 8-bit mode,
    // case kept. Empty (IsMade false) when the library makes no symbol.
    static TwoDimensionalSymbol MakeQrCode(std::string_view bytes);
    // Data Matrix ECC 200 of the bytes in the smallest square size from 18 x 18 up to 96 x 96 that
    // holds them, in the encodation the library chooses; bytes from 128 up, which the library's choice
    // refuses past the smallest size, go in its ASCII encodation. Empty for no bytes, and when no such
    // size holds them.
    static TwoDimensionalSymbol MakeDataMatrix(std::string_view bytes);

    TwoDimensionalSymbol(TwoDimensionalSymbol&&) noexcept;
    TwoDimensionalSymbol& operator=(TwoDimensionalSymbol&&) noexcept;
    ~TwoDimensionalSymbol();
    TwoDimensionalSymbol(const TwoDimensionalSymbol&) = delete;
    TwoDimensionalSymbol& operator=(const TwoDimensionalSymbol&) = delete;

    bool IsMade() const { return m_width > 0; }
    // In modules; 0 for an empty symbol.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Column 0 at the left, row 0 at the top; false outside the symbol.
    bool IsDark(int column, int row) const;

  private:
    struct Grid;
    TwoDimensionalSymbol(std::unique_ptr<Grid> grid, int width, int height);

    std::unique_ptr<Grid> m_grid;
    int m_width = 0;
    int m_height = 0;
};
