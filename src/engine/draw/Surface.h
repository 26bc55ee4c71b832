#pragma once

// For the engine's own sources: this is where cairo shows.

#include <cairo.h>

#include "engine/draw/Handle.h"
#include "engine/draw/Picture.h"

namespace vantor {

/// Pixels for cairo to paint on, transparent at first.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const Picture& picture);

    cairo_t* cairo() const { return cairo_.get(); }
    cairo_surface_t* image() const { return image_.get(); }

    /// Paints an image of any size over all of this one.
    void cover(cairo_surface_t* source);

    /// A transparent pixel takes the colour of its neighbour, so that filtering leaves no dark fringe.
    Picture toPicture() const;

private:
    std::span<Picture::Pixel> pixels() const;

    int width_;
    int height_;
    Handle<cairo_surface_t, cairo_surface_destroy> image_;
    Handle<cairo_t, cairo_destroy> cairo_;
};

}  // namespace vantor
