// Barcode drawing: the symbol of a text drawn into a rectangle of any drawing surface, a window being
// painted or a printer page. Every symbol is drawn at one pixel per module into an off-screen buffer and
// stretched onto the rectangle with the nearest pixel, so it fills the rectangle whatever the device's
// resolution, and looks the same on the screen and on paper. QR Code and Data Matrix take the largest
// square centred in the rectangle; the linear symbols the whole rectangle, with no quiet zone on the
// left (a label leaves its own margin).
//
// Symbology numbers: 1 Data Matrix, 2 QR Code, 3 Code 128 (automatic sets), 4 Code 128 set B, 5 Code 128
// set C, 6 Code 39, 7 Code 93, 8 and 9 EAN-13, 10 UPC-A, 11 UPC-E, 12 Codabar, 13 Interleaved 2 of 5,
// 14 MSI, 15 Plessey; any other number draws a QR Code. Code 39, Code 93, Codabar, Interleaved 2 of 5
// and MSI carry their check characters.
//
// Results: 1 when a symbol was drawn; 0 when the text cannot be encoded in the symbology or the buffer
// cannot be made. A refused linear text leaves the rectangle white; a refused two-dimensional one
// leaves it untouched. No message is shown. One thread only, as all drawing.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"

class juxDrawable;

enum juxBarcodeSymbology {
    kBarcodeDataMatrix = 1,
    kBarcodeQrCode = 2,
    kBarcodeCode128 = 3,
    kBarcodeCode128B = 4,
    kBarcodeCode128C = 5,
    kBarcodeCode39 = 6,
    kBarcodeCode93 = 7,
    kBarcodeEan13 = 8,
    kBarcodeEan13Too = 9,
    kBarcodeUpcA = 10,
    kBarcodeUpcE = 11,
    kBarcodeCodabar = 12,
    kBarcodeInterleaved2of5 = 13,
    kBarcodeMsi = 14,
    kBarcodePlessey = 15,
};

int juxDrawBarcode(juxDrawable* target, const juxString& text, int symbology, const juxRect& rect);

// One drawing per symbology, each with the UTF-8 text (zero-terminated) and the rectangle it fills; the
// two-dimensional ones are given the square already.
int juxDrawDataMatrix(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawQrCode(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCode128(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCode128B(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCode128C(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCode39(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCode93(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawEan13(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawUpcA(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawUpcE(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawCodabar(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawInterleaved2of5(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawMsi(juxDrawable* target, const char* text, const juxRect& rect);
int juxDrawPlessey(juxDrawable* target, const char* text, const juxRect& rect);
