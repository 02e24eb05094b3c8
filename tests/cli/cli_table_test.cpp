// Tables as spreadsheet programs save them, through the real binary: a
// header with names, quotes, a BOM and CRLF; ',' as delimiter with "1,5";
// Windows-1251 in and out; failing rows kept in place; totals and summaries
// with and without the last day and merged overlaps. Each case compares the
// whole output with a file of expected bytes and the whole error stream.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};
const std::vector<std::string> kAmerican{"LC_ALL=en_US.UTF-8"};
const std::string kFixtures = SROKOVED_CLI_FIXTURES;

std::string fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct TableCase {
    std::string name;
    std::vector<std::string> environment;
    std::vector<std::string> options;
    std::string fixture;   // in fixtures/, given as the last argument
    std::string expected;  // in fixtures/expected/
    std::string err;       // "@" stands for the fixture's path
    int status;
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

class Table : public testing::TestWithParam<TableCase> {};

TEST_P(Table, GivesTheExpectedBytes)
{
    const TableCase& c = GetParam();
    const std::string path = kFixtures + "/" + c.fixture;
    std::vector<std::string> arguments = c.options;
    arguments.push_back(path);
    const CliRun run = runCli(arguments, "", c.environment);

    std::string err = c.err;
    for (auto at = err.find('@'); at != std::string::npos; at = err.find('@', at + path.size()))
        err.replace(at, 1, path);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.out == fileBytes(kFixtures + "/expected/" + c.expected)) << run.out;
    EXPECT_EQ(run.err, err);
}

const std::string kBomRowErrors =
    "@: строка 6: начальная дата «31.02.2011»: в феврале 2011 года 28 дней\n"
    "@: строка 8: конечная дата «43831» похожа на номер дня из электронной таблицы, а не на дату; задайте этим "
    "ячейкам формат даты и сохраните таблицу снова\n"
    "@: строка 9: дата «19.06.63» прочитана как 19.06.1963 (год из двух цифр — последний такой год не позже "
    "текущего); так же читаются и другие такие даты этой таблицы, а с --two-digit-years=refuse они не "
    "принимаются\n";
