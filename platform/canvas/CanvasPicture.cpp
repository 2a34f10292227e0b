// CanvasPicture over gdk-pixbuf: the header is read for the declared size before anything is decoded,
// and the decoded pixels are turned into a premultiplied cairo image once, when loaded.
#include "platform/canvas/CanvasPicture.h"

#include "platform/canvas/CanvasCairo.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <sys/stat.h>

#include <map>
#include <utility>

namespace {

// What the file looked like when it was decoded, and the result. A null picture is a valid entry:
// it records that this state of the file gave none.
struct CacheEntry {
    int64_t modified = 0;
    int64_t size = 0;
    std::shared_ptr<const CanvasPicture> picture;
};

// Enough for every glyph and button picture of a screen; cleared whole when full.
constexpr size_t kCacheLimit = 128;

// Built at the first call. It has no lock, so Load and ClearCache must stay on the same thread.
std::map<std::string, CacheEntry>& Cache() {
    static std::map<std::string, CacheEntry> cache;
    return cache;
}

// Reads the header, decodes, checks and converts; null at the first step that fails. The smart
// pointers release the pixbuf and the surface on each of those returns.
std::shared_ptr<const CanvasPicture> Decode(const std::string& path) {
    int declaredWidth = 0;
    int declaredHeight = 0;
    // The product is taken in 64 bits, so two large sides cannot overflow int and slip under
    // kMaxPixels.
    if (gdk_pixbuf_get_file_info(path.c_str(), &declaredWidth, &declaredHeight) == nullptr ||
        declaredWidth <= 0 || declaredHeight <= 0 || declaredWidth > CanvasDevice::kMaxSide ||
        declaredHeight > CanvasDevice::kMaxSide ||
        static_cast<int64_t>(declaredWidth) * declaredHeight > CanvasPicture::kMaxPixels) {
        return nullptr;
    }
    GError* error = nullptr;
    std::unique_ptr<GdkPixbuf, GObjectDeleter> pixbuf(gdk_pixbuf_new_from_file(path.c_str(), &error));
    // The error is the caller's to free; whether decoding worked is judged by the pixbuf alone.
    if (error != nullptr) {
        g_error_free(error);
    }
    if (!pixbuf) {
        return nullptr;
    }
    const int width = gdk_pixbuf_get_width(pixbuf.get());
    const int height = gdk_pixbuf_get_height(pixbuf.get());
    const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
    // The decoder's answer is checked again: the header and the data may disagree.
    if (width != declaredWidth || height != declaredHeight ||
        gdk_pixbuf_get_bits_per_sample(pixbuf.get()) != 8 || (channels != 3 && channels != 4)) {
        return nullptr;
    }
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    const guchar* source = gdk_pixbuf_read_pixels(pixbuf.get());
    const int sourceStride = gdk_pixbuf_get_rowstride(pixbuf.get());
    unsigned char* target = cairo_image_surface_get_data(surface.get());
    const int targetStride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each one is found through its stride and not by running on from
        // the last pixel of the row before. Source and target strides differ.
        const guchar* in = source + static_cast<size_t>(y) * sourceStride;
        auto* out = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * targetStride);
        for (int x = 0; x < width; ++x, in += channels) {
            const uint32_t alpha = channels == 4 ? in[3] : 255;
            // Adding 127 rounds to the nearest value: 201 at alpha 100 gives (20100 + 127) / 255 =
            // 79, where plain division would give 78. At alpha 255 the value is unchanged.
            auto premultiply = [alpha](uint32_t value) { return (value * alpha + 127) / 255; };
            // Cairo's ARGB32 is one native-endian 32-bit word with alpha on top, so the pixel is
            // composed by shifts and not byte by byte.
            out[x] =
                (alpha << 24) | (premultiply(in[0]) << 16) | (premultiply(in[1]) << 8) | premultiply(in[2]);
        }
    }
    // Cairo must be told that the pixels were written behind its back, or it may go on using what
    // it knew of them.
    cairo_surface_mark_dirty(surface.get());
    auto impl = std::make_unique<CanvasPicture::Impl>();
    impl->surface = std::move(surface);
    return std::make_shared<const CanvasPicture>(std::move(impl), width, height);
}

} // namespace

CanvasPicture::CanvasPicture(std::unique_ptr<Impl> impl, int width, int height)
    : m_impl(std::move(impl)), m_width(width), m_height(height) {}

CanvasPicture::~CanvasPicture() = default;

std::shared_ptr<const CanvasPicture> CanvasPicture::Load(const std::string& path) {
    struct stat info {};
    // The type and size are checked before Decode opens the file, so a folder, a FIFO or an
    // oversized file never reaches the image loaders.
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        info.st_size > kMaxFileBytes) {
        return nullptr;
    }
    // Nanoseconds in one number: 2 s and 5 ns become 2000000005. Two saves within the same second
    // thus still differ where the file system keeps finer times.
    const int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    auto& cache = Cache();
    auto found = cache.find(path);
    // Both must match. The picture returned may be null, for a file that failed before and has not
    // changed since.
    if (found != cache.end() && found->second.modified == modified && found->second.size == info.st_size) {
        return found->second.picture;
    }
    std::shared_ptr<const CanvasPicture> picture = Decode(path);
    // Clearing drops the cache's references only; a picture that a caller still holds lives on
    // through its shared_ptr.
    if (cache.size() >= kCacheLimit) {
        cache.clear();
    }
    // Failures are remembered too, so an undecodable file is not read again at every paint.
    cache[path] = CacheEntry{modified, static_cast<int64_t>(info.st_size), picture};
    return picture;
}

void CanvasPicture::ClearCache() {
    Cache().clear();
}
