/*
 * Checks that decodeUtf8Front reads one well-formed UTF-8 character from the front of a byte
 * string, and otherwise reports a single invalid byte with value 0. It also checks that utf8Length
 * counts each character once and each malformed byte as one.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace srokoved {
namespace {

TEST(Utf8, DecodesWellFormedCharactersAndRefusesTheRestByteByByte)
{
    // The rejected forms are stray continuations, overlong encodings, surrogates, values above
    // U+10FFFF, lead bytes above F4 and truncated sequences. Each reports length 1 so a caller
    // steps past just one byte. "\xD0" "a" is split into two literals because a hex escape would
    // otherwise swallow the 'a'.
    const struct {
        std::string_view bytes;
        char32_t value;
        std::size_t length;
        bool valid;
    } cases[] = {
        {"a", U'a', 1, true},
        {"\x7F", 0x7F, 1, true},
        {"\xC2\x80", 0x80, 2, true},
        {"д", U'д', 2, true},
        {"\xE0\xA0\x80", 0x800, 3, true},
        {"€", U'€', 3, true},
        {"\xF0\x90\x80\x80", 0x10000, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\x80", 0, 1, false},              // stray continuation
        {"\xC0\xAF", 0, 1, false},          // overlong '/'
        {"\xC1\xBF", 0, 1, false},          // overlong
        {"\xE0\x9F\xBF", 0, 1, false},      // overlong three-byte form
        {"\xED\xA0\x80", 0, 1, false},      // surrogate
        {"\xF4\x90\x80\x80", 0, 1, false},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 0, 1, false},
        {"\xD0", 0, 1, false},              // cut short
        {"\xE2\x82", 0, 1, false},
        {"\xD0" "a", 0, 1, false},          // continuation missing
    };
    for (const auto& c : cases) {
        const Utf8Character decoded = decodeUtf8Front(c.bytes);
        EXPECT_EQ(decoded.valid, c.valid) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.value, c.value) << testing::PrintToString(c.bytes);
        EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, CountsCharactersAndEachMalformedByte)
{
    EXPECT_EQ(utf8Length(""), 0u);
    EXPECT_EQ(utf8Length("19.06.2010"), 10u);
    // Each CJK character is three bytes but counts as one, giving 10 like the ASCII date.
    EXPECT_EQ(utf8Length("19年06月2010"), 10u);
    // Both bytes of the cut-short sequence count on their own, and the '1' adds one more: 3.
    EXPECT_EQ(utf8Length("\xE2\x82" "1"), 3u);
}

} // namespace
} // namespace srokoved
