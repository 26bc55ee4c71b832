#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace vantor {

struct Property;

/// What a template says about one component. Each `read` leaves its field alone and returns false when the
/// key is absent. A value of the wrong form, and a key that nobody reads, are errors that name the file.
class Properties {
public:
    Properties(const std::vector<Property>& values, Node& node);

    bool read(std::string_view key, bool& field) const;
    bool read(std::string_view key, int& field) const;
    bool read(std::string_view key, float& field) const;
    bool read(std::string_view key, Seconds& field) const;
    bool read(std::string_view key, std::string& field) const;
    /// `[x, y]`, or one number for both.
    bool read(std::string_view key, Vec2& field) const;
    /// "#rrggbb" or "#rrggbbaa".
    bool read(std::string_view key, Color& field) const;
    bool read(std::string_view key, std::vector<float>& field) const;
    bool read(std::string_view key, std::vector<std::string>& field) const;
    bool read(std::string_view key, std::vector<Color>& field) const;
    /// The name of a handler that a component of this node, or the nearest one above it, offers.
    bool read(std::string_view key, Handler& field) const;
    /// A path from this node, such as "box/title" or "../list".
    bool read(std::string_view key, Node*& field) const;

    /// The path to the node that carries the component.
    template <std::derived_from<Component> T>
    bool read(std::string_view key, T*& field) const {
        Node* holder = nullptr;
        if (!read(key, holder)) return false;
        field = holder->get<T>();
        if (!field) fail(key, "names a node without a " + className(typeid(T)));
        return true;
    }

    /// One of a few words: `read("align", align_, {{"left", Align::Left}, {"right", Align::Right}})`.
    template <class T>
    bool read(std::string_view key, T& field,
              std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
        std::string word;
        if (!read(key, word)) return false;
        for (const auto& [name, value] : choices) {
            if (name != word) continue;
            field = value;
            return true;
        }
        fail(key, "cannot be \"" + word + "\"");
    }

    /// Throws a `ResourceError` with the file, the node, the key and the problem.
    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;
    void failOnUnread() const;

private:
    /// The property if it is there, which then must be of one of these kinds.
    template <class... Kind>
    const Property* take(std::string_view key, const char* form, Kind... kinds) const;
    Color toColor(std::string_view key, const std::string& text) const;

    const std::vector<Property>& values_;
    Node& node_;
    mutable std::vector<bool> wasRead_;
};

}  // namespace vantor
