#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace vantor {

/// A value in a template: a switch, a number, a text, or a list of numbers or of texts.
struct Property {
    enum class Kind { Switch, Number, Text, Numbers, Texts };

    std::string key;
    Kind kind{};
    std::vector<double> numbers;
    std::vector<std::string> texts;
    /// The file that gave the value.
    std::string file;
};

/// A node as its file describes it, with the templates that it refers to merged in.
struct Blueprint {
    struct Component {
        std::string type;
        std::string file;
        std::vector<Property> properties;
    };

    std::string name;
    std::string file;
    /// The node's own: its position and the like.
    std::vector<Property> properties;
    std::vector<Component> components;
    std::vector<Blueprint> children;
};

/// Reads each template file once.
class Blueprints {
public:
    explicit Blueprints(const Resources& resources) : resources_(resources) {}

    /// Null when there is no such file; a malformed one is a `ResourceError`.
    const Blueprint* find(std::string_view path);

private:
    const Resources& resources_;
    /// Empty while the file is being read.
    std::map<std::string, std::optional<Blueprint>, std::less<>> read_;
};

}  // namespace vantor
