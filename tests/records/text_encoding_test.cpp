// The form a table's text comes in, and Windows-1251 both ways.

#include "text_encoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace srokoved;

// head is the first bytes of a text, and atEnd says whether they are the whole text. form gives
// the expected encoding, the flag the Bom cases set, and the line end.
struct FormCase {
    std::string name;
    std::string head;
    bool atEnd;
    TextForm form;
};

// gtest prints a parameter through a PrintTo overload, so failure messages show the case name
// instead of raw bytes.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}

class DetectForm : public testing::TestWithParam<FormCase> {};

TEST_P(DetectForm, FromTheFirstBytes)
{
    const FormCase& c = GetParam();
    EXPECT_EQ(detectTextForm(c.head, c.atEnd), c.form);
}

const std::string kIvanov1251 = "\xC8\xE2\xE0\xED\xEE\xE2";  // «Иванов»

// A character cut off at the end of head counts as UTF-8 while more follows, but as Windows-1251
// once head is the whole text. LoneCapitalYa shows that a byte followed by ';' is not taken for a
// cut character. Only the first line's ending decides LineEnd, and a CR that ends the whole text
// reads as Cr.
INSTANTIATE_TEST_SUITE_P(
    Heads, DetectForm,
    testing::Values(
        FormCase{"Ascii", "a;b\nc", true, {TextEncoding::Utf8, false, LineEnd::Lf}},
        FormCase{"Utf8CrLf", "ФИО;С\r\n", true, {TextEncoding::Utf8, false, LineEnd::CrLf}},
        FormCase{"Bom", "\xEF\xBB\xBFФИО\r\n", true, {TextEncoding::Utf8, true, LineEnd::CrLf}},
        FormCase{"BomBeforeInvalidBytes", "\xEF\xBB\xBF\xC8\xE2", true, {TextEncoding::Utf8, true, LineEnd::Lf}},
        FormCase{"Windows1251", kIvanov1251 + ";1\r\n", true, {TextEncoding::Windows1251, false, LineEnd::CrLf}},
        FormCase{"CutCharacterWhileMoreFollows", "ab\xD0", false, {TextEncoding::Utf8, false, LineEnd::Lf}},
        FormCase{"CutCharacterAtTheEnd", "ab\xD0", true, {TextEncoding::Windows1251, false, LineEnd::Lf}},
        FormCase{"LoneCapitalYaIsNotACutCharacter", "ab\xDF;", false, {TextEncoding::Windows1251, false, LineEnd::Lf}},
        FormCase{"LineEndOfTheFirstLineOnly", "a\nb\r\n", true, {TextEncoding::Utf8, false, LineEnd::Lf}},
        FormCase{"CrOnly", "a\rb\n", true, {TextEncoding::Utf8, false, LineEnd::Cr}},
        FormCase{"CrLastOfTheWholeText", "a;b\r", true, {TextEncoding::Utf8, false, LineEnd::Cr}}),
    [](const testing::TestParamInfo<FormCase>& info) { return info.param.name; });

struct Utf8Case {
    std::string name;
    std::string text;
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os)
{
    *os << c.name;
}

class Utf8Validity : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, WellFormedOnly)
{
    EXPECT_EQ(isValidUtf8(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Validity,
    testing::Values(Utf8Case{"Cyrillic", "Стаж", true}, Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                    Utf8Case{"StrayContinuation", "\x80", false}, Utf8Case{"OverlongSlash", "\xC0\xAF", false},
                    Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false}, Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false}, Utf8Case{"CutShort", "\xD0", false}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

// Every byte of the code page comes back from UTF-8 as it went in; the
// letters land where Unicode has them.
TEST(Windows1251, EveryByteSurvivesTheRoundTrip)
{
    // Every byte value from 0 to 255, in order.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string utf8 = windows1251ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    // The round trip only holds if each byte maps to its own UTF-8 sequence and back.
    EXPECT_EQ(utf8ToWindows1251(utf8), all);

    EXPECT_EQ(windows1251ToUtf8(kIvanov1251), "Иванов");
    EXPECT_EQ(windows1251ToUtf8("\xA8\xB8\xB9\xAB\xBB\x97"), "Ёё№«»—");
}

TEST(Windows1251, WhatTheCodePageLacksBecomesAQuestionMark)
{
    // The literal is split because a hex escape goes on through following hex digits: "\xEB02"
    // would be one escape.
    EXPECT_EQ(utf8ToWindows1251("Итого: 01л02м15д"), "\xC8\xF2\xEE\xE3\xEE: 01\xEB" "02\xEC" "15\xE4");
    // Each character the code page lacks becomes one '?', and so does the final byte. The split
    // before "b" is needed because b is a hex digit.
    EXPECT_EQ(utf8ToWindows1251("a€b😀c\xFF"), "a\x88" "b?c?");
    // One '?' for each character, not for each of its bytes.
    EXPECT_EQ(utf8ToWindows1251("日本"), "??");
}

} // namespace
