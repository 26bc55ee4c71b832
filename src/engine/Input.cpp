/*
 * Looks up keys by name and turns reports into one steady state per frame. Reports gather in
 * `next_`; `beginFrame` moves them to `frame_`, which the queries read.
 */
#include "engine/Input.h"

#include <utility>

namespace vantor {

std::optional<Key> keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> named[] = {
        {"left", Key::Left},   {"right", Key::Right},   {"escape", Key::Escape},
        {"enter", Key::Enter}, {"delete", Key::Delete}, {"backspace", Key::Backspace},
        {"space", Key::Space}, {"plus", Key::Plus},     {"minus", Key::Minus}};
    // Relies on A to Z leading the enum in order: 'c' - 'a' is 2, which is `Key::C`.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(name[0] - 'a');
    for (const auto& [text, key] : named) {
        if (text == name) return key;
    }
    return std::nullopt;
}

void Input::reportKey(Key key, bool down) {
    const std::size_t i = index(key);
    if (down) next_.typed.set(i);
    if (next_.held[i] == down) return;
    next_.held[i] = down;
    (down ? next_.pressed : next_.released).set(i);
}

void Input::beginFrame() {
    // Only held keys and the pointer carry over; presses, wheel and text start afresh.
    frame_ = std::exchange(next_, {.held = next_.held, .pointer = next_.pointer});
    if (!withholdsKeyboard_) return;
    const Keys buttons = Keys().set(index(Key::PrimaryButton)).set(index(Key::SecondaryButton));
    frame_.withheld = frame_.pressed & ~buttons;
    frame_.pressed &= buttons;
    frame_.typed &= buttons;
}

}  // namespace vantor
