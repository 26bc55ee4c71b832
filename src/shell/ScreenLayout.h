#pragma once

#include <initializer_list>

namespace vantor {

class Anchor;
class Engine;

/// The width of the screen that the templates are laid out for.
inline constexpr float designWidth = 1280;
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

/// On a notched device, moves the button columns in from the edges.
void avoidNotch(Engine& engine, std::initializer_list<Anchor*> left, std::initializer_list<Anchor*> right);

}  // namespace vantor
