// Dates as people type them and spreadsheets export them, and why a text is
// not one.

#include "date_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace srokoved;

const DateFieldFormat kRussian{DateOrder::DayMonthYear, "."};
const DateFieldFormat kAmerican{DateOrder::MonthDayYear, "/"};

struct DateCase {
    std::string name;
    DateFieldFormat format;
    bool windowed;
    std::string text;
    DateFault fault;
    CivilDate date;  // the date read, or the parts as written for a fault
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadDate : public testing::TestWithParam<DateCase> {};

TEST_P(ReadDate, GivesTheDateOrTheFault)
{
    const DateCase& c = GetParam();
    DateReading reading;
    readDate(c.text, DateReadingRules{c.format, 2026, c.windowed}, reading);
    EXPECT_EQ(reading.fault, c.fault);
    if (c.fault == DateFault::None) {
        EXPECT_EQ(reading.date, c.date);
    } else if (c.fault != DateFault::Unreadable && c.fault != DateFault::SpreadsheetDayNumber) {
        EXPECT_EQ(reading.year, c.date.year);
        EXPECT_EQ(reading.month, c.date.month);
        EXPECT_EQ(reading.day, c.date.day);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDate,
    testing::Values(
        DateCase{"Iso", kRussian, false, "2005-09-01", DateFault::None, {2005, 9, 1}},
        DateCase{"IsoInAnyLocale", kAmerican, false, "2005-09-01", DateFault::None, {2005, 9, 1}},
        DateCase{"LocaleWithZeros", kRussian, false, "01.09.2005", DateFault::None, {2005, 9, 1}},
        DateCase{"LocaleWithoutZeros", kRussian, false, "1.9.2005", DateFault::None, {2005, 9, 1}},
        DateCase{"AmericanOrder", kAmerican, false, "9/1/2005", DateFault::None, {2005, 9, 1}},
        DateCase{"OtherLocalesOrderRefused", kAmerican, false, "01.09.2005", DateFault::Unreadable, {}},
        DateCase{"LeapDay", kRussian, false, "29.2.2020", DateFault::None, {2020, 2, 29}},
        DateCase{"NoSuchDay", kRussian, false, "31.02.2020", DateFault::NoSuchDay, {2020, 2, 31}},
        DateCase{"NoSuchDayInIso", kRussian, false, "2010-02-30", DateFault::NoSuchDay, {2010, 2, 30}},
        DateCase{"DayZero", kRussian, false, "0.1.2020", DateFault::NoSuchDay, {2020, 1, 0}},
        DateCase{"NoSuchMonth", kRussian, false, "1.13.2020", DateFault::NoSuchMonth, {2020, 13, 1}},
        DateCase{"TwoDigitYearRefused", kRussian, false, "19.06.63", DateFault::TwoDigitYear, {63, 6, 19}},
        DateCase{"TwoDigitYearWindowed", kRussian, true, "19.06.70", DateFault::None, {1970, 6, 19}},
        DateCase{"TwoDigitYearWindowedForward", kRussian, true, "1.1.10", DateFault::None, {2010, 1, 1}},
        DateCase{"YearZero", kRussian, false, "0000-01-01", DateFault::Unreadable, {}},
        DateCase{"ThreeDigitYear", kRussian, false, "1.1.201", DateFault::Unreadable, {}},
        DateCase{"ShortIsoParts", kRussian, false, "2010-1-1", DateFault::Unreadable, {}},
        DateCase{"BlanksInside", kRussian, false, "1 .1.2010", DateFault::Unreadable, {}},
        DateCase{"TrailingText", kRussian, false, "1.1.2010г", DateFault::Unreadable, {}},
        DateCase{"SpreadsheetNumber", kRussian, false, "43831", DateFault::SpreadsheetDayNumber, {}},
        DateCase{"SpreadsheetNumberWithTime", kRussian, false, "43831,5", DateFault::SpreadsheetDayNumber, {}},
        DateCase{"EightDigitsAreNoDayNumber", kRussian, false, "20100101", DateFault::Unreadable, {}},
        DateCase{"Empty", kRussian, false, "", DateFault::Unreadable, {}}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

// The ISO reading checks every place by hand: a character just below '0' or
// just above '9' in any digit place, or anything but '-' between the parts,
// must be refused, and the calendar must still decide what is a date.
TEST(IsoDate, ReadsOnlyRealDatesInTheExactShape)
{
    const struct {
        std::string text;
        bool read;
        CivilDate date;
    } cases[] = {
        {"2010-06-19", true, {2010, 6, 19}},
        {"0001-01-01", true, {1, 1, 1}},
        {"9999-12-31", true, {9999, 12, 31}},
        {"2000-02-29", true, {2000, 2, 29}},
        {"1900-02-29", false, {}},
        {"0000-01-01", false, {}},
        {"2010-13-01", false, {}},
        {"2010-00-10", false, {}},
        {"2010-04-31", false, {}},
        {"2010-06-00", false, {}},
        {"2010/06/19", false, {}},
        {"2010-06-1", false, {}},
        {"2010-06-190", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        CivilDate date;
        EXPECT_EQ(readIsoDate(c.text, date), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(date, c.date) << c.text;
        }
    }

    // '/' and ':' lie on either side of the digits.
    const std::string good = "2010-06-19";
    for (const std::size_t place : {0, 1, 2, 3, 5, 6, 8, 9}) {
        for (const char wrong : {'/', ':', ' ', '-'}) {
            std::string text = good;
            text[place] = wrong;
            CivilDate date;
            EXPECT_FALSE(readIsoDate(text, date)) << text;
        }
    }
}

// An empty field may arrive as a view with no data pointer at all.
TEST(ReadDate, EmptyViewWithoutDataIsUnreadable)
{
    DateReading reading;
    readDate(std::string_view(), DateReadingRules{}, reading);
    EXPECT_EQ(reading.fault, DateFault::Unreadable);
}

TEST(MeansUntilNow, TheWaysPeopleWriteIt)
{
    for (const char* text : {"н.в.", "Н.В.", "по н.в.", "По н. в.", "по настоящее время", "ПО НАСТОЯЩЕЕ ВРЕМЯ", "н.в"})
        EXPECT_TRUE(meansUntilNow(text)) << text;
    for (const char* text : {"", "н", "по", "настоящее", "01.01.2020", "н.в.н.в."})
        EXPECT_FALSE(meansUntilNow(text)) << text;
}

} // namespace
