#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Typesetter.h"

namespace vantor {

class Engine;

/// What has lately happened to a thing on the screen, which decides how exact its texture has to be.
enum class Motion { Still, Moving, Resizing };

struct Texture {
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
    /// In pixels.
    Vec2 size;
    /// What it was made for: its size, or for a text the pixels per unit.
    Vec2 resolution;
    /// Of a text: pixels from the top left of its box.
    Vec2 offset;
    bool isOpaque = false;
    /// No pixel differs from the one beside it, as in a gradient from top to bottom.
    bool hasPlainRows = false;
    std::int64_t lastUse = 0;
};

/// Rasterises sprites, pictures and texts at the sizes at which they are drawn, and forgets those that are
/// no longer. What is resizing makes do with a near size. A texture that is returned lasts to the next call.
class TextureCache {
public:
    struct Text {
        TextStyle style;
        Vec2 box;
        TextFit fit;
        std::vector<Texture> textures;
        std::int64_t lastUse = 0;
    };

    TextureCache(Engine& engine, SDL_Renderer* renderer);

    /// `pixelsPerUnit` is that of a node that is not scaled.
    void beginFrame(float pixelsPerUnit);

    const Texture& textureOf(const SpriteInfo& sprite, Vec2 pixels, Motion motion);
    const Texture& textureOf(const Picture& picture, Vec2 pixels, Motion motion);
    Text& layOut(std::string_view text, const TextStyle& style, Vec2 box);
    const Texture& textureOf(std::string_view text, Text& laidOut, Vec2 pixelsPerUnit, Motion motion);

    int rasterised() const { return rasterised_; }
    std::size_t bytes() const { return bytes_; }

private:
    /// `unscaled` is the resolution on a node that is not scaled, and `tolerance` the error that a moving
    /// thing does not show.
    template <class Paint>
    const Texture& obtain(std::vector<Texture>& textures, Vec2 resolution, Vec2 unscaled, float tolerance,
                          Motion motion, Paint paint);
    Texture upload(const Picture& picture);
    Vec2 withinLimits(Vec2 pixels) const;
    void forgetUnusedFor(std::int64_t frames);

    Engine& engine_;
    SDL_Renderer* renderer_;
    float longestSide_ = 8192;
    float pixelsPerUnit_ = 1;
    std::string language_;

    std::unordered_map<const SpriteInfo*, std::vector<Texture>> sprites_;
    std::map<std::weak_ptr<const void>, std::vector<Texture>, std::owner_less<>> pictures_;
    std::multimap<std::string, Text, std::less<>> texts_;

    std::int64_t frame_ = 0;
    int rasterised_ = 0;
    std::size_t bytes_ = 0;
    std::size_t bytesAfterPurge_ = 0;
};

}  // namespace vantor
