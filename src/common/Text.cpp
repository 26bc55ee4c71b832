/*
 * Splits and trims text, parses numbers, and decodes, encodes and classifies UTF-8. Decoding rests
 * on firstCharacter, which accepts or refuses the sequence at the front of a text. decodeUtf8 and
 * firstCharacters step over its result by the same rule, one byte for a refused one, so their
 * counts agree.
 */
#include "common/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace vantor {
namespace {

constexpr char32_t replacementCharacter = U'\uFFFD';

/// The C library's Unicode tables, whatever locale the user has.
locale_t unicode() {
    // Made once, on first use, and kept until the program ends. Where "C.UTF-8" is not installed,
    // the plain "C" locale stands in.
    static const locale_t locale = [] {
        const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

// Maps one character to one character, so "ß" cannot become "SS".
std::string changeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters) character = change(character, unicode());
    return encodeUtf8(characters);
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Reading must reach the end, which refuses "12a". The last test refuses "inf" and "nan",
    // which from_chars accepts for floating-point types.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::size_t encodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// The character that the text starts with, unless it is cut short, overlong, a surrogate or beyond Unicode.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the sequence's length: none for ASCII, three for 0xE2. A single
    // one marks a continuation byte, which cannot start a character. The text must not be empty
    // here.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    // Keeps the lead byte's payload: for length 3 the mask is 0x0F. Each further byte adds six
    // bits.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // The length test catches overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    if (encodedLength(character) != length || isSurrogate || character > 0x10FFFF) return std::nullopt;
    return character;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // In a text of nothing but white space the search gives npos, so min removes the whole text;
    // below, npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Replacements are not searched again: "aaa" with
    // "aa" replaced by "a" gives "aa".
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return changeCase(text, towlower_l);
}

std::string toUpper(std::string_view text) {
    return changeCase(text, towupper_l);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(replacementCharacter);
        // Overlong forms are refused, so the encoded length is exactly what was read.
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        const auto character = firstCharacter(text.substr(end));
        end += character ? encodedLength(*character) : 1;
    }
    return text.substr(0, end);
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::size_t following = encodedLength(character) - 1;
        // U+20AC has two following bytes: 0xFF80 >> 2 ends in 0xE0, and with the top bits 0x2 the
        // lead is 0xE2, followed by 0x82 and 0xAC. ASCII needs the separate case, as an unshifted
        // mark would set its high bit.
        const unsigned lengthMark = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(lengthMark | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

bool isLetterOrDigit(char32_t character) {
    // In a locale without the class "combining", wctype_l gives 0 and the second test is false.
    return iswalnum_l(character, unicode()) ||
           iswctype_l(character, wctype_l("combining", unicode()), unicode());
}

}  // namespace vantor