const std::string kOverlapHint = "; с --merge-overlaps эти дни считаются один раз\n";
const std::string kHrExportReports =
    "@: строка 2: дата «01.09.98» прочитана как 01.09.1998 (год из двух цифр — последний такой год не позже "
    "текущего); так же читаются и другие такие даты этой таблицы, а с --two-digit-years=refuse они не "
    "принимаются\n"
    "@: строка 4: ФИО «Смирнова Анна Петровна» стоит при двух табельных номерах: «101» и «102»; они считаются "
    "разными людьми\n"
    "@: строка 6: табельный номер «103» стоит при двух ФИО: «Кузнецов Олег» и «Кузнецов О.»; это считается "
    "одним человеком\n";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Table,
    testing::Values(
        TableCase{"BomCrlfRows", kRussian, {}, "staff_bom_crlf.csv", "bom_crlf_rows.csv",
                  kBomRowErrors + "@: строки 4 и 7 («Петрова А.»): периоды пересекаются на 30 дней" + kOverlapHint, 1},
        TableCase{"BomCrlfInclusiveTotal", kRussian, {"-i", "--total"}, "staff_bom_crlf.csv",
                  "bom_crlf_inclusive_total.csv",
                  kBomRowErrors + "@: строки 4 и 7 («Петрова А.»): периоды пересекаются на 31 день" + kOverlapHint, 1},
        TableCase{"BomCrlfSummary", kRussian, {"--summary"}, "staff_bom_crlf.csv", "bom_crlf_summary.csv",
                  kBomRowErrors + "@: строки 4 и 7 («Петрова А.»): периоды пересекаются на 30 дней" + kOverlapHint, 1},
        TableCase{"BomCrlfInclusiveMergedSummary", kRussian, {"-i", "--summary", "--merge-overlaps"},
                  "staff_bom_crlf.csv", "bom_crlf_inclusive_merged_summary.csv", kBomRowErrors, 1},
        TableCase{"CommaRows", kRussian, {"--today", "2020-02-29"}, "staff_comma.csv", "comma_rows.csv",
                  "@: строка 5: Конечная дата не может быть раньше чем начальная!!\n", 1},
        TableCase{"CommaInclusiveSummary", kRussian, {"-i", "--summary", "--today", "2020-02-29"}, "staff_comma.csv",
                  "comma_inclusive_summary.csv", "@: строка 5: Конечная дата не может быть раньше чем начальная!!\n", 1},
        TableCase{"CommaInAPointLocale", kAmerican, {"--today", "2020-02-29"}, "staff_comma.csv",
                  "comma_point_locale_rows.csv",
                  "@: строка 4: начальная дата «15.01.2010» не читается; ожидается ГГГГ-ММ-ДД или ММ/ДД/ГГГГ\n"
                  "@: строка 4: конечная дата «20.03.2011» не читается; ожидается ГГГГ-ММ-ДД или ММ/ДД/ГГГГ\n"
                  "@: строка 5: Конечная дата не может быть раньше чем начальная!!\n",
                  1},
        TableCase{"Windows1251InclusiveRows", kRussian, {"-i", "--today", "2020-01-01"}, "staff_1251.csv",
                  "1251_inclusive_rows.csv", "@: строки 2 и 3 («17»): периоды пересекаются на 396 дней" + kOverlapHint,
                  0},
        TableCase{"Windows1251InclusiveMergedSummary", kRussian,
                  {"-i", "--summary", "--merge-overlaps", "--today", "2020-01-01"}, "staff_1251.csv",
                  "1251_inclusive_merged_summary.csv", "", 0},
        TableCase{"Windows1251SummaryPersonChosenByName", kRussian,
                  {"--summary", "--columns", "person=Сотрудник", "--today", "2020-01-01"}, "staff_1251.csv",
                  "1251_summary_person_by_name.csv",
                  "@: строки 2 и 3 («Кузнецова Ё.»): периоды пересекаются на 395 дней" + kOverlapHint, 0},
        // The delimiter is the one that splits every line alike, not the
        // first one met in the header.
        // One stray byte in a UTF-8 file fails its own row only.
        TableCase{"Utf8WithAStrayByte", kRussian, {"-i", "--total"}, "staff_utf8_stray_byte.csv",
                  "utf8_stray_byte_inclusive_total.csv",
                  "@: строка 3: байт 0xFF после «Петр» не является частью текста UTF-8, а файл в остальном в UTF-8; "
                  "строка оставлена без расчёта (если таблица в Windows-1251, укажите --encoding cp1251)\n",
                  1},
        // Our own summary given back: one message, not a failure a line.
        TableCase{"OwnSummaryGivenBack", kRussian, {"--total"}, "expected/hr_export_summary.csv", "nothing.csv",
                  "@: это сводка по сотрудникам («Таб. №;ФИО;Периодов;Стаж;…»), а не таблица периодов; стаж "
                  "считается по таблице с датами начала и конца периодов\n",
                  1},
        TableCase{"OwnWindows1251SummaryGivenBack", kRussian, {"--summary"},
                  "expected/1251_inclusive_merged_summary.csv", "nothing.csv",
                  "@: это сводка по сотрудникам («Табельный номер;Сотрудник;Периодов;Стаж;…»), а не таблица "
                  "периодов; стаж считается по таблице с датами начала и конца периодов\n",
                  1},
        TableCase{"CommaTableWithASemicolonInAHeading", kRussian, {"-i", "--total"}, "comma_semicolon_in_heading.csv",
                  "comma_semicolon_in_heading_inclusive_total.csv", "", 0},
        // An HR office's export: its own headings, ДД.ММ.ГГ years, a time
        // of day after a date, «по наст. время»; the person is the number,
        // shown with the name; namesakes with two numbers and a number with
        // two spellings of a name are each said once. By hand: 101 is
        // 06л11м30д + 19л00м00д = 26л00м00д, 103 is 07л09м30д + 04л08м00д
        // = 12л06м00д.
        TableCase{"HrExportSummary", kRussian, {"--summary", "--today", "2024-09-01"}, "hr_export.csv",
                  "hr_export_summary.csv", kHrExportReports, 0},
        TableCase{"HrExportTotal", kRussian, {"--total", "--today", "2024-09-01"}, "hr_export.csv",
                  "hr_export_total.csv", kHrExportReports, 0},
        // No header, a row number first, a personnel number, name, employer
        // and post before the dates: the columns come from what they hold,
        // and what was taken is said. By hand: 02л08м02д + 03л09м25д +
        // 03л00м00д = 09л05м27д; the row number taken as the coefficient
        // would make it 02л08м02д + 2 × 03л09м25д + 3 × 03л00м00д = 19л03м22д,
        // which is what the user gets by choosing so.
        TableCase{"RowNumbersFirstWithoutHeader", kRussian, {"--total"}, "numbered_no_header.csv",
                  "numbered_no_header_total.csv", "@: столбцы: начало — 6, конец — 7, коэффициент — нет\n", 0},
        TableCase{"RowNumberChosenAsTheCoefficient", kRussian, {"--total", "--columns", "start=6,end=7,coef=1"},
                  "numbered_no_header.csv", "numbered_no_header_number_as_coefficient_total.csv", "", 0},
        // Our own --total output opened and saved back by a spreadsheet: no
        // BOM, LF, two-digit years, rows padded to the widest. The «Стаж»
        // column is filled anew, the «Итого» lines are written anew, and
        // the bytes come back the same.
        TableCase{"OwnTotalResavedBySpreadsheet", kRussian, {"--total"}, "staff_total_resaved.csv",
                  "staff_total_resaved_total.csv",
                  "@: строка 2: дата «01.09.05» прочитана как 01.09.2005 (год из двух цифр — последний такой год не "
                  "позже текущего); так же читаются и другие такие даты этой таблицы, а с --two-digit-years=refuse "
                  "они не принимаются\n"
                  "@: строка 6: начальная дата «31.02.2011»: в феврале 2011 года 28 дней\n"
                  "@: строка 8: конечная дата «43831» похожа на номер дня из электронной таблицы, а не на дату; "
                  "задайте этим ячейкам формат даты и сохраните таблицу снова\n"
                  "@: строки 4 и 7 («Петрова А.»): периоды пересекаются на 30 дней" + kOverlapHint,
                  1},
        TableCase{"OwnPlainTotalResavedBySpreadsheet", kRussian, {"--total"}, "plain_total_resaved.csv",
                  "plain_total_resaved_total.csv",
                  "@: строка 1: дата «15.01.10» прочитана как 15.01.2010 (год из двух цифр — последний такой год не "
                  "позже текущего); так же читаются и другие такие даты этой таблицы, а с --two-digit-years=refuse "
                  "они не принимаются\n"
                  "@: строки 1 и 2: периоды пересекаются на 17 дней" + kOverlapHint,
                  0}),
    [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// Standard input named "-" reads like a file, without a name before the
// line numbers; the encoding is found the same way.
TEST(Table, StandardInputAsADash)
{
    const CliRun run = runCli({"-i", "--today", "2020-01-01", "-"}, fileBytes(kFixtures + "/staff_1251.csv"), kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == fileBytes(kFixtures + "/expected/1251_inclusive_rows.csv"));
    EXPECT_EQ(run.err, "строки 2 и 3 («17»): периоды пересекаются на 396 дней" + kOverlapHint);
}

#ifndef _WIN32
// A console shows UTF-8: a Windows-1251 table's summary comes to it in
// UTF-8, its line ends kept.
TEST(Table, Windows1251SummaryOnATerminalIsUtf8)
{
    CliRun run;
    try {
        run = runCliOnTerminal({"-i", "--summary", "--merge-overlaps", "--today", "2020-01-01",
                                kFixtures + "/staff_1251.csv"},
                               "", kRussian);
    } catch (const NoTerminal& error) {
        GTEST_SKIP() << error.what();  // a machine without pseudo-terminals
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Табельный номер;Сотрудник;Периодов;Стаж;Дней в пересечениях\r\n"
                       "17;Кузнецова Ё.;2;37л11м02д;396\r\n"
                       "23;Орлов «старший»;1;04л00м00д;0\r\n");
    EXPECT_EQ(run.err, "");
}
#endif

// Periods that all share days make pairs by the million: five are listed
// per person, then how many more, and the total is still counted.
TEST(Table, OverlapsListedFivePerPersonThenCounted)
{
    std::string table = "ФИО;Начало;Конец\n";
    for (int i = 0; i < 8; ++i)
        table += "Иванов;2001-01-01;2001-01-10\n";
    table += "Петров;2001-01-01;2001-01-10\nПетров;2001-01-05;2001-01-20\n";
    const CliRun run = runCli({"-i", "--summary"}, table, kRussian);
    std::string expected;
    for (int second = 3; second <= 7; ++second)
        expected += "строки 2 и " + std::to_string(second) + " («Иванов»): периоды пересекаются на 10 дней" +
                    kOverlapHint;
    expected += "и ещё 23 пересечения («Иванов»)\n"
                "строки 10 и 11 («Петров»): периоды пересекаются на 6 дней" + kOverlapHint;
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, expected);

    std::string identical;
    for (int i = 0; i < 100'000; ++i)
        identical += "2001-01-01;2010-12-31\n";
    const CliRun many = runCli({"-i", "--total"}, identical, kRussian);
    EXPECT_EQ(many.status, 0);
    EXPECT_TRUE(many.out.ends_with("Итого;1000000л00м00д\n")) << many.out.substr(many.out.size() - 100);
    EXPECT_TRUE(many.err.ends_with("и ещё 4999949995 пересечений\n")) << many.err;
    EXPECT_EQ(std::count(many.err.begin(), many.err.end(), '\n'), 6);
}

// A quoted note of hundreds of kilobytes over thousands of lines, longer
// than the block read at once, is one record: the rows after it are rows.
TEST(Table, QuotedNoteLongerThanTheBlockIsOneRecord)
{
    std::string note;
    for (int line = 0; line < 9000; ++line)
        note += std::string(49, line % 2 == 0 ? 'n' : 'm') + "\n";
    const std::string input = "ФИО;Начало;Конец;Примечание\n"
                              "Иванов;01.09.2005;31.08.2010;\"" + note + "\"\n"
                              "Петров;15.01.2010;20.03.2011;\n";
    const CliRun run = runCli({"-i", "-"}, input, kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == "ФИО;Начало;Конец;Примечание;Стаж\n"
                           "Иванов;01.09.2005;31.08.2010;\"" + note + "\";05л00м00д\n"
                           "Петров;15.01.2010;20.03.2011;;01л02м07д\n")
        << run.out.substr(0, 200);
}

TEST(Table, UnknownColumnNameIsAUsageError)
{
    const CliRun run = runCli({"--columns", "start=Дата приёма", kFixtures + "/staff_comma.csv"}, "", kRussian);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("в заголовке нет столбца «Дата приёма»"), std::string::npos) << run.err;
}

