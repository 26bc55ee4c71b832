/*
 * Converts between pictures, whose colours are straight, and cairo images, whose colours are
 * multiplied by the alpha. A picture is multiplied on its way in, cairo paints through the
 * context, and `toPicture` divides the alpha out again and spreads colour into blank pixels. Both
 * ways share one fixed-point scaling and reach the raw memory through `pixels`, which has cairo
 * finish its drawing first.
 */
#include "engine/draw/Surface.h"

#include <stdexcept>

namespace vantor {
namespace {

using Pixel = Picture::Pixel;

constexpr Pixel colorBits = 0xffffff;

/// `factor` has sixteen bits of fraction.
Pixel scaleColor(Pixel pixel, std::uint32_t factor) {
    const auto channel = [&](int shift) {
        // Adding 0x8000, one half, rounds to the nearest. With alpha 0x80 the dividing factor is
        // 130560, and a channel of 0x40 becomes 0x80. The cap keeps a channel from spilling into
        // the next. The largest factor, 0xff0000 for an alpha of 1, times 0xff still fits 32 bits.
        return std::min<Pixel>(((pixel >> shift & 0xff) * factor + 0x8000) >> 16, 0xff) << shift;
    };
    return (pixel & ~colorBits) | channel(16) | channel(8) | channel(0);
}

/// A blank pixel takes the colour of the more opaque of two neighbours.
Pixel bled(Pixel pixel, Pixel before, Pixel after) {
    // Alpha is the top byte, so the larger number is the more opaque pixel. The mask drops that
    // alpha again: beside 0x80ff0000 and 0x400000ff, a blank pixel becomes 0x00ff0000.
    return pixel != 0 ? pixel : std::max(before, after) & colorBits;
}

void bleed(std::span<const Pixel> row, std::span<Pixel> result) {
    for (std::size_t x = 0; x < row.size(); ++x)
        result[x] = bled(row[x], row[x > 0 ? x - 1 : x], row[std::min(x + 1, row.size() - 1)]);
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      image_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cairo_(cairo_create(image_.get())) {
    // A context made for a failed image carries the image's error, so one check covers both.
    if (const cairo_status_t status = cairo_status(cairo()))
        throw std::runtime_error(std::string("Cannot make a picture: ") + cairo_status_to_string(status));
}

Surface::Surface(const Picture& picture) : Surface(picture.width(), picture.height()) {
    std::ranges::transform(picture.pixels(), pixels().begin(),
                           [](Pixel pixel) { return scaleColor(pixel, ((pixel >> 24) << 16) / 0xff); });
    // cairo must be told that its memory was written to directly, or it may go on using what it
    // had cached.
    cairo_surface_mark_dirty(image());
}

void Surface::cover(cairo_surface_t* source) {
    cairo_save(cairo());
    cairo_scale(cairo(), static_cast<double>(width_) / cairo_image_surface_get_width(source),
                static_cast<double>(height_) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cairo(), source, 0, 0);
    // Set after the source, to whose pattern it belongs. Without it, filtering would mix the edges
    // with the transparency outside.
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
    cairo_paint(cairo());
    cairo_restore(cairo());
}

Picture Surface::toPicture() const {
    const std::span<const Pixel> painted = pixels();
    const auto width = static_cast<std::size_t>(width_);
    std::vector<Pixel> result(painted.size());
    // Only the rows around the current one are kept, each bled sideways.
    std::vector<Pixel> straight(width), above(width), current(width), below(width);
    // Reading runs one row ahead of writing, since a row needs the one below it. Three rows take
    // four steps: the first three read, the last three write.
    for (std::size_t next = 0; next <= painted.size(); next += width) {
        std::swap(above, current);
        std::swap(current, below);
        if (next < painted.size()) {
            std::ranges::transform(painted.subspan(next, width), straight.begin(), [](Pixel pixel) {
                const Pixel alpha = pixel >> 24;
                // Blank pixels are left out because their alpha cannot be divided by, opaque ones
                // because nothing would change.
                return alpha == 0 || alpha == 0xff ? pixel : scaleColor(pixel, (0xff << 16) / alpha);
            });
            bleed(straight, below);
        }
        for (std::size_t x = 0; next > 0 && x < width; ++x)
            result[next - width + x] = bled(current[x], above[x], below[x]);
    }
    return {width_, height_, std::move(result)};
}

std::span<Pixel> Surface::pixels() const {
    cairo_surface_flush(image());
    // At four bytes a pixel cairo's rows have no padding, so the image is one unbroken run.
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(image())),
            static_cast<std::size_t>(width_) * height_};
}

}  // namespace vantor
