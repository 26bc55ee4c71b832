#include "engine/draw/Typesetter.h"

#include <pango/pangocairo.h>

#include <numeric>

#include "engine/draw/Surface.h"

namespace vantor {
namespace {

/// Every text is laid out unhinted at this one size and then scaled, so that it breaks alike on all screens
/// and no further size of a font has to be loaded.
constexpr float em = 64;
/// Lines keep these measures whichever fonts they fall back to, so a label sits alike in every language.
constexpr float lineHeight = 1.2f * em;
constexpr float linePitch = 1.3f * em;
constexpr float baseline = 0.95f * em;

constexpr float shrinkStep = 0.95f;
/// A text shrinks this far to keep its words whole.
constexpr float smallestForWholeWords = 0.6f;
constexpr float smallest = 0.02f;
constexpr int longestImageSide = 8192;

using Layout = Handle<PangoLayout, g_object_unref>;

float fromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

Rect fromPango(PangoRectangle rect) {
    return {{fromPango(rect.x), fromPango(rect.y)},
            {fromPango(rect.x + rect.width), fromPango(rect.y + rect.height)}};
}

std::string familiesFor(std::string language, bool isBold) {
    std::ranges::transform(language, language.begin(),
                           [](char c) { return c == '_' ? '-' : g_ascii_tolower(c); });
    const char* region = language.starts_with("ja")   ? "JP"
                         : language == "zh-tw"        ? "TC"
                         : language.starts_with("zh") ? "SC"
                                                      : "KR";
    // The regular weight is too thin beside the others, and the medium one counts as a family of its own.
    return std::string(isBold ? "" : "Quicksand Medium,") +
           "Quicksand,Noto Sans,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK " + region;
}

/// Valid UTF-8 in which "\n\r" is one line break, as "\r\n" is.
std::string cleaned(std::string_view text) {
    if (text.empty()) return {};
    const Handle<char, g_free> valid(g_utf8_make_valid(text.data(), std::ssize(text)));
    std::string result = valid.get();
    for (std::size_t at = 0; (at = result.find("\n\r", at)) != std::string::npos;) {
        const bool endsPair = at > 0 && result[at - 1] == '\r';
        if (!endsPair) result.erase(at + 1, 1);
        ++at;
    }
    return result;
}

/// Korean is written with spaces, and reads badly when a line ends anywhere else.
void keepKoreanWordsWhole(PangoLayout* layout) {
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const std::string_view text = pango_layout_get_text(layout);
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \r\n", start), text.size());
        bool isKorean = false;
        for (const char* c = &text[start]; c < text.data() + end; c = g_utf8_next_char(c))
            isKorean = isKorean || g_unichar_get_script(g_utf8_get_char(c)) == G_UNICODE_SCRIPT_HANGUL;
        if (!isKorean) continue;
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(start);
        word->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes.get(), word);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

template <class Visit>
void forEachLine(PangoLayout* layout, Visit visit) {
    float y = baseline;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next, y += linePitch) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        visit(line, y, fromPango(logical.width), fromPango(ink));
    }
}

Vec2 sizeOf(PangoLayout* layout) {
    Vec2 size;
    forEachLine(layout, [&](PangoLayoutLine*, float y, float width, Rect) {
        size = {std::max(size.x, width), y - baseline + lineHeight};
    });
    return size;
}

/// The largest scale, up to `scale`, at which the lines as they are broken now fit the box.
float scaleToFit(PangoLayout* layout, Vec2 box, float scale) {
    const Vec2 size = sizeOf(layout);
    if (box.x > 0 && size.x * scale > box.x) scale = box.x / size.x;
    if (box.y > 0 && size.y * scale > box.y) scale = box.y / size.y;
    return scale;
}

/// Breaks the lines for the largest scale from `largest` down to `least` at which they fit, if there is one.
bool wrapToFit(PangoLayout* layout, Vec2 box, float largest, float least) {
    for (float scale = largest; scale >= least; scale *= shrinkStep) {
        pango_layout_set_width(layout, toInt(box.x / scale * PANGO_SCALE));
        if (scaleToFit(layout, box, scale) >= scale * shrinkStep) return true;
    }
    return false;
}

/// Narrows the lines as far as that adds none, so that the last is not left with a single word.
void balanceLines(PangoLayout* layout) {
    if (!pango_layout_is_wrapped(layout)) return;
    const int lines = pango_layout_get_line_count(layout);
    int enough = pango_layout_get_width(layout);
    for (int tooNarrow = enough / 2; fromPango(enough - tooNarrow) > em;) {
        const int width = std::midpoint(tooNarrow, enough);
        pango_layout_set_width(layout, width);
        (pango_layout_get_line_count(layout) > lines ? tooNarrow : enough) = width;
    }
    pango_layout_set_width(layout, enough);
}

/// A text in its box. Its lines are measured at `em`, with y growing downward.
struct Block {
    Layout layout;
    /// From the layout's measures to units.
    float scale;
    /// How much of the free room lies to the left and above.
    Vec2 alignment;
    Vec2 box;

