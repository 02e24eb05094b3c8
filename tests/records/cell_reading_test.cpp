// Cells as tables hold them, read the one way both programs read them.

#include "cell_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace srokoved;

// Day-month-year with dots, the order the date cells below such as 01.09.2005 are written in.
const DateFieldFormat kRussian{DateOrder::DayMonthYear, "."};

// Shared rules in which 2026 is the year two-digit years are read against, so under LatestPast
// "98" becomes 1998, and 12 December 2026 is what an "until now" end reads as. Tests vary only the
// decimal separator and the two-digit-year policy.
CellReadingRules rules(std::string separator = ",", TwoDigitYears years = TwoDigitYears::LatestPast)
{
    return {DateReadingRules{kRussian, 2026, years}, std::move(separator), CivilDate{2026, 12, 12}};
}

TEST(TrimCell, DropsEveryKindOfBlankAroundOnly)
{
    // Spaces, tabs, no-break, thin, narrow and figure spaces are all stripped at the ends, but a
    // no-break space inside a number stays.
    EXPECT_EQ(trimCell(" \t01.09.2005\u00a0"), "01.09.2005");
    EXPECT_EQ(trimCell("\u2009\u202f01.09.2005\u2007 "), "01.09.2005");
    EXPECT_EQ(trimCell("1\u00a0500"), "1\u00a0500");
    EXPECT_EQ(trimCell("\u00a0 \u2009"), "");
    EXPECT_EQ(trimCell(""), "");
    // A lone lead byte or a Cyrillic letter ending in A0 is no blank.
    EXPECT_EQ(trimCell("\xC2"), "\xC2");
    EXPECT_EQ(trimCell("\xD1\x80"), "\xD1\x80");
}

TEST(ReadCellDate, TakesATimeOfDayAfterTheDateAndDropsIt)
{
    const struct {
        const char* text;
        DateFault fault;
        CivilDate date;
    } cases[] = {
        {"01.09.2005 0:00:00", DateFault::None, {2005, 9, 1}},
        {"01.09.2005 13:45", DateFault::None, {2005, 9, 1}},
        {"2005-09-01T00:00:00", DateFault::None, {2005, 9, 1}},
        {"2005-09-01 00:00:00.000", DateFault::None, {2005, 9, 1}},
        {"\u00a001.09.2005\u00a0 0:00\u2009", DateFault::None, {2005, 9, 1}},
        // The date's own fault, not "unreadable", when the time is fine.
        {"31.02.2005 0:00", DateFault::NoSuchDay, {}},
        {"01.09.2005 25:00", DateFault::Unreadable, {}},
        {"01.09.2005 0:0", DateFault::Unreadable, {}},
        {"01.09.2005 утро", DateFault::Unreadable, {}},
        {"01.09.2005 0:00 0:00", DateFault::Unreadable, {}},
        {"0:00", DateFault::Unreadable, {}},
    };
    for (const auto& c : cases) {
        // Only the date part of the shared rules is used.
        const DateReading reading = readCellDate(c.text, rules().dates);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        // A faulty reading's date is never compared, only its fault.
        if (c.fault == DateFault::None) {
            EXPECT_EQ(reading.date, c.date) << c.text;
        }
    }
}

// Both ',' and '.' read as the decimal point whichever separator is passed. A blank cell reads as
// 1.0, and a number beyond a double stays BeyondDoubleRange even when read with the other
// separator.
TEST(ReadCoefficientCell, EitherSeparatorInEitherLocale)
{
    const struct {
        const char* text;
        const char* separator;
        CoefficientFault fault;
        double value;
    } cases[] = {
        {"1,5", ",", CoefficientFault::None, 1.5},
        {"1.5", ",", CoefficientFault::None, 1.5},
        {"1,5", ".", CoefficientFault::None, 1.5},
        {"\u00a01.5 ", ".", CoefficientFault::None, 1.5},
        {"", ",", CoefficientFault::None, 1.0},
        {" \u00a0", ".", CoefficientFault::None, 1.0},
        {"1,5.2", ",", CoefficientFault::NotANumber, 0},
        {"полтора", ",", CoefficientFault::NotANumber, 0},
        {"1e400", ",", CoefficientFault::BeyondDoubleRange, 0},
        // Too large read with the other separator is too large, not "not a number".
        {"1.5e400", ",", CoefficientFault::BeyondDoubleRange, 0},
    };
    for (const auto& c : cases) {
        const CoefficientReading reading = readCoefficientCell(c.text, c.separator);
        EXPECT_EQ(reading.fault, c.fault) << c.text << " with " << c.separator;
        if (c.fault == CoefficientFault::None) {
            EXPECT_EQ(reading.value, c.value) << c.text;
        }
    }
}

TEST(ReadCellRow, GivesThePeriodOrEachFaultWithItsData)
{
    // "01.09.98" becomes 1998 under LatestPast. "по наст. время" ends the period on the rules'
    // today, 12 December 2026, and sets endUntilNow.
    const CellRow read = readCellRow({"01.09.98", "по наст. время", "1.5"}, rules());
    ASSERT_TRUE(read.read());
    EXPECT_EQ(read.period.start, (CivilDate{1998, 9, 1}));
    EXPECT_EQ(read.period.end, (CivilDate{2026, 12, 12}));
    EXPECT_EQ(read.period.coefficient, 1.5);
    EXPECT_TRUE(read.endUntilNow);
    EXPECT_TRUE(read.twoDigitYear());

    // Each cell keeps its own fault with what it could read: the impossible 31 February still
    // records month 2, and a bare 43831 is taken as a spreadsheet day number. reversed is not set
    // when the dates themselves fail.
    const CellRow faulty = readCellRow({"31.02.2011", "43831", "x"}, rules());
    EXPECT_FALSE(faulty.read());
    EXPECT_EQ(faulty.start.fault, DateFault::NoSuchDay);
    EXPECT_EQ(faulty.start.month, 2);
    EXPECT_EQ(faulty.end.fault, DateFault::SpreadsheetDayNumber);
    EXPECT_EQ(faulty.coefficient, CoefficientFault::NotANumber);
    EXPECT_FALSE(faulty.reversed);

    // Both dates read but the start follows the end, so only reversed refuses the row; the empty
    // coefficient is fine.
    const CellRow reversed = readCellRow({"2011-01-01", "2010-01-01", ""}, rules());
    EXPECT_FALSE(reversed.read());
    EXPECT_TRUE(reversed.reversed);

    // «н.в.» is an end, never a start; a row may say «until now» itself.
    EXPECT_EQ(readCellRow({"н.в.", "2010-01-01", ""}, rules()).start.fault, DateFault::Unreadable);
    // The fourth field set true marks the row as until now, so the unreadable end text does not
    // matter and the end is again 12 December 2026.
    const CellRow flagged = readCellRow({"2010-01-01", "whatever", "", true}, rules());
    EXPECT_TRUE(flagged.read());
    EXPECT_EQ(flagged.period.end, (CivilDate{2026, 12, 12}));

    // Refuse keeps the year as written, 98, with its own fault instead of choosing a century.
    const CellRow refused = readCellRow({"01.09.98", "2010-01-01", ""}, rules(",", TwoDigitYears::Refuse));
    EXPECT_EQ(refused.start.fault, DateFault::TwoDigitYear);
    EXPECT_EQ(refused.start.year, 98);
}

} // namespace
