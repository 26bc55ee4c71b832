#include "editor/JsonFields.h"

#include <nlohmann/json.hpp>

#include "common/Text.h"

namespace vantor {

const nlohmann::json& field(const nlohmann::json& object, const char* key) {
    static const nlohmann::json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

int intField(const nlohmann::json& object, const char* key) {
    return parseInt(textField(object, key)).value_or(0);
}

std::string textField(const nlohmann::json& object, const char* key) {
    const auto& value = field(object, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

}  // namespace vantor
