/*
 * Advances a fractional frame counter by real time and hands the matching frame name to the node's
 * `Sprite`. Loading checks the names against `Sprites`, and showing relies on the sprite found
 * there.
 */
#include "engine/ui/SpriteAnimation.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/draw/Sprites.h"
#include "engine/ui/Sprite.h"

namespace vantor {

void SpriteAnimation::restart() {
    progress_ = 0;
    show();
}

void SpriteAnimation::load(const Properties& properties) {
    sprite_ = &node().at<Sprite>();
    properties.read("framesPerSecond", framesPerSecond);
    properties.read("loops", loops);
    properties.read("frames", frames_);
    if (frames_.empty()) properties.fail("frames", "must name a sprite");
    for (const std::string& frame : frames_) {
        if (!engine().get<Sprites>().find(frame))
            properties.fail("frames", "names the unknown sprite \"" + frame + "\"");
    }
}

void SpriteAnimation::update() {
    if (framesPerSecond <= 0) return;
    const auto count = static_cast<float>(frames_.size());
    progress_ += framesPerSecond * engine().clock().realDt();
    // Keeps the counter below the frame count, as the index into the frames needs. With 4 frames,
    // 4.25 wraps to 0.25 when looping and is held at 3 otherwise.
    progress_ = loops ? std::fmod(progress_, count) : std::min(progress_, count - 1);
    show();
}

void SpriteAnimation::show() {
    sprite_->setSprite(frames_[static_cast<std::size_t>(toInt(progress_))]);
}

}  // namespace vantor