    Block(Layout text, const TextStyle& style, Vec2 room)
        : layout(std::move(text)),
          scale(style.size > 0 ? std::min(style.size, 1e4f) / em : smallest),
          alignment{static_cast<float>(style.align) / 2, static_cast<float>(style.verticalAlign) / 2},
          box(room) {
        if (style.wraps && box.x > 0) wrap();
        scale = scaleToFit(layout.get(), box, scale);
        if (style.align == Align::Center) balanceLines(layout.get());
    }

    void wrap() {
        keepKoreanWordsWhole(layout.get());
        if (wrapToFit(layout.get(), box, scale, scale * smallestForWholeWords)) return;
        pango_layout_set_attributes(layout.get(), nullptr);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        wrapToFit(layout.get(), box, scale, scale * smallest);
    }

    /// Visits each line with the start of its baseline and its ink, from the top left of the box.
    template <class Visit>
    void place(Visit visit) const {
        const Vec2 room = box / scale;
        const float top = (room.y - sizeOf(layout.get()).y) * alignment.y;
        forEachLine(layout.get(), [&](PangoLayoutLine* line, float y, float width, Rect ink) {
            const Vec2 origin{(room.x - width) * alignment.x, top + y};
            visit(line, origin, Rect{origin + ink.min, origin + ink.max});
        });
    }
};

void show(cairo_t* cairo, PangoLayoutLine* line, Vec2 origin) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_show_layout_line(cairo, line);
}

std::optional<Rect> inkOf(const Picture& picture) {
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
            const Rect pixel{corner, corner + Vec2{1, 1}};
            if (picture.at(x, y) >> 24) ink = ink.value_or(pixel).united(pixel);
        }
    }
    return ink;
}

}  // namespace

struct Typesetter::Fonts {
    Handle<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
    Handle<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};

    Fonts() {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
    }

    Layout layOut(std::string_view text, const std::string& language, bool isBold) {
        pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
        const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), familiesFor(language, isBold).c_str());
        pango_font_description_set_weight(font.get(), isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
        pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
        Layout layout(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), cleaned(text).c_str(), -1);
        return layout;
    }
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

TextFit Typesetter::fit(std::string_view text, const TextStyle& style, Vec2 box) {
    const Block block(fonts().layOut(text, language_, style.isBold), style, box);
    PangoLayout* layout = block.layout.get();
    const Vec2 size = sizeOf(layout) * block.scale;
    const Vec2 corner = (box - size) * Vec2{block.alignment.x, 1 - block.alignment.y};
    return {.fontSize = block.scale * em,
            .extent = {corner, corner + size},
            .lines = pango_layout_get_line_count(layout),
            .missingGlyphs = pango_layout_get_unknown_glyphs_count(layout)};
}

void Typesetter::preload() {
    if (fonts_ || preloaded_.valid()) return;
    preloaded_ = std::async(std::launch::async, [language = language_] {
        auto fonts = std::make_unique<Fonts>();
        sizeOf(fonts->layOut("A", language, true).get());
        return fonts;
    });
}

Typesetter::Image Typesetter::paint(std::string_view text, const TextStyle& style, Vec2 box,
                                    Vec2 pixelsPerUnit) {
    const Block block(fonts().layOut(text, language_, style.isBold), style, box);
    const Vec2 zoom = pixelsPerUnit * block.scale;
    std::optional<Rect> inked;
    block.place([&](PangoLayoutLine*, Vec2, Rect ink) { inked = inked.value_or(ink).united(ink); });

    constexpr int margin = 2;
    const int left = toInt(std::floor(inked->min.x * zoom.x) - margin);
    const int top = toInt(std::floor(inked->min.y * zoom.y) - margin);
    const auto side = [](float length) {
        return std::clamp(toInt(length + 2 * margin + 2), 1, longestImageSide);
    };
    const Surface surface(side(inked->size().x * zoom.x), side(inked->size().y * zoom.y));
    cairo_translate(surface.cairo(), -static_cast<double>(left), -static_cast<double>(top));
    cairo_scale(surface.cairo(), zoom.x, zoom.y);
    block.place([&](PangoLayoutLine* line, Vec2 origin, Rect) { show(surface.cairo(), line, origin); });
    return {surface.toPicture(), left, top};
}

Picture Typesetter::paintGlyph(std::string_view glyph, int width, int height) {
    const Layout layout = fonts().layOut(glyph, language_, true);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
    // The ink that a font reports for a bitmap includes its blank border, so the pixels are measured.
    const Vec2 origin{em / 2, em * 3 / 2};
    const Surface trial(toInt(3 * em), toInt(2 * em));
    show(trial.cairo(), line, origin);

    const Surface surface(width, height);
    if (const auto ink = inkOf(trial.toPicture())) {
        const double zoom = std::min(width / double{ink->size().x}, height / double{ink->size().y});
        cairo_translate(surface.cairo(), width / 2.0, height / 2.0);
        cairo_scale(surface.cairo(), zoom, zoom);
        show(surface.cairo(), line, origin - ink->center());
    }
    return surface.toPicture();
}

Typesetter::Fonts& Typesetter::fonts() {
    if (!fonts_) fonts_ = preloaded_.valid() ? preloaded_.get() : std::make_unique<Fonts>();
    return *fonts_;
}

}  // namespace vantor
