#include "date_field.h"
#include "two_digit_year.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace srokoved {

void PrintTo(const CivilDate& date, std::ostream* out)
{
    *out << date.year << '-' << date.month << '-' << date.day;
}

namespace {

constexpr auto DMY = DateOrder::DayMonthYear;
constexpr auto MDY = DateOrder::MonthDayYear;
constexpr auto YMD = DateOrder::YearMonthDay;

const DateFieldFormat kDotted{DMY, "."};
constexpr int kThisYear = 2025;

TEST(TwoDigitYear, MovesIntoTheHundredYearsFromSixtyYearsBack)
{
    const struct {
        int year;
        int currentYear;
        int expected;
    } cases[] = {
        {10, 2025, 2010}, {65, 2025, 1965}, {64, 2025, 2064}, {70, 2025, 1970},
        {0, 2025, 2000},  {1, 2025, 2001},  {99, 2025, 1999},
        // The window starts exactly on a hundred: its first year stays.
        {0, 2060, 2000},  {99, 2060, 2099}, {0, 2061, 2100}, {1, 2061, 2001},
        // 19.06.10 reads as 2010 exactly while the current year is 1971..2070.
        {10, 1970, 1910}, {10, 1971, 2010}, {10, 2070, 2010}, {10, 2071, 2110},
        {40, 2000, 1940}, {39, 2000, 2039},
        // A clock before year 60 puts the window below zero.
        {10, 30, 10},     {99, 30, -1},
        // Years of three or more digits are left alone.
        {100, 2025, 100}, {2010, 2025, 2010}, {9999, 2025, 9999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandTwoDigitYear(c.year, c.currentYear), c.expected)
            << c.year << " in " << c.currentYear;
}

struct ReadCase {
    const char* text;
    std::optional<CivilDate> expected;
};

void expectReads(const DateFieldFormat& format, std::initializer_list<ReadCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(readDateField(c.text, format, kThisYear), c.expected) << '"' << c.text << '"';
}

constexpr std::nullopt_t unreadable = std::nullopt;

TEST(DateField, ReadsDayFirst)
{
    expectReads(kDotted, {
        {"19.06.2010", CivilDate{2010, 6, 19}},
        // Blanks anywhere in a part are dropped.
        {" 1. 6.2010", CivilDate{2010, 6, 1}},
        {"1 .6 .2010", CivilDate{2010, 6, 1}},
        {"19.06.  10", CivilDate{2010, 6, 19}},
        {"19.06.10  ", CivilDate{2010, 6, 19}},
        {"19.06. 1 0", CivilDate{2010, 6, 19}},
        // A year below 100 moves into the window however it was typed.
        {"19.06.0070", CivilDate{1970, 6, 19}},
        {"19.06.   0", CivilDate{2000, 6, 19}},
        {"01.01.0001", CivilDate{2001, 1, 1}},
        {"29.02.2000", CivilDate{2000, 2, 29}},
        {"31.12.9999", CivilDate{9999, 12, 31}},
        {"01.01.0100", CivilDate{100, 1, 1}},
        // A part with no digit.
        {"19.06.    ", unreadable},
        {"  .06.2010", unreadable},
        {"19.  .2010", unreadable},
        {"  .  .    ", unreadable},
        // Parts that are no date.
        {"00.06.2010", unreadable},
        {"19.00.2010", unreadable},
        {"19.13.2010", unreadable},
        {"31.02.2010", unreadable},
        {"29.02.1900", unreadable},
        {"31.04.2010", unreadable},
    });
}

TEST(DateField, ReadsMonthFirstAndYearFirst)
{
    expectReads({MDY, "/"}, {
        {"06/19/2010", CivilDate{2010, 6, 19}},
        {" 6/ 1/  10", CivilDate{2010, 6, 1}},
        {"19/06/2010", unreadable},
        {"02/29/2001", unreadable},
    });
    expectReads({YMD, "-"}, {
        {"2010-06-19", CivilDate{2010, 6, 19}},
        {"  10-06-19", CivilDate{2010, 6, 19}},
        {"2010-6 -1 ", CivilDate{2010, 6, 1}},
        {"2010-19-06", unreadable},
        {"    -06-19", unreadable},
    });
}

TEST(DateField, RefusesWhatTheMaskWouldNotLetIn)
{
    expectReads(kDotted, {
        // Wrong length.
        {"", unreadable},
        {"9.6.2010", unreadable},
        {"19.06.201", unreadable},
        {"19.06.20100", unreadable},
        {"19.06.2010 ", unreadable},
        {" 19.06.2010", unreadable},
        // Wrong or misplaced separator.
        {"19/06/2010", unreadable},
        {"19.06/2010", unreadable},
        {"19 06 2010", unreadable},
        {"190.6.2010", unreadable},
        // Not a digit or a blank in a digit place.
        {"19.0a.2010", unreadable},
        {"19.06.2O10", unreadable},
        {"+9.06.2010", unreadable},
        {"-1.06.2010", unreadable},
        {"19.06.201\t", unreadable},
        {"\xEF\xBC\x91" "9.06.2010", unreadable},  // full-width digit one
    });
}

// Every byte in every place of a good field: only a digit or a blank in a
// digit place, or the separator itself in a separator place, can keep it
// readable.
TEST(DateField, AnyOtherByteInAnyPlaceIsUnreadable)
{
    const std::string good = "19.06.2010";
    for (std::size_t place = 0; place < good.size(); ++place) {
        const bool separatorPlace = place == 2 || place == 5;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const bool allowed = separatorPlace ? c == '.' : (c == ' ' || (c >= '0' && c <= '9'));
            if (allowed)
                continue;
            std::string text = good;
            text[place] = c;
            EXPECT_EQ(readDateField(text, kDotted, kThisYear), std::nullopt)
                << "byte " << byte << " in place " << place;
        }
    }
}

TEST(DateField, SeparatorOfSeveralBytes)
{
    expectReads({DMY, "\u00B7"}, {
        {"19\u00B706\u00B72010", CivilDate{2010, 6, 19}},
        {" 1\u00B7 6\u00B7  10", CivilDate{2010, 6, 1}},
        {"19.06.2010", unreadable},
        {"19\u00B706\u00B7201", unreadable},
        {"19\u00B706.2010", unreadable},
        // Cut, malformed or different sequences in a separator place.
        {"19\xC2" "06\xC2\xB7" "2010", unreadable},
        {"19\xB7\xC2" "06\xC2\xB7" "2010", unreadable},
        {"19\xC2\xB8" "06\xC2\xB7" "2010", unreadable},
    });
    expectReads({YMD, "\uFF0F"}, {
        {"2010\uFF0F06\uFF0F19", CivilDate{2010, 6, 19}},
        {"2010/06/19", unreadable},
    });
}

TEST(DateField, MalformedUtf8IsUnreadable)
{
    expectReads(kDotted, {
        {"19\xFF" "06\xFF" "2010", unreadable},
        {"\xC0\xB1" "9.06.2010", unreadable},  // overlong "1"
        {"19.06.20\xED\xA0", unreadable},
        {"19.06.2010\xE2\x80", unreadable},
    });
}

TEST(DateField, WritesTwoDigitDayAndMonthAndFourDigitYear)
{
    const struct {
        CivilDate date;
        DateFieldFormat format;
        const char* text;
    } cases[] = {
        {{2010, 6, 19}, kDotted, "19.06.2010"},
        {{2010, 6, 19}, {MDY, "/"}, "06/19/2010"},
        {{2010, 6, 19}, {YMD, "-"}, "2010-06-19"},
        {{1, 1, 1}, kDotted, "01.01.0001"},
        {{987, 12, 5}, {YMD, "\u00B7"}, "0987\u00B712\u00B705"},
        {{9999, 12, 31}, {MDY, "."}, "12.31.9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeDateField(c.date, c.format), c.text);
}

// Years below 100 are not in the list: the field reads them back through the
// two-digit window, as "01.01.0001" above shows.
TEST(DateField, WrittenDatesReadBack)
{
    const DateFieldFormat formats[] = {kDotted, {MDY, "/"}, {YMD, "-"}, {DMY, "\u00B7"}};
    const CivilDate dates[] = {
        {100, 1, 1},   {100, 12, 31},  {1600, 2, 29},  {1899, 12, 30}, {1900, 2, 28},
        {2000, 2, 29}, {2010, 6, 19},  {2024, 2, 29},  {2025, 10, 1},  {9999, 12, 31},
    };
    for (const auto& format : formats)
        for (const auto& date : dates) {
            const std::string text = writeDateField(date, format);
            EXPECT_EQ(readDateField(text, format, kThisYear), date) << text;
        }
}

} // namespace
} // namespace srokoved
