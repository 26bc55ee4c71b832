/*
 * Draws either a fixed text or the one that `Words` holds for a key. `text` keeps the looked-up
 * string in `text_` and renews it when the revision of `Words` differs from the one it remembers.
 * An empty `word_` marks the text as fixed, so the setters change both fields together.
 */
#include "engine/ui/Label.h"

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/Words.h"

namespace vantor {
namespace {

// In font sizes.
constexpr Vec2 defaultBox{16, 1.5f};
constexpr Vec2 shadowOffset{0, -0.07f};
constexpr Vec2 caretSize{0.07f, 1.1f};
constexpr float caretGap = 0.1f;

/// Where a text without width stands.
Vec2 startOf(Rect box, Align align) {
    if (align == Align::Center) return box.center();
    return {align == Align::Left ? box.min.x : box.max.x, box.center().y};
}

}  // namespace

const std::string& Label::text() const {
    if (word_.empty()) return text_;
    const Words& words = engine().get<Words>();
    // The exchange stores the current revision and compares the old one; an empty `revision_`
    // equals no number and so forces a lookup.
    if (std::exchange(revision_, words.revision()) != words.revision()) text_ = words.lookUp(word_);
    return text_;
}

void Label::setText(std::string_view text) {
    text_ = text;
    // A word left here would let `text` overwrite the new text.
    word_.clear();
}

void Label::setWord(std::string_view key) {
    word_ = key;
    text_.clear();
    // The revision of `Words` has not changed, only the key, so without this `text` would go on
    // returning the empty string.
    revision_.reset();
}

void Label::draw(Canvas& canvas) const {
    const Rect box = bounds();
    Vec2 end = startOf(box, style.align);
    // The call also refreshes `text_`, which the lines below use directly.
    if (!text().empty()) {
        // Drawn first, so that it lies under the text, and faded with the text's own alpha.
        if (shadow) {
            const Vec2 offset = shadowOffset * style.size;
            canvas.drawText(text_, style, {box.min + offset, box.max + offset}, shadow->faded(color.a));
        }
        const Rect taken = canvas.drawText(text_, style, box, color);
        // The caret follows the area that the drawn text really took, not the edge of the box.
        end = {taken.max.x + caretGap * style.size, taken.center().y};
    }
    if (showsCaret) canvas.drawRect(Rect::around(end, caretSize * style.size), color);
}

void Label::load(const Properties& properties) {
    properties.read("text", text_);
    properties.read("word", word_);
    properties.read("fontSize", style.size);
    properties.read("align", style.align,
                    {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    properties.read(
        "verticalAlign", style.verticalAlign,
        {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
    properties.read("wrap", style.wraps);
    properties.read("bold", style.isBold);
    if (Color shade; properties.read("shadow", shade)) shadow = shade;
    // Needs the font size read above, and must come before `Widget::load`, whose "size" replaces
    // it. A font size of 20 gives a box of 320 by 30.
    size = defaultBox * style.size;
    Widget::load(properties);
}

}  // namespace vantor
