#pragma once

namespace vantor {

class Anchor;
class Engine;

inline constexpr float standardAspect = 1.7777778f;
/// Above this aspect a screen counts as wide.
inline constexpr float wideAspect = 1.7888889f;

/// The screen size that a layout was last made for. Only a foldable device's screen ever changes:
///
///     void update() override { if (appliedSize_.isStale(engine())) OnResetScreen(); }
///     void OnResetScreen() { appliedSize_.take(engine()); ... }
class AppliedScreenSize {
public:
    void take(Engine& engine);
    /// On a foldable device, a size was taken and the screen's is now another.
    bool isStale(Engine& engine) const;

private:
    int defaultWidth = 0;
    int defaultHeight = 0;
};

/// A foldable device whose aspect is above `wideAspect`.
bool isWideFoldable(Engine& engine);

/// On a notched device, moves the button columns in from the edges. Either anchor may be null.
void avoidNotch(Engine& engine, Anchor* left, Anchor* right);

}  // namespace vantor
