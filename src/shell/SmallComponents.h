#pragma once

#include "engine/ui/WidgetTweens.h"
#include "shell/GameComponent.h"

namespace vantor {

class ParticleSystem;
class Sprite;

/// The base of what acts once the particles on its node have run out.
class EffectWatcher : public GameComponent {
private:
    virtual void effectEnded() = 0;

    void awake() override;
    void update() override;

    ParticleSystem* particles_ = nullptr;
};

/// Hands a finished effect back to the game manager.
class ParticleEffectDestroyer : public EffectWatcher {
    void effectEnded() override;
};

/// Destroys a finished effect.
class EffectDestroy : public EffectWatcher {
    void effectEnded() override;
};

/// Keeps its node upright while its parent turns.
class FixPosition : public Component {
    void update() override;
};

/// In the plane, turning along a sphere is turning at an even rate.
class MyTweenRotation : public TweenRotation {};

/// Plays the loading animation between `StartLoading` and `StopLoading`. Its node has a `Panel`.
/// Properties: "sprite" (the path of the `Sprite` that shows the frames).
class LoadingObject : public Component {
public:
    void StartLoading();
    void StopLoading();

    Seconds m_loadingTimeDelay{};

private:
    void load(const Properties& properties) override;
    Routine SpriteAction();
    void showFrame(int frame);

    Sprite* mLoadingSprite = nullptr;
};

/// Shows and hides its node from anywhere.
class PlayController : public Component {
public:
    /// The one that woke last, or null.
    static PlayController* Instance(Engine& engine);

    void ShowStart() { node().setActive(true); }
    void ShowEnd() { node().setActive(false); }

private:
    void awake() override;
};

class PanelMoreGames : public Component {};

namespace rundelLib {

/// A component that stands in a cell of a grid.
struct GridObject : Component {
    int x = 0;
    int y = 0;
};

}  // namespace rundelLib

}  // namespace vantor
