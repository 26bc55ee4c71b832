#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/draw/Renderer.h"
#include "support/Paths.h"

namespace vantor::test {

/// An engine with a few plain sprites and a black scene, which a test fills and looks at.
class Easel : public testing::Test {
protected:
    static constexpr Picture::Pixel black = 0xff000000, white = 0xffffffff, red = 0xffff0000,
                                    blue = 0xff0000ff;

    Easel() {
        addSprite("square", R"(<rect width="48" height="48" fill="#fff"/>)");
        addSprite("disc", R"(<circle cx="24" cy="24" r="20" fill="#fff"/>)");
        addSprite("corner",
                  R"(<rect width="48" height="48" fill="#00f"/><rect width="24" height="24" fill="red"/>)");
        addSprite("frame",
                  R"(<rect width="48" height="48" fill="red"/><path d="M8 8h32v32H8z" fill="#00f"/>)",
                  R"(data-slice="12 12 12 12")");
    }

    void addSprite(const std::string& name, std::string_view shapes, std::string_view attributes = {}) const {
        folder.write(
            "Sprites/" + name + ".svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" {}>{}</svg>)",
                        attributes, shapes));
    }

    /// Replaces the scene by one with a single node, which has these keys.
    Node& show(std::string_view keys) {
        const std::string scene = std::to_string(++scenes_);
        folder.write("Scenes/" + scene + ".json",
                     fmt::format(R"({{"Camera": {{}}, "children": [{{"name": "it", {}}}]}})", keys));
        engine.loadScene(scene);
        return engine.scene().at("it");
    }

    void resize(int width, int height) {
        engine.screen().width = width;
        engine.screen().height = height;
    }

    static std::ptrdiff_t count(const Picture& picture, Picture::Pixel pixel) {
        return std::ranges::count(picture.pixels(), pixel);
    }

    /// The box around all that is not black, in pixels from the top left.
    static Rect inkOf(const Picture& picture) {
        std::optional<Rect> ink;
        for (const Picture::Pixel& pixel : picture.pixels()) {
            if (pixel == black) continue;
            const auto [y, x] = std::div(&pixel - picture.pixels().data(), std::ptrdiff_t{picture.width()});
            const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
            ink = ink.value_or(Rect{corner, corner}).united({corner, corner + Vec2{1, 1}});
        }
        return ink.value_or(Rect{});
    }

    TempFolder folder;
    /// A pixel is a unit, and the scene's origin lies at (200, 360).
    Engine engine{{.resourceFolder = folder.path(), .screen = {400, 720}}};
    Renderer renderer{engine};

private:
    int scenes_ = 0;
};

}  // namespace vantor::test