// A person column chosen by name while the dates' columns have names no
// header rule knows: nothing to count, and the user is told what to add.
TEST(Table, ColumnsWithoutStartAndEndAreAUsageError)
{
    const CliRun run = runCli({"--total", "--columns", "person=Сотрудник", "-"},
                              "Сотрудник;Вход;Выход\nИванов;2010-01-01;2011-01-01\n", kRussian);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "--columns: в заголовке не найдены столбцы начала и конца периода; укажите название столбца "
                       "из первой строки или его номер, например --columns start=2,end=3\n");
}

TEST(Table, MissingFileIsAUsageError)
{
    const CliRun run = runCli({"no-such-table.csv"}, "", kRussian);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("файл «no-such-table.csv» не открывается"), std::string::npos) << run.err;
}

} // namespace

namespace {

// Our own output run again, as a spreadsheet saves it back: the «Стаж»
// column is filled anew and not added, the «Итого» lines are written anew
// and not read as rows; the bytes come out the same.
TEST(Table, OurOwnTotalOutputRunsAgainUnchanged)
{
    const std::string path = kFixtures + "/staff_bom_crlf.csv";
    const CliRun first = runCli({"--total", path}, "", kRussian);
    const CliRun again = runCli({"--total", "-"}, first.out, kRussian);
    EXPECT_EQ(again.status, first.status);
    EXPECT_TRUE(again.out == first.out) << again.out;
    EXPECT_EQ(again.err.find("Итого"), std::string::npos) << again.err;

    const std::string plain = "15.01.2010;20.03.2011\n01.01.2010;01.02.2010;1,5\n";
    const CliRun plainFirst = runCli({"--total"}, plain, kRussian);
    EXPECT_EQ(plainFirst.out, "15.01.2010;20.03.2011;01л02м05д\n01.01.2010;01.02.2010;1,5;00л01м15д\nИтого;01л03м20д\n");
    const CliRun plainAgain = runCli({"--total"}, plainFirst.out, kRussian);
    EXPECT_EQ(plainAgain.status, 0);
    EXPECT_EQ(plainAgain.out, plainFirst.out);
    // Without --total a total line passes through as it is, uncounted.
    EXPECT_EQ(runCli({}, plainFirst.out, kRussian).out, plainFirst.out);
}

} // namespace

