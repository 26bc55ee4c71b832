/*
 * Turns what a template says about one node or component into typed fields. Each overload of
 * `read` reaches `take`, directly or through the text and list overloads, and `take` finds the
 * entry, checks its kind and marks it as read. An absent key leaves the field with the default it
 * had. `failOnUnread` relies on those marks, so it has to come after the last read. Problems found
 * here end in `fail`, which throws.
 */
#include "engine/Properties.h"

#include <charconv>

#include "engine/Blueprint.h"

namespace vantor {

using enum Property::Kind;

// Only references are kept, so the list and the node must outlive this object. `wasRead_` holds
// one mark for each value, at the same index.
Properties::Properties(const std::vector<Property>& values, Node& node)
    : values_(values), node_(node), wasRead_(values.size()) {}

template <class... Kind>
const Property* Properties::take(std::string_view key, const char* form, Kind... kinds) const {
    const auto found = std::ranges::find(values_, key, &Property::key);
    if (found == values_.end()) return nullptr;
    // True only when the kind differs from all of the allowed ones, so a list of kinds means "any
    // of these".
    if (((found->kind != kinds) && ...)) fail(key, std::string("must be ") + form);
    // Only the first entry with the key is marked; a second one with the same key would be
    // reported by `failOnUnread`.
    wasRead_[static_cast<std::size_t>(found - values_.begin())] = true;
    return &*found;
}

bool Properties::read(std::string_view key, bool& field) const {
    const Property* value = take(key, "true or false", Switch);
    if (value) field = value->numbers[0] != 0;
    return value;
}

bool Properties::read(std::string_view key, int& field) const {
    const Property* value = take(key, "a number", Number);
    if (value) field = toInt(value->numbers[0]);
    return value;
}

bool Properties::read(std::string_view key, float& field) const {
    const Property* value = take(key, "a number", Number);
    if (value) field = static_cast<float>(value->numbers[0]);
    return value;
}

bool Properties::read(std::string_view key, Seconds& field) const {
    const Property* value = take(key, "a number of seconds", Number);
    if (value) field = Seconds(value->numbers[0]);
    return value;
}

bool Properties::read(std::string_view key, std::string& field) const {
    const Property* value = take(key, "a text", Text);
    if (value) field = value->texts[0];
    return value;
}

bool Properties::read(std::string_view key, Vec2& field) const {
    std::vector<float> numbers;
    if (!read(key, numbers)) return false;
    if (numbers.size() > 2) fail(key, "must be [x, y] or one number");
    // A single number is both front and back: 2 gives {2, 2}, while [3, 4] gives {3, 4}.
    field = {numbers.front(), numbers.back()};
    return true;
}

bool Properties::read(std::string_view key, Color& field) const {
    std::string text;
    if (!read(key, text)) return false;
    field = toColor(key, text);
    return true;
}

bool Properties::read(std::string_view key, std::vector<float>& field) const {
    // A lone number arrives as a list of one, so a field such as a curve accepts both forms.
    const Property* value = take(key, "a number or a list of numbers", Number, Numbers);
    if (value) field.assign(value->numbers.begin(), value->numbers.end());
    return value;
}

bool Properties::read(std::string_view key, std::vector<std::string>& field) const {
    const Property* value = take(key, "a text or a list of texts", Text, Texts);
    if (value) field = value->texts;
    return value;
}

bool Properties::read(std::string_view key, std::vector<Color>& field) const {
    std::vector<std::string> texts;
    if (!read(key, texts)) return false;
    // The defaults are dropped only once the key is known to be there; the given colours replace
    // them rather than add to them.
    field.clear();
    for (const std::string& text : texts) field.push_back(toColor(key, text));
    return true;
}

bool Properties::read(std::string_view key, Handler& field) const {
    std::string name;
    if (!read(key, name)) return false;
    // Starts at the node itself and climbs to the root. The first component that knows the name
    // wins, so a nearer handler hides one of the same name further up.
    for (const Node* holder = &node_; holder; holder = holder->parent()) {
        for (const auto& component : holder->components()) {
            const Handler* handler = component->findHandler(name);
            if (!handler) continue;
            // The field may be called long after loading, so it holds a `Ref` to the owner and its
            // own copy of the handler. Once the owner is destroyed, or while its node is inactive,
            // the message is dropped silently.
            field = [owner = Ref(component.get()), handler = *handler](const Message& message) {
                if (owner && owner->node().isActive()) handler(message);
            };
            return true;
        }
    }
    fail(key, "names the unknown handler \"" + name + "\"");
}

bool Properties::read(std::string_view key, Node*& field) const {
    std::string path;
    if (!read(key, path)) return false;
    field = node_.find(path);
    if (!field) fail(key, "names the unknown node \"" + path + "\"");
    return true;
}

void Properties::fail(std::string_view key, const std::string& problem) const {
    // A key that is absent has no entry to name a file, so the node's own source stands in for it.
    const auto found = std::ranges::find(values_, key, &Property::key);
    const std::string& file = found == values_.end() ? node_.source() : found->file;
    throw ResourceError(file + ": \"" + std::string(key) + "\" of " + node_.path() + " " + problem);
}

void Properties::failOnUnread() const {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!wasRead_[i]) fail(values_[i].key, "is an unknown property");
    }
}

Color Properties::toColor(std::string_view key, const std::string& text) const {
    const std::string digits = text.size() == 7 ? text + "ff" : text;
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // Nine characters mean exactly eight hex digits after the "#", which always fit in 32 bits.
    // Parsing that stops before the end has met a character that is no hex digit.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        fail(key, "must be #rrggbb or #rrggbbaa");
    }
    // "#ff8000" becomes "#ff8000ff", so a shift of 16 picks 0x80, and 128 / 255 gives a green of
    // about 0.502.
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace vantor
