/*
 * Draws a scene's widgets through SDL. For each widget, paintScene sets the clip, `current_` and
 * `motion_` and then calls its draw, which comes back through the Canvas methods. These pass their
 * box to place, which drops it or turns it into a quad in pixels, and then send a texture to copy
 * or a plain colour to fill. The motion that follow finds decides whether quads are snapped, and
 * also goes to the texture cache. Since the Canvas methods read `current_`, they work only while a
 * widget is being drawn.
 */
#include "engine/draw/Painter.h"

#include <array>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/draw/Sprites.h"

namespace vantor {
namespace {

/// A thing counts as moving for a little longer, or it would jump to a whole pixel wherever it turns round.
constexpr std::int64_t framesToSettle = 6;
constexpr float leastMotionInPixels = 0.01f;
/// No screen is nearly this large, and beyond it coordinates lose their precision.
constexpr float farthestPixel = 1e6f;

// Rounds to the nearest step and clamps: 0.5 gives 0.5 * 255 + 0.5 = 128, and 1.2 gives 255.
Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::clamp(toInt(channel * 255 + 0.5f), 0, 255));
}

SDL_Color toSdl(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

SDL_Rect toSdl(Rect pixels) {
    return {toInt(pixels.min.x), toInt(pixels.min.y), toInt(pixels.size().x), toInt(pixels.size().y)};
}

Vec2 magnitudes(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

/// Never back again, because a change also affects the copies of this frame that are still queued.
void filterFromNowOn(SDL_Texture* texture) {
    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(texture, &mode);
    if (mode != SDL_ScaleModeLinear) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

/// Where the three slices along one axis begin and end, in the texture and on the screen.
struct Cuts {
    // Four ascending borders enclose three slices. `source` counts texels, and `target` counts
    // pixels from the quad's corner.
    std::array<float, 4> source;
    std::array<float, 4> target;

    /// The margins are fractions of the sprite, which unstretched would be `natural` pixels long.
    Cuts(float first, float last, float texture, float natural, float length, bool isOnPixels) {
        // At least one texel is left for the middle, which needs something to stretch. With
        // margins of 0.25, a texture of 64, a natural length of 128 and a length of 300, head and
        // tail are 16 texels or 32 pixels each: the source is cut at 0, 16, 48, 64 and the target
        // at 0, 32, 268, 300.
        const float head = std::min(std::round(first * texture), texture - 1);
        const float tail = std::min(std::round(last * texture), texture - 1 - head);
        const auto onScreen = [&](float texels) {
            const float pixels = texels * natural / texture;
            return isOnPixels ? std::round(pixels) : pixels;
        };
        // Capped at the length, and the third border is never less than this one, so a target too
        // short for both margins gets empty slices, not reversed ones.
        const float middle = std::min(onScreen(head), length);
        source = {0, head, texture - tail, texture};
        target = {0, middle, std::max(middle, length - onScreen(tail)), length};
    }
};

}  // namespace

Painter::Painter(Engine& engine, RenderTarget target)
    : engine_(engine), target_(target), textures_(engine, target.renderer) {
    SDL_SetRenderDrawBlendMode(target_.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target_.renderer, &info);
    // A software renderer gets whole pixels even for things that move; see isOnPixels.
    drawsBetweenPixels_ = !(info.flags & SDL_RENDERER_SOFTWARE);
}

void Painter::paintScene() {
    const Camera* camera = Camera::current(engine_);
    sprites_ = 0;
    viewport_ = target_.viewport(engine_.screen().size());
    // SDL's clip is lifted and recorded as the whole target, so that applyClip starts the frame
    // with a record that matches SDL's state.
    appliedClip_ = {{}, target_.size()};
    SDL_RenderSetClipRect(target_.renderer, nullptr);

    // When the viewport does not cover the target, everything is cleared to black and the camera's
    // background fills just the viewport, which leaves black bars. Without a camera the picture is
    // black.
    const bool hasBars = viewport_ != appliedClip_;
    const Color backdrop = camera && !hasBars ? camera->background : Color{0, 0, 0};
    SDL_SetRenderDrawColor(target_.renderer, toByte(backdrop.r), toByte(backdrop.g), toByte(backdrop.b), 255);
    SDL_RenderClear(target_.renderer);
    if (!camera || viewport_.isEmpty()) return;
    if (hasBars) fill(viewport_, camera->background);

    // Pixels per view unit, taken from the heights: 1080 pixels for 720 units give 1.5.
    viewScale_ = viewport_.size().y / camera->viewSize().y;
    textures_.beginFrame(viewScale_);
    placeWidgets(engine_, widgets_);
    for (const PlacedWidget& placed : widgets_) {
        clip_ = viewport_;
        if (const auto& clip = placed.clip) {
            // The view's y axis points up and the target's down, so the corner with the largest y
            // becomes the top left one.
            clip_ = clip_.intersected({snapped(toPixels({clip->min.x, clip->max.y})),
                                       snapped(toPixels({clip->max.x, clip->min.y}))});
        }
        if (clip_.isEmpty()) continue;
        current_ = &placed;
        motion_ = follow(placed);
        placed.widget->draw(*this);
    }
    // Widgets no longer drawn leave their traces behind. Sweeping waits until the traces outnumber
    // the widgets two to one, so with 100 widgets it happens at 201 traces and not on every frame.
    if (traces_.size() > 2 * widgets_.size()) {
        std::erase_if(traces_,
                      [&](const auto& entry) { return entry.second.frame != engine_.clock().frame(); });
    }
}

void Painter::drawSprite(const SpriteInfo& sprite, Rect box, Color tint, float degrees) {
    const auto quad = place(box, tint, degrees);
    if (!quad) return;
    const auto& slice = sprite.slice;
    if (slice.left + slice.top + slice.right + slice.bottom > 0) {
        drawSliced(sprite, *quad, tint);
    } else {
        // The texture is requested for the size the sprite has on the target, not for its size in
        // units.
        copy(textures_.textureOf(sprite, quad->size, motion_), *quad, tint);
    }
}

void Painter::drawPicture(const Picture& picture, Rect box, Color tint) {
    if (const auto quad = place(box, tint))
        copy(textures_.textureOf(picture, quad->size, motion_), *quad, tint);
}

void Painter::drawRect(Rect box, Color color) {
    const auto quad = place(box, color);
    if (!quad) return;
    // SDL fills only upright rectangles, so a turned one is drawn as a single white pixel,
    // stretched and tinted.
    if (quad->degrees != 0) return drawPicture(white_, box, color);
    applyClip();
    fill(Rect{quad->corner, quad->corner + quad->size}.intersected(clip_), shaded(color));
}

Rect Painter::drawText(std::string_view text, const TextStyle& style, Rect box, Color color) {
    const Vec2 overhang{style.size, style.size};
    // Glyphs may reach beyond the box, so it is widened by the font size before the test. Text
    // that would not show is never laid out, and the caller gets the whole box back.
    if (!box.isEmpty() && !place({box.min - overhang, box.max + overhang}, color)) return box;
    if (!box.size().isFinite() || !std::isfinite(style.size)) return box;

    TextureCache::Text& laidOut = textures_.layOut(text, style, box.size());
    const Rect extent{box.min + laidOut.fit.extent.min, box.min + laidOut.fit.extent.max};
    // The second test uses the extent that the layout found, and saves making a texture for text
    // whose box is in view but whose letters are not.
    if (!place(extent, color)) return extent;

    const Texture& texture = textures_.textureOf(text, laidOut, pixelsPerUnit(), motion_);
    // The texture may have been made for another resolution than the current one, so its size and
    // offset are turned back into units by its own.
    const Vec2 unitsPerPixel{1 / texture.resolution.x, 1 / texture.resolution.y};
    const Vec2 size = texture.size * unitsPerPixel;
    // The offset counts down from the box's top while units count up. With the top at 100, a
    // resolution of 2, an offset of 10 and a height of 40 texels, the lower edge is at 100 - 5 -
    // 20 = 75.
    const Vec2 corner{box.min.x + texture.offset.x * unitsPerPixel.x,
                      box.max.y - texture.offset.y * unitsPerPixel.y - size.y};
    if (auto quad = place({corner, corner + size}, color)) {
        // Snapping in place can change the size by a pixel, which would stretch the letters. At a
        // matching resolution the texture's own size is put back.
        if (texture.resolution == pixelsPerUnit()) quad->size = texture.size;
        copy(texture, *quad, color);
    }
    return extent;
}

// Compares the widget's place with that of the previous frame. Movement in frame 10 sets
// `movingUntil` to 16, so the widget counts as moving up to frame 15. Resizing takes precedence
// over moving.
Motion Painter::follow(const PlacedWidget& placed) {
    if (placed.widget->hasMovingParts()) return Motion::Resizing;
    const std::int64_t frame = engine_.clock().frame();
    const Transform now{toPixels(placed.transform.position), placed.transform.scale * viewScale_,
                        placed.transform.rotation};
    Trace& trace = traces_[placed.widget];
    // A widget that is new, or was left out of the last frame, has nothing recent to compare with,
    // so reappearing elsewhere does not count as motion.
    if (trace.frame == frame - 1) {
        const Vec2 moved = magnitudes(now.position - trace.transform.position);
        if (moved.x + moved.y > leastMotionInPixels || now.rotation != trace.transform.rotation)
            trace.movingUntil = frame + framesToSettle;
        // Magnitudes are compared, so a mere flip from 1 to -1 is not a change of size.
        if (magnitudes(now.scale) != magnitudes(trace.transform.scale) || placed.widget->size != trace.size)
            trace.resizingUntil = frame + framesToSettle;
    }
    trace.transform = now;
    trace.size = placed.widget->size;
    trace.frame = frame;
    if (frame < trace.resizingUntil) return Motion::Resizing;
    return frame < trace.movingUntil ? Motion::Moving : Motion::Still;
}

// The view's origin is the viewport's centre. In one of 1920 by 1080 at a scale of 1.5, the point
// (100, 40) lands on (960 + 150, 540 - 60) = (1110, 480).
Vec2 Painter::toPixels(Vec2 viewPoint) const {
    return viewport_.center() + viewPoint * Vec2{viewScale_, -viewScale_};
}

Vec2 Painter::pixelsPerUnit() const {
    return magnitudes(current_->transform.scale) * viewScale_;
}

bool Painter::isOnPixels(const Quad& quad) const {
    return quad.isUpright() && (motion_ == Motion::Still || !drawsBetweenPixels_);
}

Color Painter::shaded(Color color) const {
    return color * current_->tint.faded(current_->alpha);
}

// Places a box of the current widget on the target. Negative scales become flips, so the quad's
// size is never negative.
std::optional<Painter::Quad> Painter::place(Rect box, Color tint, float degrees) const {
    if (toByte(shaded(tint).a) == 0) return std::nullopt;
    const Transform& transform = current_->transform;
    const Vec2 center = toPixels(transform.apply(box.center()));
    const Vec2 signedSize = box.size() * transform.scale * viewScale_;
    Quad quad{.size = magnitudes(signedSize), .flipsX = signedSize.x < 0, .flipsY = signedSize.y < 0};
    // Mirroring along one axis reverses the sense of a turn, while mirroring along both does not.
    const float turn = transform.rotation + (quad.flipsX == quad.flipsY ? degrees : -degrees);
    if (turn != 0) quad.degrees = std::fmod(-turn, 360.f);

    const float diagonal = quad.size.length();
    // The comparison is negated so that a NaN diagonal is rejected as well.
    if (!(diagonal < farthestPixel) || !center.isFinite() || !std::isfinite(turn)) return std::nullopt;
    // A turned quad is tested by a square as wide as its diagonal, which contains it at any angle.
    const Vec2 reach = quad.degrees == 0 ? quad.size : Vec2{diagonal, diagonal};
    if (Rect::around(center, reach).intersected(clip_).isEmpty()) return std::nullopt;
    if (quad.size.x == 0 || quad.size.y == 0) return std::nullopt;

    // With y growing downward, `rotated` turns clockwise.
    const Vec2 half = rotated(quad.size / 2, quad.degrees);
    quad.corner = center - half;
    if (isOnPixels(quad)) {
        // Opposite corners are snapped, not the corner and the size, so two boxes that share an
        // edge snap it to the same pixel and leave no gap. The size is then turned back into the
        // quad's own axes.
        quad.corner = snapped(quad.corner);
        const Vec2 size = snapped(rotated(snapped(center + half) - quad.corner, -quad.degrees));
        // A hairline stays visible.
        quad.size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
    }
    return quad;
}

void Painter::drawSliced(const SpriteInfo& sprite, const Quad& quad, Color tint) {
    const auto& slice = sprite.slice;
    // Where the margins have no room they all shrink alike, so that round corners stay round.
    const Vec2 margins = Vec2{slice.left + slice.right, slice.top + slice.bottom} * pixelsPerUnit();
    // Margins of 40 pixels in a quad 30 wide give 0.75. An axis without margins divides by zero,
    // and the resulting infinity never wins the minimum.
    const float shrink = std::min({1.f, quad.size.x / margins.x, quad.size.y / margins.y});
    // The texture is requested at the unstretched size, so the box's size matters to it only when
    // the margins have to shrink.
    const Vec2 natural = sprite.size * pixelsPerUnit() * shrink;
    const Texture& texture = textures_.textureOf(sprite, natural, motion_);

    const Cuts columns(slice.left / sprite.size.x, slice.right / sprite.size.x, texture.size.x, natural.x,
                       quad.size.x, isOnPixels(quad));
    const Cuts rows(slice.top / sprite.size.y, slice.bottom / sprite.size.y, texture.size.y, natural.y,
                    quad.size.y, isOnPixels(quad));
    // The slices count as one sprite, which is why the loop calls the copy that does not count.
    ++sprites_;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect source{{columns.source[x], rows.source[y]},
                              {columns.source[x + 1], rows.source[y + 1]}};
            const Rect part{{columns.target[x], rows.target[y]}, {columns.target[x + 1], rows.target[y + 1]}};
            if (!source.isEmpty() && !part.isEmpty()) copy(texture, source, quad, part, tint);
        }
    }
}

