// The single form, the command line itself and the locale the environment
// names, exercised on the real binary.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};
const std::vector<std::string> kAmerican{"LC_ALL=en_US.UTF-8"};
const std::vector<std::string> kCLocale{"LC_ALL=C"};

struct SingleCase {
    std::string name;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string period;  // printed on success; empty when the run must fail
    std::string message; // a part of stderr; empty when stderr must be empty
};

class SingleRun : public testing::TestWithParam<SingleCase> {};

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
    if (c.message.empty())
        EXPECT_EQ(run.err, "");
    else
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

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
        SingleCase{"TwoDigitYearWindow", kRussian, {"19.06.10", "19.06.2011"}, "01л00м00д", ""},
        SingleCase{"NegativeCoefficientIsNotAnOption", kRussian, {"2010-01-01", "2010-01-16", "-1"}, "00л00м15д", ""},
        SingleCase{"ReversedDatesWarnButPrint", kRussian, {"15.01.2011", "15.01.2010"}, "0-1л00м00д",
                   "Конечная дата не может быть раньше чем начальная!!"},
        SingleCase{"UnreadableStart", kRussian, {"31.02.2010", "2010-03-01"}, "",
                   "аргумент 1: начальная дата «31.02.2010» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"},
        SingleCase{"UnreadableEndShowsLocaleLayout", kAmerican, {"2010-01-01", "15.01.2010"}, "",
                   "аргумент 2: конечная дата «15.01.2010» не читается; ожидается ГГГГ-ММ-ДД или ММ/ДД/ГГГГ"},
        SingleCase{"CommaNotReadInPointLocale", kAmerican, {"2010-01-01", "2010-02-01", "1,5"}, "",
                   "аргумент 3: коэффициент «1,5» не является числом"},
        SingleCase{"CoefficientBeyondDouble", kRussian, {"2010-01-01", "2010-02-01", "1e400"}, "",
                   "аргумент 3: коэффициент «1e400» слишком велик"},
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
    const std::vector<std::string> ruDatesEnNumbers{"LANG=en_US.UTF-8", "LC_TIME=ru_RU.UTF-8"};
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011", "1.5"}, "", ruDatesEnNumbers).out, "01л09м08д\n");
    EXPECT_EQ(runCli({"15.01.2010", "20.03.2011", "1,5"}, "", ruDatesEnNumbers).status, 1);

    const std::vector<std::string> enDatesRuNumbers{"LANG=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8@euro"};
    EXPECT_EQ(runCli({"01/15/2010", "03/20/2011", "1,5"}, "", enDatesRuNumbers).out, "01л09м08д\n");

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

class BadUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(BadUsage, ExitsWithTwoAndExplains)
{
    const UsageCase& c = GetParam();
    const CliRun run = runCli(c.arguments, "2010-01-01;2010-02-01\n", kRussian);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadUsage,
    testing::Values(UsageCase{"UnknownOption", {"--bogus"}, "неизвестный параметр «--bogus»"},
                    UsageCase{"UnknownOptionWithEscape", {"--\x1b[31m"}, "неизвестный параметр «--\\x1B[31m»"},
                    UsageCase{"OneArgument", {"2010-01-01"}, "дано: 1"},
                    UsageCase{"FourArguments", {"2010-01-01", "2010-02-01", "1", "2"}, "дано: 4"},
                    UsageCase{"TotalWithArguments", {"--total", "2010-01-01", "2010-02-01"}, "--total"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST(InformationOptions, HelpIsRussianAndShowsTheLocaleLayout)
{
    const CliRun russian = runCli({"--help"}, "", kRussian);
    EXPECT_EQ(russian.status, 0);
    EXPECT_NE(russian.out.find("Использование"), std::string::npos);
    EXPECT_NE(russian.out.find("ДД.ММ.ГГГГ"), std::string::npos);
    EXPECT_NE(russian.out.find("--total"), std::string::npos);

    EXPECT_NE(runCli({"--help"}, "", kAmerican).out.find("ММ/ДД/ГГГГ"), std::string::npos);
}

TEST(InformationOptions, VersionNamesTheProgram)
{
    const CliRun run = runCli({"--version"}, "", kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("srokoved-cli ", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
}

} // namespace
