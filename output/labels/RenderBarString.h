// The bar-string renderers: each encodes a text with one linear encoder and draws the bar string
// (docs/formats/bar-string.md) at one pixel per module into an off-screen buffer, from (x, y) down to
// bottom (the bottom row itself left out), bars black and spaces white.
//
// Every renderer fills in the drawn area: x and y the start point, height bottom - y + 1, and width the
// number of pixel columns from x to the last column drawn. It answers 1 when drawn, 0 when the encoder
// refused the text (the area then has a width of 0). A null buffer draws nothing but still measures:
// the barcode drawing sizes its buffer that way before it draws.
//
// It does not: make the buffer, stretch it onto the target, or draw any text.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"

class juxDrawable;

// How tall the bars are drawn: all from y to the bottom, or (UPC-E) the guard bars, written as letters,
// to the bottom and the others to y + (bottom - y) * 3 / 4.
enum class BarHeights { Full, LongGuards };

// Draws a bar string already made; its first character (the leading margin) is never drawn.
void RenderBarString(juxDrawable* buffer, int x, int y, int bottom, const juxString& barString,
                     BarHeights heights, juxRect& area);

int RenderCode128(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);
int RenderCode128B(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);
int RenderCode128C(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);
int RenderCode39(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check);
int RenderCode93(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check);
int RenderCodabar(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check);
int RenderInterleaved2of5(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area,
                          int check);
int RenderMsi(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check);
int RenderPlessey(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);
int RenderUpcE(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area);