namespace {

// The headings HR offices use name the columns; the person is the number.
TEST(Table, HrHeadingsAreAHeader)
{
    const std::string input = "Таб. №;ФИО;Организация;Должность;Дата приёма;Дата увольнения\n"
                              "17;Иванов;школа;учитель;01.09.1998;31.08.2010\n"
                              "17;Иванов;гимназия;завуч;01.09.2010;31.08.2012\n";
    const CliRun run = runCli({"--total"}, input, kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Таб. №;ФИО;Организация;Должность;Дата приёма;Дата увольнения;Стаж\n"
                       "17;Иванов;школа;учитель;01.09.1998;31.08.2010;11л11м30д\n"
                       "17;Иванов;гимназия;завуч;01.09.2010;31.08.2012;01л11м30д\n"
                       "17;Иванов;;;Итого;;14л00м00д\n");
    EXPECT_EQ(run.err, "");
}

// With a number and a name the summary shows both; a number with two names
// and a name with two numbers are said once each.
TEST(Table, NumberAndNameSideBySide)
{
    const std::string input = "Таб. №;ФИО;Дата приёма;Дата увольнения\n"
                              "17;Иванов;01.09.1998;31.08.2010\n"
                              "17;Иванов И.;01.09.2010;31.08.2012\n"
                              "18;Петров;01.09.2010;31.08.2012\n"
                              "19;Петров;01.09.2011;31.08.2012\n";
    const CliRun run = runCli({"--summary"}, input, kRussian);
    EXPECT_EQ(run.out, "Таб. №;ФИО;Периодов;Стаж;Дней в пересечениях\n"
                       "17;Иванов;2;14л00м00д;0\n"
                       "18;Петров;1;02л00м00д;0\n"
                       "19;Петров;1;01л00м00д;0\n");
    EXPECT_EQ(run.err, "строка 3: табельный номер «17» стоит при двух ФИО: «Иванов» и «Иванов И.»; это считается "
                       "одним человеком\n"
                       "строка 5: ФИО «Петров» стоит при двух табельных номерах: «18» и «19»; они считаются "
                       "разными людьми\n");
}

} // namespace

