// The font families installed for the screen, as fontconfig lists them to pango: what the font chooser
// offers. Each family carries its faces (the styles of the family) with their weight and slant.
//
// It does not cache (fonts installed while the program runs appear at the next call) and does not
// list the alias names the canvas maps ("Arial" draws with Liberation Sans but is not listed).
#pragma once

#include <string>
#include <vector>

struct CanvasFontFace {
    // The face's style name as the font names it ("Regular", "Bold Italic", "Semibold").
    std::u16string name;
    // 100 to 1000 in the usual steps: 400 regular, 600 semibold, 700 bold, 800 extra bold.
    int weight = 400;
    // Italic or oblique.
    bool italic = false;
};

struct CanvasFontFamily {
    std::u16string name;
    // In weight order, upright before slanted for the same weight.
    std::vector<CanvasFontFace> faces;
};

// Every family with at least one face, sorted by name without regard to ASCII case; empty when the
// font library is unavailable.
std::vector<CanvasFontFamily> ListCanvasFontFamilies();
