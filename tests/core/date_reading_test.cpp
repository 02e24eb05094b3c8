// Dates as people type them and spreadsheets export them, and why a text is
// not one.

#include "date_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace srokoved;

// Day-month-year with a dot, the format most rows use. ISO texts such as "2005-09-01" read under
// either format, but the other format's order does not: "01.09.2005" under kAmerican is
// Unreadable.
const DateFieldFormat kRussian{DateOrder::DayMonthYear, "."};
// Month-day-year with a slash, so "9/1/2005" is 1 September 2005.
const DateFieldFormat kAmerican{DateOrder::MonthDayYear, "/"};
// Policies for a two-digit year, each read against the current year 2026 below. Refuse reports the
// TwoDigitYear fault. FieldWindow gives "70" as 1970 and "10" as 2010. LatestPast takes the latest
// year with those two digits not after 2026, so "26" is 2026 but "27" is 1927.
constexpr TwoDigitYears kRefuse = TwoDigitYears::Refuse;
constexpr TwoDigitYears kFieldWindow = TwoDigitYears::FieldWindow;
constexpr TwoDigitYears kLatestPast = TwoDigitYears::LatestPast;

// One row of the parameterized suite. Its name becomes the test's name, so each name must be
// unique and made of letters, digits and underscores only.
struct DateCase {
    std::string name;
    DateFieldFormat format;
    TwoDigitYears twoDigitYears;
    std::string text;
    DateFault fault;
    CivilDate date;  // the date read, or the parts as written for a fault
};

// Found by gtest through argument-dependent lookup and used whenever a parameter is printed, so a
// failure shows the case's name instead of the struct's raw bytes.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadDate : public testing::TestWithParam<DateCase> {};

TEST_P(ReadDate, GivesTheDateOrTheFault)
{
    const DateCase& c = GetParam();
    DateReading reading;
    // The rules pass the format, 2026 as the current year and the row's two-digit-year policy, in
    // that order.
    readDate(c.text, DateReadingRules{c.format, 2026, c.twoDigitYears}, reading);
    EXPECT_EQ(reading.fault, c.fault);
    // A good reading is checked as a whole date. Unreadable and SpreadsheetDayNumber rows carry an
    // empty date, so only their fault is checked. For the other faults the reading's separate
    // parts must equal the parts as typed: "31.02.2020" gives year 2020, month 2 and day 31,
    // though no such date exists.
    if (c.fault == DateFault::None) {
        EXPECT_EQ(reading.date, c.date);
    } else if (c.fault != DateFault::Unreadable && c.fault != DateFault::SpreadsheetDayNumber) {
        EXPECT_EQ(reading.year, c.date.year);
        EXPECT_EQ(reading.month, c.date.month);
        EXPECT_EQ(reading.day, c.date.day);
    }
}

