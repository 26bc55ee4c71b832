#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace vantor {

class Sprite;

/// Shows frames in turn on the node's `Sprite`, in real time, from the first on each activation.
/// Properties: "frames" (sprite names), "framesPerSecond" and "loops" (true).
class SpriteAnimation : public Component {
public:
    /// At 0 the animation stands.
    float framesPerSecond = 12;
    /// Otherwise it stays on the last frame.
    bool loops = true;

    void restart();

private:
    void load(const Properties& properties) override;
    void activated() override { restart(); }
    void update() override;
    void show();

    std::vector<std::string> frames_;
    Sprite* sprite_ = nullptr;
    /// In frames.
    float progress_ = 0;
};

}  // namespace vantor
