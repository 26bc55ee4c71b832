/*
 * Makes a flag sprite out of a two-letter country code by drawing a pair of Unicode regional
 * indicators as one glyph.
 */
#include "services/CountryFlags.h"

#include <algorithm>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/draw/Sprites.h"

namespace vantor {
namespace {

constexpr Vec2 flagSize{48, 34};
/// A font draws a country's code as its flag when it is spelled in the letters that begin here.
constexpr char32_t regionalIndicatorA = 0x1F1E6;

// The pieces are joined into one string, so each line but the last ends in a space. Without it
// "bs" and "bt" would become "bsbt", and neither would be found.
constexpr std::string_view countries =
    "ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo bq br bs "
    "bt bv bw by bz ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj dk dm do dz ec ee "
    "eg eh er es et fi fj fk fm fo fr ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm "
    "hn hr ht hu id ie il im in io iq ir is it je jm jo jp ke kg kh ki km kn kp kr kw ky kz la lb lc "
    "li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm mn mo mp mq mr ms mt mu mv mw mx my mz na "
    "nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw "
    "sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf tg th tj tk tl tm tn to "
    "tr tt tv tw tz ua ug um us uy uz va vc ve vg vi vn vu wf ws xk ye yt za zm zw";

}  // namespace

std::string flagSprite(Engine& engine, std::string_view country) {
    const std::string code = toLower(country);
    // Compares whole entries, so a part of the list such as "d a" is not taken for a code.
    if (std::ranges::count(split(countries, ' '), code) == 0) return "flag_none";

    std::u32string glyph;
    // For "kr", 'k' is 10 letters after 'a' and gives U+1F1F0, and 'r' is 17 after it and gives
    // U+1F1F7.
    for (const char letter : code) glyph += static_cast<char32_t>(regionalIndicatorA + (letter - 'a'));
    std::string name = "flag_" + code;
    engine.get<Sprites>().addGlyph(name, encodeUtf8(glyph), flagSize);
    return name;
}

}  // namespace vantor
