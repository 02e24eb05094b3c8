// The single form, the command line itself and the locale the environment
// names, exercised on the real binary.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each environment lists only LC_ALL, and runCli passes nothing else to the child, so these three
// select the locale outright.
const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};
const std::vector<std::string> kAmerican{"LC_ALL=en_US.UTF-8"};
const std::vector<std::string> kCLocale{"LC_ALL=C"};

// One run of the binary with dates given on the command line; name doubles as the gtest suffix, so
// every name must be unique and a valid identifier.
struct SingleCase {
    std::string name;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string period;  // printed on success; empty when the run must fail
    std::string message; // a part of stderr; empty when stderr must be empty
};

// Listings show the case's name, not a dump of its bytes.
void PrintTo(const SingleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleRun : public testing::TestWithParam<SingleCase> {};

// Runs with empty standard input. A case with an empty period must exit with 1 and print nothing,
// and a case with a period must exit with 0 and print exactly that period plus a newline.
TEST_P(SingleRun, PrintsPeriodOrReportsArgument)
{
    const SingleCase& c = GetParam();
    const CliRun run = runCli(c.arguments, "", c.environment);
    if (c.period.empty()) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.period + "\n");
    }
    // An empty message requires stderr to be completely empty, so a successful case that prints a
    // note, such as the 15th-of-month guess, must name part of that note.
    if (c.message.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

// The lambda names each instance after its case, giving readable names such as
// Arguments/SingleRun.IsoDates/0 style listings without byte dumps.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SingleRun,
    testing::Values(
        SingleCase{"IsoDates", kRussian, {"2010-01-15", "2010-03-20"}, "00л02м05д", ""},
        SingleCase{"IsoDatesInAnyLocale", kAmerican, {"2010-01-31", "2010-02-01"}, "00л00м00д", ""},
        SingleCase{"RussianFieldDatesCommaCoefficient", kRussian, {"15.01.2010", "20.03.2011", "1,5"}, "01л09м08д", ""},
        SingleCase{"PointAcceptedBesideComma", kRussian, {"15.01.2010", "20.03.2011", "1.5"}, "01л09м08д", ""},
        SingleCase{"AmericanFieldOrder", kAmerican, {"01/15/2010", "03/20/2011", "2"}, "02л04м10д", ""},
        SingleCase{"CLocaleDayFirstWithPoint", kCLocale, {"15.01.2010", "20.03.2011", "1.5"}, "01л09м08д", ""},
        // Holds for every current year from 1971 to 2070.
        SingleCase{"TwoDigitYearWindowOnRequest", kRussian, {"--two-digit-years", "19.06.10", "19.06.2011"}, "01л00м00д", ""},
        SingleCase{"TwoDigitYearRefusedOnRequest", kRussian, {"--two-digit-years=refuse", "19.06.10", "19.06.2011"}, "",
                   "аргумент 1: начальная дата «19.06.10»: год из двух цифр; покажите в таблице годы четырьмя "
                   "цифрами или уберите --two-digit-years=refuse (тогда 10 будет прочитан как 2010)"},
        SingleCase{"TwoDigitYearWithLeadingZeroRefused", kRussian, {"--two-digit-years=refuse", "19.06.05", "19.06.2011"}, "",
                   "аргумент 1: начальная дата «19.06.05»: год из двух цифр; покажите в таблице годы четырьмя "
                   "цифрами или уберите --two-digit-years=refuse (тогда 05 будет прочитан как 2005)"},
        // A period of work lies in the past: 98 is 1998 however late the
        // clock; said, since it was a choice. Holds until 2098.
        SingleCase{"TwoDigitYearReadAsPastAndSaid", kRussian, {"01.09.98", "01.09.2010"}, "12л00м00д",
                   "аргумент 1: дата «01.09.98» прочитана как 01.09.1998 (год из двух цифр — последний такой год "
                   "не позже текущего)"},
        SingleCase{"LastDayIncluded", kRussian, {"-i", "01.09.2005", "31.08.2010"}, "05л00м00д", ""},
        SingleCase{"WithoutLeadingZeros", kRussian, {"1.9.2005", "31.8.2010"}, "04л11м30д", ""},
        SingleCase{"SpreadsheetDayNumber", kRussian, {"43831", "2020-03-01"}, "",
                   "аргумент 1: начальная дата «43831» похожа на номер дня из электронной таблицы"},
        SingleCase{"UntilNow", kRussian, {"--today", "2020-03-01", "2020-01-01", "по н.в."}, "00л02м00д", ""},
        SingleCase{"NegativeCoefficientIsNotAnOption", kRussian, {"2010-01-01", "2010-01-16", "-1"}, "00л00м15д", ""},
        SingleCase{"ReversedDatesFail", kRussian, {"15.01.2011", "15.01.2010"}, "",
                   "Конечная дата не может быть раньше чем начальная!!"},
        SingleCase{"NoSuchDay", kRussian, {"31.02.2010", "2010-03-01"}, "",
                   "аргумент 1: начальная дата «31.02.2010»: в феврале 2010 года 28 дней"},
        SingleCase{"UnreadableEndShowsLocaleLayout", kAmerican, {"2010-01-01", "15.01.2010"}, "",
                   "аргумент 2: конечная дата «15.01.2010» не читается; ожидается ГГГГ-ММ-ДД или ММ/ДД/ГГГГ"},
        // Both programs take the other of ',' and '.' in any locale.
        SingleCase{"CommaReadInPointLocale", kAmerican, {"2010-01-01", "2010-02-01", "1,5"}, "00л01м15д", ""},
        SingleCase{"CoefficientBeyondDouble", kRussian, {"2010-01-01", "2010-02-01", "1e400"}, "",
                   "аргумент 3: коэффициент «1e400» слишком велик"},
        SingleCase{"MonthWithoutADayIsTheFifteenth", kRussian, {"-i", "03.2001", "2001-06-30"}, "00л03м17д",
                   "аргумент 1: начальная дата «03.2001» прочитана как 15.03.2001: день не указан, взято 15-е число"},
        SingleCase{"YearAloneIsTheFirstOfJuly", kRussian, {"-i", "2001-01-01", "2001"}, "00л06м01д",
                   "аргумент 2: конечная дата «2001» прочитана как 01.07.2001: указан только год, взято 1 июля"},
        SingleCase{"OnDateCutsThePeriod", kRussian, {"-i", "--on", "2020-06-30", "15.01.2019", "2021-05-05"},
                   "01л05м17д", ""},
        SingleCase{"OnDateIsWhatUntilNowMeans", kRussian, {"-i", "--on", "2020-03-01", "2020-01-01", "н.в."},
                   "00л02м01д", ""},
        SingleCase{"TodayKeepsItsMeaningBesideOn", kRussian,
                   {"-i", "--today", "2020-02-15", "--on", "2020-03-01", "2020-01-01", "н.в."}, "00л01м15д", ""},
        SingleCase{"OnDateBeforeTheStartCountsNothing", kRussian, {"-i", "--on", "2001-01-01", "03.2001", "н.в."},
                   "00л00м00д", "период начинается после 01.01.2001 и на эту дату не учитывается"},
        SingleCase{"OnDateLeavesAReversedPeriodReversed", kRussian, {"--on", "2001-01-01", "2003-01-01", "2002-01-01"},
                   "", "Конечная дата не может быть раньше чем начальная!!"},
        SingleCase{"CyrillicArgumentQuotedAsTyped", kRussian, {"январь", "2010-03-01"}, "",
                   "аргумент 1: начальная дата «январь» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"}),
    [](const testing::TestParamInfo<SingleCase>& info) { return info.param.name; });

