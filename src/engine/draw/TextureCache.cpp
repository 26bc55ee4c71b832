/*
 * Finds or makes the SDL texture for a sprite, a picture or a text, and drops those that have gone
 * unused. Each `textureOf` works out a resolution within the limits and hands it to `obtain` with
 * a function that paints; `obtain` searches the thing's own list and paints only if nothing there
 * serves. `beginFrame` has to come first in a frame: it sets the scale that the lookups use,
 * sweeps, and advances the counter by which each use is dated. A text goes through `layOut` before
 * its texture is asked for.
 */
#include "engine/draw/TextureCache.h"

#include "engine/Engine.h"
#include "engine/draw/SpritePainter.h"
#include "engine/draw/Sprites.h"
#include "engine/draw/Surface.h"

namespace vantor {
namespace {

constexpr std::int64_t framesBetweenSweeps = 120;
constexpr std::int64_t framesKeptUnused = 1800;
/// At one pixel per unit. Once the cache has grown by this much, all that is not on the screen goes.
constexpr float spareBytes = 8 << 20;

/// While it is resizing, a texture may be drawn this much larger and smaller than it is.
constexpr float mostEnlarged = 1.15f;
constexpr float mostReduced = 2;
/// A sprite that is stretched further than this, overall or along one axis, is a plain fill or a gradient.
constexpr float mostMagnified = 8;
constexpr float mostStretched = 4;

// A texture made for 100 serves from 50 to 115. The small addend keeps rounding from refusing one
// that is exactly twice as large.
bool isNear(float resolution, float wanted) {
    return wanted <= resolution * mostEnlarged && resolution <= wanted * mostReduced + 1e-3f;
}

/// The first of `unscaled`, its doubles and its halves that serves for `wanted`.
float bucket(float wanted, float unscaled) {
    // From an unscaled 64, a wanted 70 stays at 64, while 80 goes to 128. The result is at least
    // wanted / 1.1 and less than twice that, so `isNear` accepts it for the size it was made for,
    // with a little slack.
    return unscaled * std::exp2(std::ceil(std::log2(wanted / unscaled / (mostEnlarged - 0.05f))));
}

std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.x * texture.size.y) * sizeof(Picture::Pixel);
}

std::span<const Picture::Pixel> rowOf(const Picture& picture, int y) {
    return picture.pixels().subspan(static_cast<std::size_t>(y) * picture.width(), picture.width());
}

bool hasPlainRows(const Picture& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto row = rowOf(picture, y);
        // Looks for the first pixel that differs from the next; a row of one pixel has none and
        // counts as plain.
        if (std::ranges::adjacent_find(row, std::not_equal_to()) != row.end()) return false;
    }
    return true;
}

}  // namespace

TextureCache::TextureCache(Engine& engine, SDL_Renderer* renderer) : engine_(engine), renderer_(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A limit of zero means that the renderer names none, and the default stays.
    if (const int limit = std::min(info.max_texture_width, info.max_texture_height); limit > 0)
        longestSide_ = std::min(longestSide_, static_cast<float>(limit));
}

void TextureCache::beginFrame(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    // Bytes grow with the area, so the allowance grows with the square of the scale: 8 MiB at one
    // pixel per unit, 32 MiB at two.
    const float spare = spareBytes * std::max(1.f, pixelsPerUnit * pixelsPerUnit);
    if (const std::string& language = engine_.get<Typesetter>().language(); language != language_) {
        language_ = language;
        texts_.clear();
        // Also counts `bytes_` anew, which still includes the texts just cleared.
        forgetUnusedFor(framesKeptUnused);
    }
    if (bytes_ > bytesAfterPurge_ + static_cast<std::size_t>(spare)) {
        // The counter has not moved on yet, so what the last frame used has an age of 0 and stays.
        forgetUnusedFor(1);
        // Growth is measured from what was left. Otherwise a screen that needs more than the
        // allowance by itself would cause a purge in every frame.
        bytesAfterPurge_ = bytes_;
    } else if (frame_ % framesBetweenSweeps == 0) {
        forgetUnusedFor(framesKeptUnused);
    }
    ++frame_;
}

const Texture& TextureCache::textureOf(const SpriteInfo& sprite, Vec2 pixels, Motion motion) {
    const float scale = std::min(pixels.x / sprite.size.x, pixels.y / sprite.size.y);
    // Limits the longer stretch to four times the shorter. At one pixel per unit, a 16 by 16
    // sprite shown at 400 by 20 has a scale of 1.25, so at most 80 by 80, and is painted at 80 by
    // 20.
    const Vec2 most = sprite.size * std::min(scale * mostStretched, pixelsPerUnit_ * mostMagnified);
    const Vec2 wanted = withinLimits({std::min(pixels.x, most.x), std::min(pixels.y, most.y)});
    return obtain(sprites_[&sprite], wanted, sprite.size * pixelsPerUnit_, 1, motion, [&](Vec2 resolution) {
        // Limited once more, because `obtain` may have replaced the resolution with a bucket that
        // is fractional or too large.
        const Vec2 size = withinLimits(resolution);
        return upload(paintSprite(engine_, sprite, toInt(size.x), toInt(size.y)));
    });
}

const Texture& TextureCache::textureOf(const Picture& picture, Vec2 pixels, Motion motion) {
    const Vec2 whole = picture.size();
    // A picture holds no more detail than its own pixels, so it is not made larger than they are.
    const Vec2 wanted = withinLimits({std::min(pixels.x, whole.x), std::min(pixels.y, whole.y)});
    // The key is a weak pointer: it keeps no picture alive, copies share it, and a later picture
    // at the same address is not mistaken for this one.
    return obtain(pictures_[picture.identity()], wanted, whole, 1, motion, [&](Vec2 resolution) {
        const Vec2 size = withinLimits(resolution);
        if (size == whole) return upload(picture);
        Surface reduced(toInt(size.x), toInt(size.y));
        reduced.cover(Surface(picture).image());
        return upload(reduced.toPicture());
    });
}