void Painter::copy(const Texture& texture, Rect source, const Quad& quad, Rect part, Color tint) {
    applyClip();
    // A flip also moves a part to the other side: in a quad 100 wide, the part from 0 to 20 starts
    // at 80.
    const Vec2 offset{quad.flipsX ? quad.size.x - part.max.x : part.min.x,
                      quad.flipsY ? quad.size.y - part.max.y : part.min.y};
    const SDL_Color color = toSdl(shaded(tint));
    SDL_Texture* handle = texture.handle.get();
    // Blending and filtering are most of the work where there is no graphics card.
    SDL_SetTextureBlendMode(handle, texture.isOpaque && color.a == 255 && quad.isUpright()
                                        ? SDL_BLENDMODE_NONE
                                        : SDL_BLENDMODE_BLEND);
    // Texels map one to one onto pixels, or differ just in width where `hasPlainRows` allows it.
    // Anything else needs filtering.
    const bool keepsPixels =
        source.size().y == part.size().y && (source.size().x == part.size().x || texture.hasPlainRows);
    if (!isOnPixels(quad) || !keepsPixels) filterFromNowOn(handle);

    // Without a graphics card, slanted copies would not meet their neighbours; triangles do.
    if (!quad.isUpright() && source.size() != texture.size) {
        std::array<SDL_Vertex, 4> vertices;
        for (int i = 0; i < 4; ++i) {
            // The low bit of `i` picks left or right and the high bit top or bottom. A flip swaps
            // the texels and leaves the positions alone.
            const Vec2 along = toVec2(i % 2, i / 2);
            const Vec2 at = quad.corner + rotated(offset + part.size() * along, quad.degrees);
            const Vec2 texel =
                source.min + source.size() * toVec2(i % 2 != quad.flipsX, i / 2 != quad.flipsY);
            vertices[i] = {{at.x, at.y}, color, {texel.x / texture.size.x, texel.y / texture.size.y}};
        }
        constexpr std::array indices{0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(target_.renderer, handle, vertices.data(), vertices.size(), indices.data(),
                           indices.size());
        return;
    }

    // Colour and alpha stay set on a texture between copies, so both are set each time.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    const SDL_Rect from = toSdl(source);
    const SDL_FRect to{quad.corner.x + offset.x, quad.corner.y + offset.y, part.size().x, part.size().y};
    // SDL measures the pivot from the part's own corner. Subtracting the offset puts it on the
    // quad's corner, so all slices turn about one point.
    const SDL_FPoint pivot{-offset.x, -offset.y};
    const int flip = (quad.flipsX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipsY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(target_.renderer, handle, &from, &to, quad.degrees, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::copy(const Texture& texture, const Quad& quad, Color tint) {
    ++sprites_;
    copy(texture, {{}, texture.size}, quad, {{}, quad.size}, tint);
}

// Sets no clip itself: drawRect calls applyClip first, and paintScene fills the background before
// any widget has set one.
void Painter::fill(Rect pixels, Color color) {
    if (pixels.isEmpty()) return;
    SDL_SetRenderDrawColor(target_.renderer, toByte(color.r), toByte(color.g), toByte(color.b),
                           toByte(color.a));
    const SDL_FRect rect{pixels.min.x, pixels.min.y, pixels.size().x, pixels.size().y};
    SDL_RenderFillRectF(target_.renderer, &rect);
}

void Painter::applyClip() {
    // Records the new clip and compares it with the old in one step, so SDL is called only when it
    // changes.
    if (std::exchange(appliedClip_, clip_) == clip_) return;
    const SDL_Rect rect = toSdl(clip_);
    SDL_RenderSetClipRect(target_.renderer, &rect);
}

}  // namespace vantor
