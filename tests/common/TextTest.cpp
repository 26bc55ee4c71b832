/*
 * Covers the text helpers for numbers, UTF-8 and letters. Numbers are taken whole or not at all,
 * and broken UTF-8 never fails but is replaced byte by byte. The count of characters follows the
 * same rule, so cutting and decoding agree on damaged text.
 */
#include <gmock/gmock.h>

#include "common/Text.h"

namespace vantor {
namespace {

TEST(Text, NumbersAreWholeAndInRangeOrNothing) {
    EXPECT_EQ(parseInt(" \t+12\r"), 12);
    // Written as a difference because 2147483648 does not fit an int, so its negative would have a
    // wider type.
    EXPECT_EQ(parseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(parseFloat("-1.5e2"), -150.0F);
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1x", "0x10", "1.0", "2147483648"}) {
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_EQ(parseFloat(text), std::nullopt) << text;
}

TEST(Text, Utf8SurvivesARoundTripAndBadBytesAreReplacedOneByOne) {
    EXPECT_EQ(decodeUtf8("aé한😀"), U"aé한😀");
    EXPECT_EQ(encodeUtf8(U"aé한😀"), "aé한😀");
    // In order: a lone continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a
    // sequence cut short and a byte that UTF-8 never uses. Each byte gives one U+FFFD, so the cut
    // "\xE2\x82" gives two.
    for (const std::string bad :
         {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"}) {
        EXPECT_EQ(decodeUtf8(bad + "a"), std::u32string(bad.size(), U'\uFFFD') + U"a");
        // The same bytes at the very end of the text, where no further byte can be looked at.
        EXPECT_EQ(decodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
    }
}

TEST(Text, TheFirstCharactersEndWhereACharacterBegins) {
    const struct {
        std::string_view text;
        std::size_t count;
        std::string_view start;
    } cases[] = {
        {"aé한😀b", 4, "aé한😀"},
        {"aé한😀b", 2, "aé"},
        {"aé", 9, "aé"},
        {"abc", 0, ""},
        // A bad byte counts as one character, as it is replaced by one.
        {"\x80\x80\x80", 2, "\x80\x80"},
        {"\xE2\x82한", 2, "\xE2\x82"},
    };
    // The characters of "aé한😀b" take 1, 2, 3, 4 and 1 bytes, so two characters end after byte 3. A
    // count beyond the end gives the whole text.
    for (const auto& [text, count, start] : cases) EXPECT_EQ(firstCharacters(text, count), start) << text;
}

TEST(Text, LettersAndCaseCoverEveryScript) {
    // Hindi and Thai bring combining vowel signs and tone marks, which have to count as letters
    // too, or words would break in the middle.
    for (const char32_t c : std::u32string(U"aZ7ßЖ한漢あーहिन्दी५น้ำ"))
        EXPECT_TRUE(isLetterOrDigit(c)) << int(c);
    for (const char32_t c : std::u32string(U" _/%<\n。😀\u202E\uFFFD"))
        EXPECT_FALSE(isLetterOrDigit(c)) << int(c);
    EXPECT_EQ(toLower("ÄbЖ한"), "äbж한");
}

}  // namespace
}  // namespace vantor
