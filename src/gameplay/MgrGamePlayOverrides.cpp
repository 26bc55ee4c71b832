/*
 * Applies the texts of three tables over the game's localization, configuration and shop values.
 * Each apply method gives readSettings a callback; readSettings cuts the text into lines, splits
 * each at "=" and passes on the key and value, and the callback converts and stores them. Unknown
 * configuration keys throw a ResourceError, as do lines without "=" and unsuitable numbers, while
 * unknown localization and shop keys are passed over. Values are stored line by line, so those
 * above a faulty line are already in place when the error is thrown.
 */
#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Engine.h"
#include "gameplay/MgrGamePlay.h"
#include "services/ShopTables.h"
#include "shell/GameDebug.h"
#include "shell/OverrideTable.h"
#include "shell/RootData.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Both ends are allowed values.
struct Limits {
    double lowest;
    double highest;
};

/// What the game divides by, counts up to or makes shapes of.
constexpr std::pair<std::string_view, Limits> narrowLimits[] = {
    {"ballSize", {1, 480}},         {"screenCellSize", {24, 240}}, {"screenCellCountX", {1, 200}},
    {"screenCellCountY", {1, 200}}, {"timeScale", {0.01, 100}},
};
/// Far beyond any use, and small enough that sums and products stay finite.
constexpr Limits wideLimits{-1e6, 1e6};

// "ballSize" yields 1 to 480; a name that is not in the table gets the wide limits.
Limits limitsOf(std::string_view field) {
    for (const auto& [name, limits] : narrowLimits) {
        if (name == field) return limits;
    }
    return wideLimits;
}

template <class Number>
Number required(std::optional<Number> number, std::string_view text) {
    if (!number) throw ResourceError(fmt::format("\"{}\" is not a suitable number", text));
    return *number;
}

/// A pack holds at least one item and costs at least one coin; anything less would pay the player for it.
template <class Number>
Number atLeastOne(std::optional<Number> number, std::string_view text) {
    // The check for a missing number comes first, so the optional is known to hold a value by the
    // time it is returned.
    if (required(number, text) < 1) throw ResourceError(fmt::format("\"{}\" is below 1", text));
    return *number;
}

/// Stores a text in a field of any type.
struct FieldWriter {
    std::string_view text;
    Limits limits;

    template <class Number>
    Number limited(std::optional<Number> number) const {
        // Out-of-range numbers are pulled to the nearest limit instead of being refused:
        // "screenCellCountX=500" stores 200, and "timeScale=0" stores 0.01. Clamping as a double
        // before the cast also keeps an int field within what it can hold.
        return static_cast<Number>(std::clamp<double>(required(number, text), limits.lowest, limits.highest));
    }
    // A key that findField knows but that has no field behind it is accepted and changes nothing.
    void operator()(std::monostate) const {}
    void operator()(int* field) const { *field = limited(parseInt(text)); }
    void operator()(float* field) const { *field = limited(parseFloat(text)); }
    void operator()(Seconds* field) const { *field = Seconds(limited(parseDouble(text))); }
    // The limits do not apply to text, which is copied because the view ends with the table's
    // text.
    void operator()(std::string* field) const { *field = text; }
};

using SettingReader = std::function<void(std::string_view key, std::string_view value)>;

void readSettings(Engine& engine, std::string_view fileName, const SettingReader& read) {
    readOverrideTable(engine, fileName, [&](std::string_view text) {
        // Left in place, the mark would become part of the first key, which would then match no
        // setting.
        if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
        const std::string lines = replaceAll(text, "\r\n", "\n");
        // The pieces are views into `lines`, which must outlive the loop. Only empty lines at the
        // end are dropped; one between settings has no "=" and throws.
        std::vector<std::string_view> settings = split(lines, '\n');
        while (!settings.empty() && settings.back().empty()) settings.pop_back();
        for (const std::string_view line : settings) {
            // Whatever follows the first tab is a remark: "timeScale=2", a tab and "slow" reads as
            // "timeScale" and "2". Without a tab, find returns npos and the whole line is taken.
            // Only the first two pieces count, so "a=b=c" gives "b".
            const auto pieces = split(line.substr(0, line.find('\t')), '=');
            if (pieces.size() < 2) throw ResourceError(fmt::format("the line \"{}\" has no \"=\"", line));
            read(pieces[0], pieces[1]);
        }
    });
}

}  // namespace

void MgrGamePlay::applyLocalization() {
    rootData().logStr += "<0>";
    GameDebug& debug = GameDebug::instance(engine());
    readSettings(engine(), "localization.txt", [&](std::string_view key, std::string_view value) {
        if (key == "language") {
            userData().mLanguage = debug.DEFAULT_LANGUAGE = value;
            debug.overridesLanguage = true;
            rootData().logStr += fmt::format("[0:{}]", value);
        } else if (key == "locale") {
            userData().mLocale = debug.DEFAULT_LOCALE = value;
            debug.overridesLocale = true;
        } else if (key == "nickname") {
            debug.nickname = value;
        }
    });
}

void MgrGamePlay::applyConfigData() {
    readSettings(engine(), "config.txt", [&](std::string_view key, std::string_view value) {
        const auto field = findField(key);
        if (!field) throw ResourceError(fmt::format("there is no setting \"{}\"", key));
        // The type of pointer in the variant picks the overload of FieldWriter, and thereby how
        // the text is parsed.
        std::visit(FieldWriter{value, limitsOf(key)}, *field);
    });
}

void MgrGamePlay::applyShopProductData() {
    SHOP_PRODUCT& product = engine().get<SHOP_PRODUCT>();
    readSettings(engine(), "shopProduct.txt", [&](std::string_view key, std::string_view value) {
        // The number at the end of the key is the index into the product arrays, so
        // "item_price_1=500" sets the second price.
        for (const int item : {0, 1}) {
            if (key == fmt::format("item_count_{}", item)) {
                product.PRODUCT_AMOUNT_ITEM[item] = atLeastOne(parseInt(value), value);
            } else if (key == fmt::format("item_price_{}", item)) {
                product.PRODUCT_PRICE_ITEM[item] = atLeastOne(parseInt64(value), value);
            }
        }
    });
}

}  // namespace vantor
