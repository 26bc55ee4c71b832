#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

class Picture;

/// The PNG files of the ads folder: `engine.get<AdPictures>()`. An ad unit shows those whose names begin with
/// its id, or all of them if none does. No ad network is involved, and nothing is sent anywhere.
class AdPictures {
public:
    explicit AdPictures(Engine& engine);

    /// The unit's pictures take turns. Null when it has none that can be read.
    std::shared_ptr<const Picture> next(const std::string& unit);

private:
    std::shared_ptr<const Picture> decoded(const std::filesystem::path& file);

    std::vector<std::filesystem::path> files_;
    std::map<std::filesystem::path, std::shared_ptr<const Picture>> decoded_;
    std::map<std::string, std::size_t> turns_;
};

struct BannerDef {
    enum class Corner { TopLeft, TopRight };

    std::string unit;
    Vec2 size;
    Corner corner = Corner::TopLeft;
    /// From the corner, in the view's units.
    Vec2 offset;
    /// Of its panel; by default over every dialog.
    int depth = 90;
};

/// A picture in a corner of the screen. It starts hidden, and one that did not load shows nothing.
class Banner {
public:
    Banner(Engine& engine, BannerDef def);

    void show();
    void hide();
    /// Keeps the banner within that much of the view from its corner: it shrinks, keeping its shape, and
    /// stays away while that would leave it less than half its size. At first its room has no end.
    void fitWithin(Vec2 room);

private:
    void place();

    Engine& engine_;
    BannerDef def_;
    std::shared_ptr<const Picture> picture_;
    Ref<Node> view_;
    bool isShown_ = false;
    Vec2 room_{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
};

/// A picture over everything, which can be shown once. It has to stay where it is until it is closed.
class Interstitial {
public:
    Interstitial(Engine& engine, const std::string& unit);

    /// False once it has been shown.
    bool isLoaded() const { return picture_ != nullptr; }
    void show();
    /// They run in the order of their addition, and may destroy the interstitial.
    void onClosed(std::function<void()> handler) { closedHandlers_.push_back(std::move(handler)); }

private:
    Engine& engine_;
    std::shared_ptr<const Picture> picture_;
    std::vector<std::function<void()>> closedHandlers_;
};

/// An interstitial on the screen. It keeps the keyboard from the game, and the back key closes it.
class InterstitialScreen : public Component {
public:
    InterstitialScreen();

    std::function<void()> onClosed;

    void close();

private:
    void activated() override;
    void deactivated() override;
    void update() override;
};

}  // namespace vantor
