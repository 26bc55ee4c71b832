/*
 * Reads fields of server JSON without throwing over a missing key or a wrong type: field does the
 * lookup, and the typed readers turn its null into 0 or an empty text.
 */
#include "editor/JsonFields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>

namespace vantor {

const nlohmann::json& field(const nlohmann::json& object, const char* key) {
    // Static, so that the returned reference stays valid after the call.
    static const nlohmann::json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

int intField(const nlohmann::json& object, const char* key) {
    const auto& value = field(object, key);
    const auto fits = [](auto number) { return std::in_range<int>(number) ? static_cast<int>(number) : 0; };
    // Comes first because is_number_integer also holds for unsigned values, and
    // 18446744073709551615 read as signed would become -1.
    if (value.is_number_unsigned()) return fits(value.get<std::uint64_t>());
    return value.is_number_integer() ? fits(value.get<std::int64_t>()) : 0;
}

std::string textField(const nlohmann::json& object, const char* key) {
    const auto& value = field(object, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

}  // namespace vantor