// A POSIX argument is bytes and may hold any; a Windows one is UTF-16 text
// and cannot carry a stray byte at all.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(
    ByteArguments, SingleRun,
    testing::Values(
        SingleCase{"TerminalEscapeInADateIsShownEscaped", kRussian, {"\xff\x1b[2J", "2010-03-01"}, "",
                   "аргумент 1: начальная дата «\\xFF\\x1B[2J» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"}),
    [](const testing::TestParamInfo<SingleCase>& info) { return info.param.name; });
#endif

// LC_ALL wins over everything; without it dates follow LC_TIME and the
// decimal separator LC_NUMERIC, each falling back to LANG.
TEST(LocaleFromEnvironment, FollowsTheCategoryVariables)
{
    // Dates follow LC_TIME (Russian, day first) while numbers follow LANG (American, point), and
    // the second call shows a comma is still taken beside the point.
    const std::vector<std::string> ruDatesEnNumbers{"LANG=en_US.UTF-8", "LC_TIME=ru_RU.UTF-8"};
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011", "1.5"}, "", ruDatesEnNumbers).out, "01л09м08д\n");
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011", "1,5"}, "", ruDatesEnNumbers).out, "01л09м08д\n");

    // The @euro modifier is part of the LC_NUMERIC value, while dates fall back to LANG and so are
    // written month first.
    const std::vector<std::string> enDatesRuNumbers{"LANG=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8@euro"};
    EXPECT_EQ(runCli({"01/15/2010", "03/20/2011", "1,5"}, "", enDatesRuNumbers).out, "01л09м08д\n");

    // LC_ALL=en_US overrides LC_TIME, so 15.01.2010 has to be read month first, and month 15 makes
    // the run fail with status 1.
    const std::vector<std::string> allOverrides{"LC_ALL=en_US.UTF-8", "LC_TIME=ru_RU.UTF-8", "LANG=ru_RU.UTF-8"};
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011"}, "", allOverrides).status, 1);

    // Unset or empty variables mean the C locale.
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011", "1.5"}, "", {"LC_ALL=", "LANG="}).out, "01л09м08д\n");
}