namespace {

struct ContentCase {
    std::string name;
    std::vector<std::string> options;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColumnsByContent : public testing::TestWithParam<ContentCase> {};

// A table without a header: its columns come from what the first records
// hold, and what was taken is said once without failing the run.
TEST_P(ColumnsByContent, AreFoundAndSaid)
{
    const ContentCase& c = GetParam();
    const CliRun run = runCli(c.options, c.input, kRussian);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ColumnsByContent,
    testing::Values(
        ContentCase{"NameBeforeTheDatesNoteAfterTheCoefficient",
                    {},
                    "Петрова;01.09.2005;31.08.2010;1,5;учитель\nПетрова;01.09.2010;31.12.2012;;завуч\n",
                    "Петрова;01.09.2005;31.08.2010;1,5;учитель;07л06м00д\n"
                    "Петрова;01.09.2010;31.12.2012;;завуч;02л03м30д\n",
                    "столбцы: начало — 2, конец — 3, коэффициент — 4\n", 0},
        ContentCase{"RowNumbersAfterTheDatesAreNoCoefficient",
                    {},
                    "01.09.2005;31.08.2010;1\n01.09.2010;31.12.2012;2\n01.01.2013;31.12.2014;3\n",
                    "01.09.2005;31.08.2010;1;04л11м30д\n01.09.2010;31.12.2012;2;02л03м30д\n"
                    "01.01.2013;31.12.2014;3;01л11м30д\n",
                    "столбцы: начало — 1, конец — 2, коэффициент — нет\n", 0},
        // Our periods in a column are filled anew there; a cell of that
        // column holding other text keeps it, the period going last.
        ContentCase{"OurPeriodColumnFilledAnew",
                    {},
                    "01.09.2005;31.08.2010;1,5;01л00м00д;учитель\n01.09.2010;31.12.2012;;00л01м00д;завуч\n"
                    "01.09.2013;31.12.2014;;вручную;директор\n",
                    "01.09.2005;31.08.2010;1,5;07л06м00д;учитель\n01.09.2010;31.12.2012;;02л03м30д;завуч\n"
                    "01.09.2013;31.12.2014;;вручную;директор;01л03м30д\n",
                    "столбцы: начало — 1, конец — 2, коэффициент — 3\n", 0},
        ContentCase{"PersonChosenOverTheColumnsFound",
                    {"--total", "--columns", "person=1"},
                    "Петрова;01.09.2005;31.08.2010;1,5;учитель\nИванов;01.09.2010;31.12.2012;;завуч\n",
                    "Петрова;01.09.2005;31.08.2010;1,5;учитель;07л06м00д\n"
                    "Иванов;01.09.2010;31.12.2012;;завуч;02л03м30д\n"
                    "Петрова;Итого;;;;07л06м00д\nИванов;Итого;;;;02л04м00д\n",
                    "столбцы: начало — 2, конец — 3, коэффициент — 4\n", 0},
        ContentCase{"NoDatesInRowsTooWideToBePlain",
                    {},
                    "Иванов;школа;учитель;1998\nПетров;лицей;завуч;2001\n",
                    "Иванов;школа;учитель;1998;\nПетров;лицей;завуч;2001;\n",
                    "в первых строках таблицы нет двух соседних столбцов с датами, а заголовка с названиями "
                    "столбцов нет; укажите столбцы дат, например --columns start=2,end=3\n"
                    "строка 1: ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, "
                    "коэффициент); полей в строке: 4\n"
                    "строка 2: ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, "
                    "коэффициент); полей в строке: 4\n",
                    1},
        // An export's title above its header: kept, said once, never a
        // failed row, and the header still names the columns.
        ContentCase{"TitleAndBlankLineAboveTheHeader",
                    {"--total"},
                    "Список сотрудников\n\nТаб. №;ФИО;Дата приема;Дата увольнения\n"
                    "1001;Иванов Иван Иванович;01.09.1998;30.06.2001\n",
                    "Список сотрудников\n\nТаб. №;ФИО;Дата приема;Дата увольнения;Стаж\n"
                    "1001;Иванов Иван Иванович;01.09.1998;30.06.2001;02л09м29д\n"
                    "1001;Иванов Иван Иванович;Итого;;02л09м29д\n",
                    "строки 1–2 над заголовком пропущены\n", 0},
        ContentCase{"TitleWithADateInItsTextInASummary",
                    {"--summary"},
                    "Список сотрудников на 01.12.2026;;;\nТаб. №;ФИО;Дата приема;Дата увольнения\n"
                    "1001;Иванов Иван Иванович;01.09.1998;30.06.2001\n",
                    "Таб. №;ФИО;Периодов;Стаж;Дней в пересечениях\n1001;Иванов Иван Иванович;1;02л09м29д;0\n",
                    "строка 1 над заголовком пропущена\n", 0},
        // A line above the header that holds a date is a row: no title then,
        // and the header further down is a failed row as before.
        ContentCase{"DatedLineAboveAHeaderIsARow",
                    {},
                    "Отдел\n01.01.2000;31.12.2000\nНачало;Конец\n",
                    "Отдел;\n01.01.2000;31.12.2000;00л11м30д\nНачало;Конец;\n",
                    "строка 1: ожидается 2 или 3 поля через «;» или табуляцию (начальная дата, конечная дата, "
                    "коэффициент); полей в строке: 1\n"
                    "строка 3: начальная дата «Начало» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ\n"
                    "строка 3: конечная дата «Конец» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ\n",
                    1}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

} // namespace
