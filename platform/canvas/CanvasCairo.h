// The cairo side of the canvas, for the platform layer only: owner types for the cairo, pango and
// gdk-pixbuf handles, the inside of CanvasDevice and CanvasPicture, and the two doors other platform
// services need: the window layer presents a device's image surface, the print layer wraps its page
// surface in a device. Nothing outside platform/ includes this header.
#pragma once

#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/CanvasPicture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
struct PangoFontDescriptionDeleter {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using PangoContextPtr = std::unique_ptr<PangoContext, GObjectDeleter>;
using PangoLayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;
using PangoFontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoFontDescriptionDeleter>;

// The drawing state of a cairo context (source, operator, clip, transformation, line width) saved for
// the life of the scope and restored at its end, so no early return can leave it changed.
class CairoStateScope {
  public:
    explicit CairoStateScope(cairo_t* cr) : m_cr(cr) { cairo_save(m_cr); }
    ~CairoStateScope() { cairo_restore(m_cr); }
    CairoStateScope(const CairoStateScope&) = delete;
    CairoStateScope& operator=(const CairoStateScope&) = delete;

  private:
    cairo_t* m_cr;
};

struct CanvasDevice::Impl {
    CairoSurfacePtr surface;
    CairoContextPtr cr;
    PangoContextPtr pango;
    int width = 0;
    int height = 0;
    int dpiX = 96;
    int dpiY = 96;
    bool image = false;
    uint32_t background = 0xFFFFFF;
    uint32_t text = 0;
    bool transparent = false;
    CanvasFont font;
    PangoFontDescriptionPtr fontDescription;
};

struct CanvasPicture::Impl {
    CairoSurfacePtr surface;
};

// The device's target surface (not a new reference): an image surface for image devices.
cairo_surface_t* CanvasGetCairoSurface(CanvasDevice& device);

// A device drawing on an existing surface (a reference is taken) of widthPx x heightPx device pixels at
// the given resolution. For a vector surface, whose unit is the point, device pixels are scaled by
// 72 / dpi, so that a printer page is addressed in its own dots. Null on failure.
std::unique_ptr<CanvasDevice> CanvasDeviceOverSurface(cairo_surface_t* surface, int widthPx, int heightPx,
                                                      int dpiX, int dpiY);
