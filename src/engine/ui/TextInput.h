#pragma once

#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "engine/ui/TouchBox.h"

namespace vantor {

class Label;

/// One line of text that the player types. It takes the keyboard when it is shown or pressed, and gives it up
/// when it is hidden or something else is pressed.
/// Properties: a touch box's, "label" (the path of the `Label` that shows the text; by default "label"),
/// "placeholder" (the path of a node that shows while there is no text), "characterLimit", "validation"
/// ("none", "lettersAndDigits") and "onSubmit" (the handler for Enter).
class TextInput : public TouchBox {
public:
    enum class Validation { None, LettersAndDigits };

    /// In characters, not bytes; 0 is no limit.
    int characterLimit = 0;
    Validation validation = Validation::None;
    Handler onSubmit;

    const std::string& text() const;
    /// Keeps what could have been typed.
    void setText(std::string_view text);

    bool hasFocus() const;
    void focus();

private:
    void load(const Properties& properties) override;
    void activated() override;
    void deactivated() override;
    void update() override;
    void pressed() override { focus(); }
    bool accepts(char32_t character) const;

    Label* label_ = nullptr;
    Node* placeholder_ = nullptr;
    Seconds blinkStart_{};
};

}  // namespace vantor
