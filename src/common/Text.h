#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 throughout, and nothing here depends on the user's locale.
namespace vantor {

/// The pieces between the separators, empty ones too, so there is always at least one. They point into
/// `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Letters of any script change case; invalid bytes become U+FFFD.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Decimal, with an optional sign and white space around it. Anything else, or a value out of range, gives
/// none.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// As `parseInt`, with a fraction and an exponent. The result is finite.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The start of the text up to `count` characters, as `decodeUtf8` counts them; it never cuts into one.
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string encodeUtf8(std::u32string_view characters);

/// True for letters and digits of any script, and for the combining marks without which Hindi or Thai cannot
/// be written.
bool isLetterOrDigit(char32_t character);

}  // namespace vantor