// The lambda names each instance after its row, e.g. Texts/ReadDate.GivesTheDateOrTheFault/Iso. A
// comma marks a spreadsheet number: "3,2019" is a month and a year with day 0, while "3.2019"
// reads as 15 March 2019. "10.201" gets back its dropped zero and gives October 2010. A whole part
// over 12, as in "13,2019", or a two-digit fraction, as in "03.19", leaves a day number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadDate,
    testing::Values(
        DateCase{"Iso", kRussian, kRefuse, "2005-09-01", DateFault::None, {2005, 9, 1}},
        DateCase{"IsoInAnyLocale", kAmerican, kRefuse, "2005-09-01", DateFault::None, {2005, 9, 1}},
        DateCase{"LocaleWithZeros", kRussian, kRefuse, "01.09.2005", DateFault::None, {2005, 9, 1}},
        DateCase{"LocaleWithoutZeros", kRussian, kRefuse, "1.9.2005", DateFault::None, {2005, 9, 1}},
        DateCase{"AmericanOrder", kAmerican, kRefuse, "9/1/2005", DateFault::None, {2005, 9, 1}},
        DateCase{"OtherLocalesOrderRefused", kAmerican, kRefuse, "01.09.2005", DateFault::Unreadable, {}},
        DateCase{"LeapDay", kRussian, kRefuse, "29.2.2020", DateFault::None, {2020, 2, 29}},
        DateCase{"NoSuchDay", kRussian, kRefuse, "31.02.2020", DateFault::NoSuchDay, {2020, 2, 31}},
        DateCase{"NoSuchDayInIso", kRussian, kRefuse, "2010-02-30", DateFault::NoSuchDay, {2010, 2, 30}},
        DateCase{"DayZero", kRussian, kRefuse, "0.1.2020", DateFault::NoSuchDay, {2020, 1, 0}},
        DateCase{"NoSuchMonth", kRussian, kRefuse, "1.13.2020", DateFault::NoSuchMonth, {2020, 13, 1}},
        DateCase{"TwoDigitYearRefused", kRussian, kRefuse, "19.06.63", DateFault::TwoDigitYear, {63, 6, 19}},
        DateCase{"TwoDigitYearWindowed", kRussian, kFieldWindow, "19.06.70", DateFault::None, {1970, 6, 19}},
        DateCase{"TwoDigitYearWindowedForward", kRussian, kFieldWindow, "1.1.10", DateFault::None, {2010, 1, 1}},
        // Work periods lie in the past: the latest such year up to 2026.
        DateCase{"TwoDigitYearLatestPast", kRussian, kLatestPast, "01.09.98", DateFault::None, {1998, 9, 1}},
        DateCase{"TwoDigitYearThisCentury", kRussian, kLatestPast, "01.09.25", DateFault::None, {2025, 9, 1}},
        DateCase{"TwoDigitYearCurrent", kRussian, kLatestPast, "01.09.26", DateFault::None, {2026, 9, 1}},
        DateCase{"TwoDigitYearNextIsPast", kRussian, kLatestPast, "01.09.27", DateFault::None, {1927, 9, 1}},
        DateCase{"TwoDigitYearSixties", kRussian, kLatestPast, "19.06.63", DateFault::None, {1963, 6, 19}},
        DateCase{"TwoDigitYearLatestPastNoSuchDay", kRussian, kLatestPast, "29.02.99", DateFault::NoSuchDay,
                 {1999, 2, 29}},
        DateCase{"YearZero", kRussian, kRefuse, "0000-01-01", DateFault::Unreadable, {}},
        DateCase{"ThreeDigitYear", kRussian, kRefuse, "1.1.201", DateFault::Unreadable, {}},
        DateCase{"ShortIsoParts", kRussian, kRefuse, "2010-1-1", DateFault::Unreadable, {}},
        DateCase{"BlanksInside", kRussian, kRefuse, "1 .1.2010", DateFault::Unreadable, {}},
        DateCase{"TrailingText", kRussian, kRefuse, "1.1.2010г", DateFault::Unreadable, {}},
        DateCase{"SpreadsheetNumber", kRussian, kRefuse, "43831", DateFault::SpreadsheetDayNumber, {}},
        DateCase{"SpreadsheetNumberWithTime", kRussian, kRefuse, "43831,5", DateFault::SpreadsheetDayNumber, {}},
        // Month and year typed into a cell of number format, which kept a
        // fraction and dropped the year's trailing zero.
        DateCase{"MonthAndYearAsNumber", kRussian, kRefuse, "3,2019", DateFault::MonthAndYearAsNumber,
                 {2019, 3, 0}},
        DateCase{"MonthAndYearAsNumberYearsZeroDropped", kRussian, kRefuse, "10.201",
                 DateFault::MonthAndYearAsNumber, {2010, 10, 0}},
        DateCase{"MonthAndYearWithAPointStaysAMonth", kRussian, kRefuse, "3.2019", DateFault::None, {2019, 3, 15}},
        DateCase{"FractionPastTheMonthsIsADayNumber", kRussian, kRefuse, "13,2019", DateFault::SpreadsheetDayNumber,
                 {}},
        DateCase{"ShortFractionIsNoYear", kRussian, kRefuse, "03.19", DateFault::SpreadsheetDayNumber, {}},
        DateCase{"EightDigitsAreNoDayNumber", kRussian, kRefuse, "20100101", DateFault::Unreadable, {}},
        DateCase{"Empty", kRussian, kRefuse, "", DateFault::Unreadable, {}}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

// The ISO reading checks every place by hand: a character just below '0' or
// just above '9' in any digit place, or anything but '-' between the parts,
// must be refused, and the calendar must still decide what is a date.
TEST(IsoDate, ReadsOnlyRealDatesInTheExactShape)
{
    // The date is only compared when read is true; refused rows leave it empty.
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
    // Places 4 and 7 hold the '-' and are left out. A '-' in a digit place moves a part boundary,
    // and a blank is neither a digit nor the separator.
    for (const std::size_t place : {0, 1, 2, 3, 5, 6, 8, 9}) {
        for (const char wrong : {'/', ':', ' ', '-'}) {
            std::string text = good;
            text[place] = wrong;
            CivilDate date;
            EXPECT_FALSE(readIsoDate(text, date)) << text;
        }
    }
}

// A record without a day is read as the 15th of its month, one with the
// year alone as 1 July, and the reading says which was taken.
TEST(ReadDate, PartialDatesTakeTheRulesDay)
{
    using enum DateAssumption;
    // assumed records which parts the reading filled in itself: Day for a month and a year,
    // DayAndMonth for a bare year, and None otherwise, every fault included.
    const struct {
        DateFieldFormat format;
        std::string text;
        DateFault fault;
        DateAssumption assumed;
        CivilDate date;
    } cases[] = {
        {kRussian, "03.2001", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "3.2001", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "2001-03", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "2001-3", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "март 2001", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "Марта  2001", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "СЕНТЯБРЬ 1999", DateFault::None, Day, {1999, 9, 15}},
        {kRussian, "мая 1985", DateFault::None, Day, {1985, 5, 15}},
        {kAmerican, "3/2001", DateFault::None, Day, {2001, 3, 15}},
        {kAmerican, "03.2001", DateFault::None, Day, {2001, 3, 15}},
        {kRussian, "2001", DateFault::None, DayAndMonth, {2001, 7, 1}},
        {kRussian, "1900", DateFault::None, DayAndMonth, {1900, 7, 1}},
        {kRussian, "2100", DateFault::None, DayAndMonth, {2100, 7, 1}},
        {kRussian, "01.03.2001", DateFault::None, None, {2001, 3, 1}},
        // Outside the years a record names, a bare number stays a spreadsheet's day.
        {kRussian, "1899", DateFault::SpreadsheetDayNumber, None, {}},
        {kRussian, "2101", DateFault::SpreadsheetDayNumber, None, {}},
        {kRussian, "13.2001", DateFault::NoSuchMonth, None, {2001, 13, 0}},
        {kRussian, "2001-00", DateFault::NoSuchMonth, None, {2001, 0, 0}},
        {kRussian, "03.0000", DateFault::Unreadable, None, {}},
        {kRussian, "марток 2001", DateFault::Unreadable, None, {}},
        {kRussian, "март", DateFault::Unreadable, None, {}},
        {kRussian, "март 01", DateFault::Unreadable, None, {}},
        {kRussian, "03.01", DateFault::SpreadsheetDayNumber, None, {}},
        {kRussian, "003.2001", DateFault::SpreadsheetDayNumber, None, {}},
        {kRussian, "2001-003", DateFault::Unreadable, None, {}},
    };
    for (const auto& c : cases) {
        DateReading reading;
        // All rows share the 2026 clock and the Refuse policy; only the format differs.
        readDate(c.text, DateReadingRules{c.format, 2026, kRefuse}, reading);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        EXPECT_EQ(reading.assumed, c.assumed) << c.text;
        if (c.fault == DateFault::None) {
            EXPECT_EQ(reading.date, c.date) << c.text;
        } else if (c.fault == DateFault::NoSuchMonth) {
            // A NoSuchMonth row has no day typed, so only year and month are compared; "2001-00"
            // gives 2001 and month 0.
            EXPECT_EQ(reading.year, c.date.year) << c.text;
            EXPECT_EQ(reading.month, c.date.month) << c.text;
        }
    }
}

// A reading reused for the next cell must not keep the last one's assumption.
TEST(ReadDate, AReusedReadingForgetsTheAssumption)
{
    DateReading reading;
    readDate("2001", DateReadingRules{kRussian, 2026, kRefuse}, reading);
    ASSERT_EQ(reading.assumed, DateAssumption::DayAndMonth);
    // The second call must set assumed back to None. If readDate wrote it only when it filled in a
    // part, DayAndMonth would stay from "2001".
    readDate("2001-03-01", DateReadingRules{kRussian, 2026, kRefuse}, reading);
    EXPECT_EQ(reading.assumed, DateAssumption::None);
}

// An empty field may arrive as a view with no data pointer at all.
TEST(ReadDate, EmptyViewWithoutDataIsUnreadable)
{
    DateReading reading;
    // A default-constructed view has a null data pointer and size zero, and the rules are default
    // too. readDate must refuse this empty text without reading through that pointer.
    readDate(std::string_view(), DateReadingRules{}, reading);
    EXPECT_EQ(reading.fault, DateFault::Unreadable);
}

// Accepted are any letter case, the full phrase or its abbreviations with or without the last dot,
// an optional leading "по", and blanks that are ordinary, no-break (U+00A0) or thin (U+2009)
// spaces. Refused are empty text, fragments, a date and the mark written twice.
TEST(MeansUntilNow, TheWaysPeopleWriteIt)
{
    for (const char* text : {"н.в.", "Н.В.", "по н.в.", "По н. в.", "по настоящее время", "ПО НАСТОЯЩЕЕ ВРЕМЯ", "н.в",
                             "по наст. время", "наст. вр.", "настоящее время", "По наст. вр.", "по\u00a0н.в.",
                             "по\u2009наст.\u00a0время"})
        EXPECT_TRUE(meansUntilNow(text)) << text;
    for (const char* text : {"", "н", "по", "настоящее", "01.01.2020", "н.в.н.в."})
        EXPECT_FALSE(meansUntilNow(text)) << text;
}

TEST(ReadDate, SaysWhenTheRulesChoseTheCentury)
{
    DateReading reading;
    // LatestPast widens "98" to 1998, so twoDigitYear is set. The same reading then takes a
    // four-digit year and must have the flag cleared.
    readDate("01.09.98", DateReadingRules{kRussian, 2026, kLatestPast}, reading);
    EXPECT_TRUE(reading.twoDigitYear);
    readDate("01.09.1998", DateReadingRules{kRussian, 2026, kLatestPast}, reading);
    EXPECT_FALSE(reading.twoDigitYear);
}

} // namespace
