#pragma once

#include "engine/draw/Canvas.h"
#include "engine/draw/TextureCache.h"
#include "engine/ui/Widget.h"

namespace vantor {

/// Turns the widgets of a scene into SDL's draw calls. What stands still is snapped to whole pixels, which
/// keeps it sharp; what moves is not, which keeps it smooth.
class Painter final : private Canvas {
public:
    Painter(Engine& engine, RenderTarget target);

    void paintScene();

    const RenderTarget& target() const { return target_; }
    int sprites() const { return sprites_; }
    const TextureCache& textures() const { return textures_; }

private:
    /// A box in the target's pixels, turned about its top left corner.
    struct Quad {
        Vec2 corner;
        Vec2 size;
        /// Clockwise.
        float degrees = 0;
        bool flipsX = false;
        bool flipsY = false;

        /// Its sides run along the rows and columns of pixels.
        bool isUpright() const { return degrees == 0 || std::fmod(degrees, 90.f) == 0; }
    };

    /// How a widget was last drawn.
    struct Trace {
        Transform transform;
        Vec2 size;
        std::int64_t frame = -2;
        std::int64_t movingUntil = 0;
        std::int64_t resizingUntil = 0;
    };

    void drawSprite(const SpriteInfo& sprite, Rect box, Color tint, float degrees) override;
    void drawPicture(const Picture& picture, Rect box, Color tint) override;
    void drawRect(Rect box, Color color) override;
    Rect drawText(std::string_view text, const TextStyle& style, Rect box, Color color) override;

    Motion follow(const PlacedWidget& placed);
    Vec2 toPixels(Vec2 viewPoint) const;
    /// Of the current widget's units.
    Vec2 pixelsPerUnit() const;
    /// With the tint and the alpha that the current widget inherits.
    Color shaded(Color color) const;
    /// None when nothing of it would show.
    std::optional<Quad> place(Rect box, Color tint, float degrees = 0) const;
    bool isOnPixels(const Quad& quad) const;
    void drawSliced(const SpriteInfo& sprite, const Quad& quad, Color tint);
    /// Draws `source`, in the texture's pixels, on `part`, in the quad's.
    void copy(const Texture& texture, Rect source, const Quad& quad, Rect part, Color tint);
    void copy(const Texture& texture, const Quad& quad, Color tint);
    void fill(Rect pixels, Color color);
    void applyClip();

    Engine& engine_;
    RenderTarget target_;
    bool drawsBetweenPixels_;
    TextureCache textures_;
    const Picture white_{1, 1, {0xffffffff}};
    std::vector<PlacedWidget> widgets_;
    std::unordered_map<const Widget*, Trace> traces_;
    int sprites_ = 0;

    Rect viewport_;
    float viewScale_ = 1;
    const PlacedWidget* current_ = nullptr;
    Motion motion_ = Motion::Still;
    Rect clip_;
    Rect appliedClip_;
};

}  // namespace vantor