struct UsageCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

// Listings show the case's name, not a dump of its bytes.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadUsage : public testing::TestWithParam<UsageCase> {};

// Usage errors must exit with 2, unlike argument errors, which exit with 1; stdout must stay empty
// and stderr must point to --help as well as hold the case's message.
TEST_P(BadUsage, ExitsWithTwoAndExplains)
{
    const UsageCase& c = GetParam();
    // Every case gets the same one-row standard input and Russian locale, so only the arguments
    // differ between cases.
    const CliRun run = runCli(c.arguments, "2010-01-01;2010-02-01\n", kRussian);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

// The escape case expects ESC to come back as the text \x1B, the same escaping the byte-argument
// date case checks.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadUsage,
    testing::Values(UsageCase{"UnknownOption", {"--bogus"}, "неизвестный параметр «--bogus»"},
                    UsageCase{"UnknownOptionWithEscape", {"--\x1b[31m"}, "неизвестный параметр «--\\x1B[31m»"},
                    UsageCase{"OneArgument", {"2010-01-01"}, "дано: 1"},
                    UsageCase{"FourArguments", {"2010-01-01", "2010-02-01", "1", "2"}, "дано: 4"},
                    UsageCase{"TotalWithArguments", {"--total", "2010-01-01", "2010-02-01"}, "--total"},
                    UsageCase{"SummaryWithArguments", {"--summary", "2010-01-01", "2010-02-01"},
                              "--summary относится к таблицам"},
                    UsageCase{"UnknownDelimiter", {"--delimiter", "|"},
                              "--delimiter: значение «|» не подходит; например: --delimiter ';'"},
                    UsageCase{"UnknownEncoding", {"--encoding=koi8-r"}, "--encoding: значение «koi8-r» не подходит"},
                    UsageCase{"ColumnsWithoutRole", {"--columns", "3"}, "--columns: значение «3» не подходит"},
                    UsageCase{"ColumnNumberZero", {"--columns", "start=0"}, "--columns: значение «start=0» не подходит"},
                    UsageCase{"OptionWithoutItsValue", {"--columns"}, "после --columns нужно значение"},
                    UsageCase{"SwitchGivenAValue", {"--total=yes"}, "--total не принимает значения"},
                    UsageCase{"UnknownLetterInABundle", {"-ix"}, "неизвестный параметр «-x» в «-ix»"},
                    UsageCase{"UnreadableToday", {"--today", "вчера", "2010-01-01", "н.в."}, "--today: дата «вчера» не читается"},
                    UsageCase{"UnreadableOn", {"--on", "вчера", "2010-01-01", "н.в."}, "--on: дата «вчера» не читается"},
                    // A date to count on is never guessed from a month.
                    UsageCase{"OnWithoutADay", {"--on", "03.2020", "2010-01-01", "н.в."}, "--on: дата «03.2020» не читается"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// With the last day counted: whole calendar months, the partial months' days.
TEST(SingleRun, CountsCalendarMonthsWithTheLastDay)
{
    // Every case runs with -i, so the end date counts as a worked day: 31.01.2011 to itself is one
    // day, and 20.01.2011 to 31.01.2011 is twelve.
    const struct {
        const char* start;
        const char* end;
        const char* period;
    } cases[] = {
        {"31.01.2011", "31.01.2011", "00л00м01д"}, {"20.01.2011", "31.01.2011", "00л00м12д"},
        {"01.09.2005", "31.08.2010", "05л00м00д"}, {"01.02.2021", "28.02.2021", "00л01м00д"},
        {"31.01.2020", "29.02.2020", "00л01м01д"}, {"15.02.2021", "14.03.2021", "00л00м28д"},
        {"28.02.2001", "28.02.2001", "00л00м01д"}, {"02.07.2001", "31.12.2004", "03л06м00д"},
        {"15.01.2010", "20.03.2011", "01л02м07д"},
    };
    // The last case traces the rule: 17 days of January 2010, February 2010 to February 2011 as 13
    // whole months, then 20 days of March, giving 13 months and 37 days, shown as 01л02м07д.
    for (const auto& c : cases) {
        const CliRun run = runCli({"-i", c.start, c.end}, "", kRussian);
        EXPECT_EQ(run.out, std::string(c.period) + "\n") << c.start << "–" << c.end;
        EXPECT_EQ(run.status, 0);
    }
}

// Besides the Russian heading, the help must name every listed option and the day-first layout for
// a Russian locale.
TEST(InformationOptions, HelpIsRussianAndShowsTheLocaleLayout)
{
    const CliRun russian = runCli({"--help"}, "", kRussian);
    EXPECT_EQ(russian.status, 0);
    EXPECT_NE(russian.out.find("Использование"), std::string::npos);
    EXPECT_NE(russian.out.find("ДД.ММ.ГГГГ"), std::string::npos);
    for (const char* option : {"--inclusive", "--total", "--summary", "--merge-overlaps", "--delimiter", "--encoding",
                               "--columns", "--two-digit-years", "--today", "--on", "коэффициент 1 и меньше не учитывается",
                               "с -i конечная дата", "календарный месяц, отработанный целиком, — месяц"})
        EXPECT_NE(russian.out.find(option), std::string::npos) << option;

    // Under an American locale the help shows the month-first layout instead.
    EXPECT_NE(runCli({"--help"}, "", kAmerican).out.find("ММ/ДД/ГГГГ"), std::string::npos);
}

TEST(InformationOptions, ShortOptionsBundle)
{
    // Both letter orders must print exactly what --help prints and exit with 0, so -h takes effect
    // whichever letter comes first.
    for (const char* bundle : {"-ih", "-hi"}) {
        const CliRun run = runCli({bundle}, "", kRussian);
        EXPECT_EQ(run.status, 0) << bundle;
        EXPECT_EQ(run.out, runCli({"--help"}, "", kRussian).out) << bundle;
    }
}

TEST(InformationOptions, VersionNamesTheProgram)
{
    const CliRun run = runCli({"--version"}, "", kRussian);
    EXPECT_EQ(run.status, 0);
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // the program name and a space.
    EXPECT_EQ(run.out.rfind("srokoved-cli ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

} // namespace
