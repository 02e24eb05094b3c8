/*
 * Checks splitLine against a table of lines, each giving the kind it should be read as and the
 * text printed back, which drops a trailing '\r'. For field lines it also gives the separator
 * chosen, the field count and the leading trimmed fields. Empty, blank and '#'-first lines pass
 * through and are checked for kind and text alone.
 */
#include "line_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace srokoved::cli {
namespace {

struct SplitCase {
    std::string name;
    std::string line;
    LineKind kind;
    std::string text;  // the line as printed back
    char separator;
    std::size_t count;
    // Only these leading fields are compared, so FiveFieldsCounted expects a count of 5 while
    // listing three fields.
    std::vector<std::string> fields;  // the first ones kept
};

// Listings show the case's name, not a dump of its bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, FindsKindSeparatorAndTrimmedFields)
{
    const SplitCase& c = GetParam();
    const LineFields split = splitLine(c.line);
    EXPECT_EQ(split.kind, c.kind);
    EXPECT_EQ(split.text, c.text);
    // Separator, count and fields go unchecked for pass-through lines, so their values in those
    // cases never matter.
    if (c.kind == LineKind::PassThrough)
        return;
    EXPECT_EQ(split.separator, c.separator);
    EXPECT_EQ(split.count, c.count);
    // The loop runs over the expected fields, so split.fields must hold at least that many
    // entries.
    for (std::size_t i = 0; i < c.fields.size(); ++i)
        EXPECT_EQ(split.fields[i], c.fields[i]) << "field " << i;
}

// Each generated test is named after its case, so case names must stay unique and be valid
// test-name identifiers.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLine,
    testing::Values(
        SplitCase{"TwoFields", "2010-01-15;2010-03-20", LineKind::Fields, "2010-01-15;2010-03-20", ';', 2, {"2010-01-15", "2010-03-20"}},
        SplitCase{"BlanksAroundFields", "  a ;\tb ; 1,5  ", LineKind::Fields, "  a ;\tb ; 1,5  ", ';', 3, {"a", "b", "1,5"}},
        SplitCase{"TabSeparated", "a\t b \t1.5", LineKind::Fields, "a\t b \t1.5", '\t', 3, {"a", "b", "1.5"}},
        // A tab padding a ';'-separated field is a blank, not the separator.
        SplitCase{"TabPaddingIsABlank", "a\t;b", LineKind::Fields, "a\t;b", ';', 2, {"a", "b"}},
        SplitCase{"CrlfEnd", "a;b\r", LineKind::Fields, "a;b", ';', 2, {"a", "b"}},
        SplitCase{"EmptyLastField", "a;b;", LineKind::Fields, "a;b;", ';', 3, {"a", "b", ""}},
        SplitCase{"OneField", "a", LineKind::Fields, "a", ';', 1, {"a"}},
        SplitCase{"FiveFieldsCounted", "a;b;c;d;e", LineKind::Fields, "a;b;c;d;e", ';', 5, {"a", "b", "c"}},
        SplitCase{"EmptyLine", "", LineKind::PassThrough, "", ';', 0, {}},
        SplitCase{"LoneCr", "\r", LineKind::PassThrough, "", ';', 0, {}},
        SplitCase{"OnlyBlanks", " \t ", LineKind::PassThrough, " \t ", ';', 0, {}},
        SplitCase{"Comment", "# start;end\r", LineKind::PassThrough, "# start;end", ';', 0, {}},
        // Only a '#' in the first place makes a comment.
        SplitCase{"HashAfterABlankIsNoComment", " #a;b", LineKind::Fields, " #a;b", ';', 2, {"#a", "b"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

} // namespace
} // namespace srokoved::cli
