#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Fades in and out on a timer, and kills a ball that is inside it when it turns solid. Each unit of its
/// sub-kind delays it by half a second. Its template has a child "sprite", the part that fades.
class GamePlayObject_51 : public BouncingBlock {
public:
    void onStart() override;

private:
    void onAwake() override;
    void onUpdate() override;
    void onTriggerEnterBall(Collider&) override {}

    /// One frame of a fade. The block keeps its old state until the fade is over.
    void updateFlickState();

    Sprite* sprite2 = nullptr;
    BoxCollider* boxCollider = nullptr;
    /// A fade is running.
    bool flag = false;
    /// How far that fade has come, 0 to 1.
    float fade_ = 0;
    Ticks lastCheckTime{};
};

}  // namespace vantor
