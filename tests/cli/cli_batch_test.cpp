// The batch form on standard input, exercised on the real binary.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};
const std::vector<std::string> kAmerican{"LC_ALL=en_US.UTF-8"};

TEST(BatchRun, PrintsEachLineBackWithItsPeriod)
{
    const std::string input =
        "# начало;конец;коэффициент\r\n"
        "2010-01-15;2010-03-20\r\n"
        "\n"
        " 15.01.2010 ; 20.03.2011 ; 1,5 \n"
        "15.01.2010;20.03.2011;1.5\n"
        "2010-01-15\t2010-03-20\t2\n"
        "2010-01-15\t2010-03-20\t00л01м00д\n"  // a tab row with its earlier period: filled anew
        "   \n"
        "2010-01-01;2010-01-16;\n"
        "2010-01-31;2010-02-01";  // no line feed at the end
    // The first line ends in CRLF, so every line of the output does.
    const std::string expected =
        "# начало;конец;коэффициент\r\n"
        "2010-01-15;2010-03-20;00л02м05д\r\n"
        "\r\n"
        " 15.01.2010 ; 20.03.2011 ; 1,5 ;01л09м08д\r\n"
        "15.01.2010;20.03.2011;1.5;01л09м08д\r\n"
        "2010-01-15\t2010-03-20\t2\t00л04м10д\r\n"
        "2010-01-15\t2010-03-20\t00л02м05д\r\n"
        "   \r\n"
        "2010-01-01;2010-01-16;;00л00м15д\r\n"
        "2010-01-31;2010-02-01;00л00м00д\r\n";

    const CliRun run = runCli({}, input, kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

// A negative period is no стаж: the row fails, stays in place and makes the
// run end with status 1.
TEST(BatchRun, ReversedDatesFailTheRowInItsPlace)
{
    const CliRun run = runCli({}, "2010-01-01;2010-01-01\n15.01.2011;15.01.2010\n", kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2010-01-01;2010-01-01;00л00м00д\n15.01.2011;15.01.2010;\n");
    EXPECT_EQ(run.err, "строка 2: Конечная дата не может быть раньше чем начальная!!\n");
}

// Cells as spreadsheets, clipboards and people write them: a no-break or
// thin space around a date, a time of day after it, «по наст. время» and
// its kin, a decimal point in a comma locale and a comma in a point one,
// and two-digit years read as the latest past year, said once per table.
TEST(BatchRun, ReadsCellsAsTablesWriteThem)
{
    const std::string nbsp = "\u00a0";
    const std::string thin = "\u2009";
    const std::string input = "01.09.2005" + nbsp + ";" + thin + "31.08.2006;1.5\n"
                              "01.09.2005 0:00:00;2006-09-01T00:00:00\n"
                              "01.09.2005;по наст. время\n"
                              "01.09.2005;Наст. вр.\n"
                              "01.09.98;01.09.25\n"
                              "01.09.63;01.09.64\n";
    const std::string expected = "01.09.2005" + nbsp + ";" + thin + "31.08.2006;1.5;01л06м00д\n"
                                 "01.09.2005 0:00:00;2006-09-01T00:00:00;01л00м00д\n"
                                 "01.09.2005;по наст. время;01л00м00д\n"
                                 "01.09.2005;Наст. вр.;01л00м00д\n"
                                 "01.09.98;01.09.25;27л00м00д\n"
                                 "01.09.63;01.09.64;01л00м00д\n";
    const CliRun run = runCli({"--today", "2006-09-01"}, input, kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "строка 5: дата «01.09.98» прочитана как 01.09.1998 (год из двух цифр — последний такой "
                       "год не позже текущего); так же читаются и другие такие даты этой таблицы, а с "
                       "--two-digit-years=refuse они не принимаются\n");

    const CliRun american = runCli({}, "2010-01-01;2010-02-01;1,5\n", {"LC_ALL=en_US.UTF-8"});
    EXPECT_EQ(american.out, "2010-01-01;2010-02-01;1,5;00л01м15д\n");

    const CliRun refused = runCli({"--two-digit-years=refuse"}, "01.09.98;01.09.2025\n", kRussian);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "строка 1: начальная дата «01.09.98»: год из двух цифр; покажите в таблице годы "
                           "четырьмя цифрами или уберите --two-digit-years=refuse (тогда 98 будет прочитан как "
                           "1998)\n");
}

struct BadLineCase {
    std::string name;
    std::vector<std::string> environment;
    std::string line;
    std::string message;  // the whole report for the line, after "строка 2: "
};

// Listings show the case's name, not a dump of its bytes.
void PrintTo(const BadLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadLine : public testing::TestWithParam<BadLineCase> {};

// The bad line sits between two good ones: it stays in its place with an
// empty result field, its report names line 2, and the run ends with status 1.
TEST_P(BadLine, IsReportedAndKeptInPlaceWhileOthersGoOn)
{
    const BadLineCase& c = GetParam();
    const std::string input = "2010-01-15;2010-03-20\n" + c.line + "\n2010-01-01;2011-01-01\n";
    const CliRun run = runCli({}, input, c.environment);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2010-01-15;2010-03-20;00л02м05д\n" + c.line + ";\n2010-01-01;2011-01-01;01л00м00д\n");
    EXPECT_EQ(run.err, "строка 2: " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLine,
    testing::Values(
        BadLineCase{"ImpossibleFieldDate", kRussian, "31.02.2010;2010-03-01",
                    "начальная дата «31.02.2010»: в феврале 2010 года 28 дней"},
        BadLineCase{"ImpossibleIsoDate", kRussian, "2010-01-01;2010-02-30",
                    "конечная дата «2010-02-30»: в феврале 2010 года 28 дней"},
        BadLineCase{"YearZero", kRussian, "0000-01-01;2010-02-01",
                    "начальная дата «0000-01-01» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"},
        BadLineCase{"ShortIsoParts", kRussian, "2010-1-1;2010-02-01",
                    "начальная дата «2010-1-1» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"},
        BadLineCase{"EmptyDate", kRussian, ";2010-02-01",
                    "начальная дата «» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"},
        BadLineCase{"LayoutOfTheLocale", kAmerican, "2010-01-01;20.03.2010",
                    "конечная дата «20.03.2010» не читается; ожидается ГГГГ-ММ-ДД или ММ/ДД/ГГГГ"},
        BadLineCase{"LettersAsCoefficient", kRussian, "2010-01-01;2010-02-01;abc",
                    "коэффициент «abc» не является числом"},
        BadLineCase{"BlankInsideCoefficient", kRussian, "2010-01-01;2010-02-01;1 500",
                    "коэффициент «1 500» не является числом"},
        BadLineCase{"CoefficientBeyondDouble", kRussian, "2010-01-01;2010-02-01;1e400",
                    "коэффициент «1e400» слишком велик"},
        BadLineCase{"CoefficientWithPointBeyondDouble", kRussian, "2010-01-01;2010-02-01;1.5e400",
                    "коэффициент «1.5e400» слишком велик"},
        BadLineCase{"OneField", kRussian, "2010-01-01",
                    "ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, "
                    "коэффициент); полей в строке: 1"},
        BadLineCase{"FourFields", kRussian, "2010-01-01;2010-02-01;1;2",
                    "ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, "
                    "коэффициент); полей в строке: 4"}),
    [](const testing::TestParamInfo<BadLineCase>& info) { return info.param.name; });

TEST(BatchRun, EveryBadFieldOfALineIsReported)
{
    const CliRun run = runCli({}, "x;y;z\n", kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "x;y;z;\n");
    EXPECT_EQ(run.err,
              "строка 1: начальная дата «x» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ\n"
              "строка 1: конечная дата «y» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ\n"
              "строка 1: коэффициент «z» не является числом\n");
}

// A coefficient that is a fine double but scales the period past what can be
// counted is refused by the calculation; its reason is passed on.
TEST(BatchRun, CoefficientRefusedByTheCalculationIsReported)
{
    const CliRun run = runCli({}, "2010-01-01;2011-01-01;1e300\n", kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2010-01-01;2011-01-01;1e300;\n");
    EXPECT_EQ(run.err.rfind("строка 1: коэффициент «1e300»: ", 0), 0u) << run.err;
}

TEST(BatchRun, TotalSumsPrintedPeriodsAndCarries)
{
    // 30 + 30 days carry as two months, 11 + 1 + 2 months as a year and two
    // months; the failed line adds nothing and keeps its place.
    const std::string input =
        "2010-01-01;2010-01-31\n"
        "bad;line\n"
        "2010-01-01;2010-12-31\n"
        "2010-01-01;2010-02-01\n";
    const CliRun run = runCli({"--total"}, input, kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "2010-01-01;2010-01-31;00л00м30д\n"
              "bad;line;\n"
              "2010-01-01;2010-12-31;00л11м30д\n"
              "2010-01-01;2010-02-01;00л01м00д\n"
              "Итого;01л02м00д\n");
}

// A pension fund's own statement of one person's periods.
TEST(BatchRun, SummaryWithTheLastDayMatchesTheFundsStatement)
{
    const std::string input = "30.07.1975;20.10.1975\n02.11.1975;04.11.1977\n05.08.1983;03.08.1988\n"
                              "04.08.1988;31.12.1990\n01.01.1991;13.03.1992\n18.10.1999;08.09.2000\n";
    const CliRun run = runCli({"-i", "--summary"}, input, kRussian);
    EXPECT_EQ(run.out, "Сотрудник;Периодов;Стаж;Дней в пересечениях\nИтого;6;11л08м28д;0\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// Стаж on a date: each period cut at it, one starting after it left out and
// not among the periods counted, though its person is still listed.
TEST(BatchRun, SummaryOnADateCountsThePeriodsBeforeIt)
{
    const std::string input = "ФИО;Начало;Конец\n"
                              "Иванов;01.2019;2020\n"
                              "Иванов;2020-07-01;н.в.\n"
                              "Петров;2021-01-01;2021-02-01\n";
    const CliRun run = runCli({"-i", "--summary", "--on", "2020-06-30"}, input, kRussian);
    EXPECT_EQ(run.out, "ФИО;Периодов;Стаж;Дней в пересечениях\n"
                       "Иванов;1;01л05м17д;0\n"
                       "Петров;0;00л00м00д;0\n");
    EXPECT_EQ(run.err, "строка 2: начальная дата «01.2019» прочитана как 15.01.2019: день не указан, взято 15-е число\n"
                       "строка 2: конечная дата «2020» прочитана как 01.07.2020: указан только год, взято 1 июля\n"
                       "строка 3: период начинается после 30.06.2020 и на эту дату не учитывается\n"
                       "строка 4: период начинается после 30.06.2020 и на эту дату не учитывается\n");
    EXPECT_EQ(run.status, 0);
}

TEST(BatchRun, TotalUsesTheLinesSeparatorAndStandsAloneOnEmptyInput)
{
    const CliRun tabbed = runCli({"--total"}, "2010-01-01\t2010-03-01\t1,5\n", kRussian);
    EXPECT_EQ(tabbed.out, "2010-01-01\t2010-03-01\t1,5\t00л03м00д\nИтого\t00л03м00д\n");
    EXPECT_EQ(tabbed.status, 0);

    const CliRun empty = runCli({"--total"}, "# nothing yet\n", kRussian);
    EXPECT_EQ(empty.out, "# nothing yet\nИтого;00л00м00д\n");
    EXPECT_EQ(empty.status, 0);
}

// Many lines cross the reader's block boundaries; none may be lost, split or
// doubled there. A line longer than the block is read whole.
TEST(BatchRun, LargeInputComesBackLineForLine)
{
    struct Known {
        std::string line;
        std::string printed;
    };
    const std::vector<Known> known{
        {"2010-01-15;2010-03-20", "2010-01-15;2010-03-20;00л02м05д"},
        {"15.01.2010;20.03.2011;1,5", "15.01.2010;20.03.2011;1,5;01л09м08д"},
        {"2010-01-01\t2010-02-01", "2010-01-01\t2010-02-01\t00л01м00д"},
    };
    constexpr int kLines = 60000;
    constexpr int kOverlongLine = 30000;
    std::string input;
    std::string expected;
    for (int i = 1; i <= kLines; ++i) {
        if (i == kOverlongLine) {
            input += std::string(300 * 1024, 'x') + "\n";
            expected += std::string(300 * 1024, 'x') + ";\n";
            continue;
        }
        const Known& k = known[static_cast<std::size_t>(i) % known.size()];
        input += k.line + (i % 2 == 0 ? "\r\n" : "\n");
        expected += k.printed + "\n";
    }

    const CliRun run = runCli({}, input, kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out == expected) << "output differs from the input line for line";
    EXPECT_EQ(run.err.rfind("строка 30000: ожидается 2 или 3 поля", 0), 0u) << run.err;
}

// Lines within the limit but far longer than the output is written out in
// must come back whole; a report quotes only the start of a long field.
TEST(BatchRun, LongLinesWithinTheLimitComeBackWhole)
{
    const std::string padding(200 * 1024, ' ');
    const std::string comment = "#" + std::string(200 * 1024, 'c');
    const std::string paddedRow = padding + "2010-01-15;2010-03-20";
    const std::string longDate(150 * 1024, '7');
    const std::string input = comment + "\n" + paddedRow + "\n" + longDate + ";2010-03-20\n";

    const CliRun run = runCli({}, input, kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out == comment + "\n" + paddedRow + ";00л02м05д\n" + longDate + ";2010-03-20;\n")
        << "a long line came back altered";
    EXPECT_EQ(run.err, "строка 3: начальная дата «" + longDate.substr(0, 60) +
                           "…» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ\n");
}

} // namespace
