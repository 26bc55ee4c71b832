/*
 * Edits the text of a `Label` from the keyboard while `WidgetEvents` names this box as the focused
 * one. The label holds the only copy of the text. Typing, Backspace and outside callers all go
 * through `setText`, which filters, cuts, updates the placeholder and restarts the caret's
 * blinking.
 */
#include "engine/ui/TextInput.h"

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvents.h"

namespace vantor {
namespace {

constexpr Seconds blinkPeriod = 1s;

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

}  // namespace

const std::string& TextInput::text() const {
    return label_->text();
}

void TextInput::setText(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    // Filtering comes before cutting, so refused characters use up none of the limit: with letters
    // and digits and a limit of 3, "a-b-c" becomes "abc".
    std::erase_if(characters, [this](char32_t character) { return !accepts(character); });
    if (characterLimit > 0) characters = characters.substr(0, static_cast<std::size_t>(characterLimit));
    label_->setText(encodeUtf8(characters));
    if (placeholder_) placeholder_->setActive(characters.empty());
    // Puts the caret at the start of its visible half, so it does not vanish while the player
    // types.
    blinkStart_ = engine().clock().realNow();
}

bool TextInput::hasFocus() const {
    return engine().get<WidgetEvents>().focused_ == this;
}

void TextInput::focus() {
    if (!isLive()) return;
    engine().get<WidgetEvents>().setFocus(this);
    blinkStart_ = engine().clock().realNow();
}

void TextInput::load(const Properties& properties) {
    TouchBox::load(properties);
    if (!properties.read("label", label_)) label_ = &node().at<Label>("label");
    properties.read("placeholder", placeholder_);
    properties.read("characterLimit", characterLimit);
    properties.read("validation", validation,
                    {{"none", Validation::None}, {"lettersAndDigits", Validation::LettersAndDigits}});
    properties.read("onSubmit", onSubmit);
}

void TextInput::activated() {
    TouchBox::activated();
    focus();
}

void TextInput::deactivated() {
    // This also drops the focus, through `WidgetEvents::remove`.
    TouchBox::deactivated();
    label_->showsCaret = false;
}

void TextInput::update() {
    const Seconds sinceChange = engine().clock().realNow() - blinkStart_;
    // The caret shows in the first half of each period: 1.25 s after a change the remainder is
    // 0.25 and it shows, at 1.75 s it is hidden.
    label_->showsCaret = hasFocus() && std::fmod(sinceChange / blinkPeriod, 1) < 0.5;
    if (!hasFocus()) return;

    const Input& input = engine().input();
    if (input.wasTyped(Key::Backspace) && !text().empty()) {
        // Decoded first, so that Backspace takes a whole code point and not one byte of it.
        std::u32string characters = decodeUtf8(text());
        characters.pop_back();
        setText(encodeUtf8(characters));
    }
    if (!input.text().empty()) setText(text() + input.text());
    if (input.wasPressed(Key::Enter) && onSubmit) {
        // The copy keeps the handler alive while it runs, even if it replaces `onSubmit` or
        // destroys this input.
        const Handler submit = onSubmit;
        submit({.sender = &node()});
    }
}

bool TextInput::accepts(char32_t character) const {
    return validation == Validation::LettersAndDigits ? isLetterOrDigit(character) : !isControl(character);
}

}  // namespace vantor
