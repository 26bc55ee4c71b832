/*
 * Draws one sprite into a picture of a given size, a glyph through the Typesetter and an SVG file
 * through librsvg on a cairo surface.
 */
#include "engine/draw/SpritePainter.h"

#include <librsvg/rsvg.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/draw/Sprites.h"
#include "engine/draw/Surface.h"
#include "engine/draw/Typesetter.h"

namespace vantor {

Picture paintSprite(Engine& engine, const SpriteInfo& sprite, int width, int height) {
    if (sprite.file.empty()) return engine.get<Typesetter>().paintGlyph(sprite.glyph, width, height);

    const std::string text = readFile(sprite.file).value_or("");
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    const Surface surface(width, height);
    const RsvgRectangle viewport{0, 0, sprite.size.x, sprite.size.y};
    // The viewport keeps the natural size and cairo does the stretching, each axis by itself: 32
    // by 32 units on 64 by 16 pixels scale by 2 and 0.5. A viewport of the target's shape would
    // let librsvg keep the proportions instead.
    cairo_scale(surface.cairo(), width / viewport.width, height / viewport.height);
    if (!svg || !rsvg_handle_render_document(svg.get(), surface.cairo(), &viewport, nullptr))
        throw ResourceError(sprite.file + ": not a valid SVG");
    return surface.toPicture();
}

}  // namespace vantor
