#include "date_field_format.h"

#include <gtest/gtest.h>

namespace srokoved {
namespace {

constexpr auto DMY = DateOrder::DayMonthYear;
constexpr auto MDY = DateOrder::MonthDayYear;
constexpr auto YMD = DateOrder::YearMonthDay;

TEST(DateFieldFormat, FromShortDatePattern)
{
    const struct {
        const char* pattern;
        DateOrder order;
        const char* separator;
    } cases[] = {
        // Patterns as locales give them.
        {"dd.MM.yyyy", DMY, "."},
        {"M/d/yy", MDY, "/"},
        {"dd.MM.yy", DMY, "."},
        {"yyyy/MM/dd", YMD, "/"},
        {"y-MM-dd", YMD, "-"},
        {"yy. M. d.", YMD, "."},
        {"d.MM.yy 'г'.", DMY, "."},
        // No punctuation after the first field: the dot.
        {"d MMM yyyy", DMY, "."},
        {"d 'de' MMMM 'de' y", DMY, "."},
        {"", DMY, "."},
        {"EEEE", DMY, "."},
        // Either case counts, and the first field letter decides.
        {"DD-MM-YYYY", DMY, "-"},
        {"MM/DD/YYYY", MDY, "/"},
        {"YYYY.mm.dd", YMD, "."},
        // Characters before the first field letter are no separator.
        {"[dd/MM/yyyy]", DMY, "/"},
        // Quoted literals neither give the order nor the separator; a doubled
        // quote is an escaped one and does not end the literal.
        {"'year' M/d/yy", MDY, "/"},
        {"'It''s' yyyy.MM.dd", YMD, "."},
        {"dd' / 'MM-yyyy", DMY, "-"},
        {"''dd-MM-yyyy", DMY, "-"},
        // Letters, digits, blanks and direction marks are skipped.
        {"d MMMM yyyy г/", DMY, "/"},
        {"y年M月d日", YMD, "."},
        {"dd2MM:yyyy", DMY, ":"},
        {"d\u200F/M\u200F/yyyy", DMY, "/"},
        {"dd\u00A0MM\u202Fyyyy", DMY, "."},
        // A separator of more than one byte is kept whole.
        {"dd\u00B7MM\u00B7yyyy", DMY, "\u00B7"},
        {"yyyy\uFF0FMM\uFF0Fdd", YMD, "\uFF0F"},
        {"M\U0001F4C5d\U0001F4C5y", MDY, "\U0001F4C5"},
        // Malformed UTF-8 never becomes the separator: a stray byte, a cut
        // sequence, overlong forms of "/" and an encoded surrogate are skipped.
        {"dd\xFF-MM-yyyy", DMY, "-"},
        {"dd\xE2\x80-MM-yyyy", DMY, "-"},
        {"dd\xC0\xAF-MM-yyyy", DMY, "-"},
        {"dd\xE0\x80\xAF-MM-yyyy", DMY, "-"},
        {"dd\xED\xA0\x80-MM-yyyy", DMY, "-"},
        {"dd\xE2\x80", DMY, "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const DateFieldFormat format = dateFieldFormatFromPattern(c.pattern);
        EXPECT_EQ(format.order, c.order);
        EXPECT_EQ(format.separator, c.separator);
    }
}

TEST(DateFieldFormat, Mask)
{
    const struct {
        DateFieldFormat format;
        const char* mask;
    } cases[] = {
        {{DMY, "."}, "99.99.9999"},
        {{MDY, "/"}, "99/99/9999"},
        {{YMD, "-"}, "9999-99-99"},
        {{YMD, "\u00B7"}, "9999\u00B799\u00B799"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateFieldMask(c.format), c.mask);
}

} // namespace
} // namespace srokoved
