#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Canvas.h"
#include "engine/ui/Widget.h"

namespace vantor {

/// Plain text that shrinks to fit its box.
/// Properties: a widget's ("size" is the box; without one it is a line 16 font sizes wide), "text", "word" (a
/// key for `Words`, which holds over "text"), "fontSize", "align" ("left", "center", "right"),
/// "verticalAlign"
/// ("top", "middle", "bottom"), "wrap", "bold" (true) and "shadow" (a colour).
class Label : public Widget {
public:
    TextStyle style;
    std::optional<Color> shadow;
    /// Draws a caret after the text.
    bool showsCaret = false;

    const std::string& text() const;
    /// Replaces the word too.
    void setText(std::string_view text);
    void setWord(std::string_view key);

    void draw(Canvas& canvas) const override;

private:
    void load(const Properties& properties) override;

    std::string word_;
    mutable std::string text_;
    /// The revision of `Words` that `text_` was looked up in.
    mutable std::optional<int> revision_;
};

}  // namespace vantor
