// Reading drawn symbols back for the drawing tests with the decoders Debian ships: zbarimg for the
// linear symbols and QR Code, dmtxread for Data Matrix. Images are PNG files; the tools run through
// juxRunTool (an argument vector, no shell) with their output in a file beside the image.
#pragma once

#include "platform/canvas/CanvasDevice.h"
#include "support/juxRunTool.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct DecodedSymbol {
    // zbar's name of the symbology ("CODE-128", "EAN-13", "QR-Code" ...).
    std::string type;
    std::string data;
};

inline std::string ReadDecoderOutput(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every symbol zbarimg finds, with the extra settings ("-Supca.enable" ...).
inline std::vector<DecodedSymbol> ZbarRead(const std::string& png,
                                           const std::vector<std::string>& settings = {}) {
    std::vector<std::string> arguments = {"zbarimg", "-q", "--nodbus"};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    arguments.push_back(png);
    const std::string output = png + ".zbar.txt";
    std::vector<DecodedSymbol> symbols;
    // zbarimg answers 4 when it found nothing.
    if (juxRunTool(arguments, juxToolRun().Into(output)) != 0) {
        return symbols;
    }
    std::istringstream lines(ReadDecoderOutput(output));
    for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            symbols.push_back({line.substr(0, colon), line.substr(colon + 1)});
        }
    }
    return symbols;
}

// The bytes of the first Data Matrix symbol dmtxread finds; empty when none.
inline std::string DmtxRead(const std::string& png) {
    const std::string output = png + ".dmtx.txt";
    if (juxRunTool({"dmtxread", "-N1", "-m", "20000", png}, juxToolRun().Into(output)) != 0) {
        return std::string();
    }
    return ReadDecoderOutput(output);
}

// The part of an image device inside rect, with a white border round it, written as a PNG file: the
// decoders want a quiet zone the drawing itself does not leave.
inline bool SaveWithBorder(const CanvasDevice& device, int x, int y, int width, int height, int border,
                           const std::string& png) {
    auto framed = CanvasDevice::CreateImage(width + 2 * border, height + 2 * border);
    if (!framed) {
        return false;
    }
    framed->FillRect(0, 0, width + 2 * border, height + 2 * border, 0xFFFFFF);
    framed->CopyFrom(device, border, border, width, height, x, y, width, height);
    return framed->SavePng(png);
}

inline bool HaveDecoders() {
    return juxRunTool({"zbarimg", "--version"}, juxToolRun().WithErrors()) == 0 &&
           juxRunTool({"dmtxread", "--version"}, juxToolRun().WithErrors()) == 0;
}