TextureCache::Text& TextureCache::layOut(std::string_view text, const TextStyle& style, Vec2 box) {
    // One text may have several entries, which differ in style or box.
    const auto [first, last] = texts_.equal_range(text);
    auto found = std::find_if(first, last, [&](const auto& entry) {
        return entry.second.style == style && entry.second.box == box;
    });
    if (found == last)
        found = texts_.emplace(text, Text{style, box, engine_.get<Typesetter>().fit(text, style, box)});
    // Only this dates a text, so it must be laid out again in each frame that shows it, or a sweep
    // may remove it with its textures.
    found->second.lastUse = frame_;
    return found->second;
}

const Texture& TextureCache::textureOf(std::string_view text, Text& laidOut, Vec2 pixelsPerUnit,
                                       Motion motion) {
    // A text too large for a texture is drawn coarsely rather than in part.
    const Vec2 extent = laidOut.fit.extent.size();
    // Halved because a bucket may be up to twice the wanted resolution. An extent of 1000 with a
    // font size of 24 and a limit of 8192 gives 4096 / 1024, so 4 pixels per unit.
    const float most = longestSide_ / mostReduced / (std::max(extent.x, extent.y) + laidOut.fit.fontSize);
    const Vec2 wanted{std::min(pixelsPerUnit.x, most), std::min(pixelsPerUnit.y, most)};
    return obtain(
        laidOut.textures, wanted, {pixelsPerUnit_, pixelsPerUnit_}, 0, motion, [&](Vec2 resolution) {
            const auto image = engine_.get<Typesetter>().paint(text, laidOut.style, laidOut.box, resolution);
            Texture texture = upload(image.picture);
            texture.offset = toVec2(image.left, image.top);
            return texture;
        });
}

template <class Paint>
const Texture& TextureCache::obtain(std::vector<Texture>& textures, Vec2 resolution, Vec2 unscaled,
                                    float tolerance, Motion motion, Paint paint) {
    auto found = std::ranges::find_if(textures, [&](const Texture& texture) {
        const Vec2 has = texture.resolution;
        // While resizing, a near size will do. A moving thing may be off by the tolerance, which
        // is 0 for texts, and a still one must match exactly.
        if (motion == Motion::Resizing) return isNear(has.x, resolution.x) && isNear(has.y, resolution.y);
        const float error = std::max(std::abs(has.x - resolution.x), std::abs(has.y - resolution.y));
        return error <= (motion == Motion::Moving ? tolerance : 0);
    });
    if (found == textures.end()) {
        // Rounding to a bucket lets the following frames of a resize find this texture instead of
        // each painting another.
        if (motion == Motion::Resizing)
            resolution = {bucket(resolution.x, unscaled.x), bucket(resolution.y, unscaled.y)};
        // This can move the whole list, which ends earlier references into it.
        found = textures.insert(textures.end(), paint(resolution));
        // Keeps what was asked for, not the size painted, which may have been limited; otherwise
        // the same request could miss every time.
        found->resolution = resolution;
    }
    found->lastUse = frame_;
    return *found;
}

Texture TextureCache::upload(const Picture& picture) {
    Texture texture{
        .size = picture.size(),
        .isOpaque = std::ranges::all_of(picture.pixels(), [](auto pixel) { return pixel >> 24 == 0xff; }),
        .hasPlainRows = hasPlainRows(picture)};
    texture.handle.reset(
        required(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   picture.width(), picture.height()),
                 "make a texture"));
    SDL_UpdateTexture(texture.handle.get(), nullptr, picture.pixels().data(),
                      picture.width() * static_cast<int>(sizeof(Picture::Pixel)));
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeNearest);
    ++rasterised_;
    // Nothing is subtracted when a texture goes; `forgetUnusedFor` adds up the remaining ones
    // instead.
    bytes_ += bytesOf(texture);
    return texture;
}

Vec2 TextureCache::withinLimits(Vec2 pixels) const {
    const Vec2 whole = snapped(pixels);
    // At least one pixel, as SDL makes no empty texture: a side of 0.2 snaps to 0 and becomes 1.
    return {std::clamp(whole.x, 1.f, longestSide_), std::clamp(whole.y, 1.f, longestSide_)};
}

void TextureCache::forgetUnusedFor(std::int64_t frames) {
    const auto isStale = [&](const auto& thing) { return frame_ - thing.lastUse >= frames; };
    bytes_ = 0;
    const auto sweep = [&](std::vector<Texture>& textures) {
        std::erase_if(textures, isStale);
        for (const Texture& texture : textures) bytes_ += bytesOf(texture);
    };
    std::erase_if(pictures_, [](const auto& entry) { return entry.first.expired(); });
    // A text in use stays, but its textures are still swept one by one below, so old sizes go.
    std::erase_if(texts_, [&](const auto& entry) { return isStale(entry.second); });
    for (auto& [sprite, textures] : sprites_) sweep(textures);
    for (auto& [picture, textures] : pictures_) sweep(textures);
    for (auto& [words, text] : texts_) sweep(text.textures);
    // Lowers the mark when the cache has shrunk, so that growth is not measured from an outdated
    // peak.
    bytesAfterPurge_ = std::min(bytesAfterPurge_, bytes_);
}

}  // namespace vantor
