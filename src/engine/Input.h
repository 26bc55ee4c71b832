#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace vantor {

/// The keys, and the pointer's two buttons.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Escape, Enter, Delete, Backspace, Space, Plus, Minus,
    PrimaryButton, SecondaryButton,
    // clang-format on
    Count
};

/// The key that a lower-case name stands for: "left", "escape", "a".
std::optional<Key> keyNamed(std::string_view name);

/// Keyboard and pointer. Reports from the system gather between frames and show, all together, in the next.
class Input {
public:
    bool isHeld(Key key) const { return frame_.held[index(key)]; }
    bool wasPressed(Key key) const { return frame_.pressed[index(key)]; }
    bool wasReleased(Key key) const { return frame_.released[index(key)]; }
    /// Pressed, or repeated by the system while held; for editing text.
    bool wasTyped(Key key) const { return frame_.typed[index(key)]; }

    /// In pixels from the top left of the screen.
    Vec2 pointer() const { return frame_.pointer; }
    /// Notches that the wheel turned in this frame; positive is away from the player.
    float wheel() const { return frame_.wheel; }
    /// The UTF-8 text entered in this frame.
    const std::string& text() const { return frame_.text; }

    /// True while a text input has the keyboard, so that its keys are no commands.
    bool isEditingText() const { return isEditingText_; }
    void setEditingText(bool editing) { isEditingText_ = editing; }

    /// From the next frame on, presses of the keyboard show only in `wasWithheld`. For what lies over the
    /// whole game.
    void withholdKeyboard(bool withhold) { withholdsKeyboard_ = withhold; }
    bool wasWithheld(Key key) const { return frame_.withheld[index(key)]; }

    /// Reporting a held key down again is a repeat, not a press.
    void reportKey(Key key, bool down);
    void reportPointer(Vec2 pixels) { next_.pointer = pixels; }
    void reportWheel(float notches) { next_.wheel += notches; }
    void reportText(std::string_view text) { next_.text += text; }

private:
    friend class Engine;

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
    struct State {
        Keys held, pressed, released, typed, withheld;
        Vec2 pointer{-1, -1};
        float wheel = 0;
        std::string text;
    };

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void beginFrame();

    State frame_;
    State next_;
    bool isEditingText_ = false;
    bool withholdsKeyboard_ = false;
};

}  // namespace vantor
