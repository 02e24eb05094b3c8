/*
 * Checks quoteForReport against a table of texts. Readable UTF-8 passes through inside «». Control
 * characters, DEL, C1 controls and each byte of malformed, overlong, surrogate or out-of-range
 * sequences become uppercase \xHH escapes. Text past sixty characters is cut with an ellipsis.
 * Each QuoteCase runs as one parameterised test named after its name field.
 */
#include "report_quote.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace srokoved::cli {
namespace {

// The name becomes the gtest test name through the generator lambda, so it must be unique and use
// only letters, digits and underscores.
struct QuoteCase {
    std::string name;
    std::string text;
    std::string quoted;
};

// Test names in listings by the case name, not a dump of its bytes.
void PrintTo(const QuoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuoteForReport : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteForReport, KeepsReadableTextAndEscapesTheRest)
{
    EXPECT_EQ(quoteForReport(GetParam().text), GetParam().quoted);
}

using namespace std::string_literals;

// The Nul case needs the s suffix so the zero byte stays in the string, and the cut-off cases show
// that an escape counts as one of the sixty characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuoteForReport,
    testing::Values(
        QuoteCase{"Empty", "", "«»"},
        QuoteCase{"Ascii", "19.06.2010", "«19.06.2010»"},
        QuoteCase{"CyrillicAndSymbols", "аа.01.2010 €𝄞", "«аа.01.2010 €𝄞»"},
        QuoteCase{"Nul", "2010\0-01"s, "«2010\\x00-01»"},
        QuoteCase{"TabAndEscape", "\t\x1b[31m", "«\\x09\\x1B[31m»"},
        QuoteCase{"Delete", "a\x7f", "«a\\x7F»"},
        QuoteCase{"C1Control", "a\xc2\x9b" "1m", "«a\\xC2\\x9B1m»"},
        QuoteCase{"NoBreakSpaceIsNoControl", "1\xc2\xa0" "5", "«1\xc2\xa0" "5»"},
        QuoteCase{"StrayBytes", "\xff\xfe", "«\\xFF\\xFE»"},
        QuoteCase{"StrayContinuation", "\x80" "a", "«\\x80a»"},
        QuoteCase{"CutShortAtTheEnd", "a\xd0", "«a\\xD0»"},
        QuoteCase{"CutShortBeforeAscii", "\xe2\x82" "1", "«\\xE2\\x821»"},
        QuoteCase{"Overlong", "\xc0\xaf\xe0\x80\xaf", "«\\xC0\\xAF\\xE0\\x80\\xAF»"},
        QuoteCase{"Surrogate", "\xed\xa0\x80", "«\\xED\\xA0\\x80»"},
        QuoteCase{"BeyondUnicode", "\xf4\x90\x80\x80", "«\\xF4\\x90\\x80\\x80»"},
        QuoteCase{"CutAfterSixtyCharacters", std::string(59, 'x') + "яz tail", "«" + std::string(59, 'x') + "я…»"},
        QuoteCase{"EscapeCountsAsOneCharacter", std::string(59, 'x') + "\x01\x02", "«" + std::string(59, 'x') + "\\x01…»"},
        QuoteCase{"SixtyExactlyIsWhole", std::string(60, 'x'), "«" + std::string(60, 'x') + "»"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return info.param.name; });

} // namespace
} // namespace srokoved::cli
