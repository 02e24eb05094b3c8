// Workbooks through the real binary: the sheet's rows back as CSV with the
// period, date cells counted as dates, a number in a date column refused
// with its hint, sheets chosen by name or number, files of other kinds
// refused by their content; and the same table from XLSX, ODS, XLS and CSV
// giving the same summary.

#include "cli_process.h"
#include "workbook_fixtures.h"
#include "workbook_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using fixtures::xlsxRow;

const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};

class TempFile {
public:
    // The process's number in the name: ctest runs the tests side by side.
    TempFile(const std::string& name, const std::string& bytes)
        : path_(testing::TempDir() + "/" + std::to_string(getpid()) + "-" + name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// ФИО, Начало, Конец, Коэф.: date cells in two date styles, text dates, a
// continued person, an empty row, a coefficient as a number; rows without
// a coefficient end early, as sheets store them, yet their results stand
// under «Стаж» with the others'.
std::string staffXlsx()
{
    const std::string rows =
        xlsxRow(1, R"(<c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>3</v></c>)") +
        xlsxRow(2, R"(<c t="s"><v>4</v></c><c s="1"><v>36965</v></c><c s="2"><v>38595</v></c><c><v>1.5</v></c>)") +
        xlsxRow(3, R"(<c r="B3" s="1"><v>38596</v></c><c s="1"><v>39000</v></c>)") +
        xlsxRow(5, R"(<c t="s"><v>5</v></c><c t="inlineStr"><is><t>01.02.2003</t></is></c>)"
                   R"(<c t="inlineStr"><is><t>31.12.2004</t></is></c>)");
    return fixtures::xlsxOf({{"Сотрудники", rows, ""}, {"Пусто", "", ""}},
                            {"ФИО", "Начало", "Конец", "Коэф.", "Иванов Иван", "Петрова Анна"});
}

std::string staffOds()
{
    const auto text = [](const std::string& value) {
        return "<table:table-cell office:value-type=\"string\"><text:p>" + value + "</text:p></table:table-cell>";
    };
    const auto date = [](const std::string& value) {
        return "<table:table-cell office:value-type=\"date\" office:date-value=\"" + value + "\"/>";
    };
    const std::string rows =
        "<table:table-row>" + text("ФИО") + text("Начало") + text("Конец") + text("Коэф.") + "</table:table-row>" +
        "<table:table-row>" + text("Иванов Иван") + date("2001-03-15") + date("2005-08-31") +
        R"(<table:table-cell office:value-type="float" office:value="1.5"/></table:table-row>)" +
        "<table:table-row><table:table-cell/>" + date("2005-09-01") + date("2006-10-10") + "</table:table-row>" +
        "<table:table-row/>" + "<table:table-row>" + text("Петрова Анна") + text("01.02.2003") + text("31.12.2004") +
        "</table:table-row>";
    return fixtures::odsOf({{"Сотрудники", rows}});
}

std::string staffXls()
{
    using fixtures::XlsCell;
    return fixtures::xlsOf("Сотрудники", {
                                              {0, 0, XlsCell::Text, "ФИО", 0},
                                              {0, 1, XlsCell::Text, "Начало", 0},
                                              {0, 2, XlsCell::Text, "Конец", 0},
                                              {0, 3, XlsCell::Text, "Коэф.", 0},
                                              {1, 0, XlsCell::Text, "Иванов Иван", 0},
                                              {1, 1, XlsCell::Date, "", 36965},
                                              {1, 2, XlsCell::Date, "", 38595},
                                              {1, 3, XlsCell::Number, "", 1.5},
                                              {2, 1, XlsCell::Date, "", 38596},
                                              {2, 2, XlsCell::Date, "", 39000},
                                              {4, 0, XlsCell::Text, "Петрова Анна", 0},
                                              {4, 1, XlsCell::Text, "01.02.2003", 0},
                                              {4, 2, XlsCell::Text, "31.12.2004", 0},
                                          });
}

const std::string kStaffCsv = "ФИО;Начало;Конец;Коэф.\n"
                              "Иванов Иван;15.03.2001;31.08.2005;1,5\n"
                              ";01.09.2005;10.10.2006\n"
                              "\n"
                              "Петрова Анна;01.02.2003;31.12.2004\n";

TEST(CliWorkbook, RowsBackAsCsvWithTheirPeriodsDateCellsAsDates)
{
    const TempFile book("staff.xlsx", staffXlsx());
    const CliRun run = runCli({book.path()}, "", kRussian);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ФИО;Начало;Конец;Коэф.;Стаж\n"
                       "Иванов Иван;2001-03-15;2005-08-31;1,5;06л08м09д\n"
                       ";2005-09-01;2006-10-10;;01л01м09д\n"
                       "\n"
                       "Петрова Анна;01.02.2003;31.12.2004;;01л10м30д\n");
    EXPECT_EQ(run.err, "");
}

TEST(CliWorkbook, SameSummaryFromEveryFormOfTheTable)
{
    const TempFile xlsx("staff.xlsx", staffXlsx());
    const TempFile ods("staff.ods", staffOds());
    const TempFile xls("staff.xls", staffXls());
    const TempFile csv("staff.csv", kStaffCsv);
    const std::string expected = "ФИО;Периодов;Стаж;Дней в пересечениях\n"
                                 "Иванов Иван;2;07л09м18д;0\n"
                                 "Петрова Анна;1;01л11м00д;0\n";
    for (const TempFile* file : {&xlsx, &ods, &xls, &csv}) {
        const CliRun run = runCli({"--summary", file->path()}, "", kRussian);
        EXPECT_EQ(run.status, 0) << file->path() << run.err;
        EXPECT_EQ(run.out, expected) << file->path();
    }
}

TEST(CliWorkbook, SheetsByNameOrNumber)
{
    const TempFile book("two.xlsx", fixtures::xlsxOf({{"Лист1", xlsxRow(1, R"(<c t="s"><v>0</v></c>)"), ""},
                                                     {"Отдел", xlsxRow(1, R"(<c s="1"><v>36965</v></c><c s="1"><v>36966</v></c>)"), ""}},
                                                    {"заметки"}));
    for (const char* choice : {"Отдел", "2"}) {
        const CliRun run = runCli({"--sheet", choice, book.path()}, "", kRussian);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "2001-03-15;2001-03-16;00л00м01д\n");
    }
    const CliRun missing = runCli({"--sheet=Склад", book.path()}, "", kRussian);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, book.path() + ": --sheet: листа «Склад» нет; листы книги: «Лист1», «Отдел»; "
                                         "укажите название или номер с 1\n");
}

// A sheet without a header has its columns found as a text table's: the
// row numbers first are no coefficient.
TEST(CliWorkbook, ColumnsOfASheetWithoutAHeaderFoundByContent)
{
    const std::string rows =
        xlsxRow(1, R"(<c><v>1</v></c><c t="s"><v>0</v></c><c s="1"><v>36965</v></c><c s="1"><v>38595</v></c>)") +
        xlsxRow(2, R"(<c><v>2</v></c><c t="s"><v>0</v></c><c s="1"><v>38596</v></c><c s="1"><v>39000</v></c>)");
    const TempFile book("numbered.xlsx", fixtures::xlsxOf({{"Лист1", rows, ""}}, {"Иванов Иван"}));
    const CliRun run = runCli({"--total", book.path()}, "", kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1;Иванов Иван;2001-03-15;2005-08-31;04л05м16д\n"
                       "2;Иванов Иван;2005-09-01;2006-10-10;01л01м09д\n"
                       "Итого;05л06м25д\n");
    EXPECT_EQ(run.err, book.path() + ": столбцы: начало — 3, конец — 4, коэффициент — нет\n");
}

// A workbook saved by a spreadsheet from a CSV export whose first line is a
// title: the header is found under it, the title and the empty row are kept
// and said once.
TEST(CliWorkbook, TitleAboveTheHeaderIsPassedOverAndSaid)
{
    const std::string fixtures = SROKOVED_CLI_FIXTURES;
    const std::string book = fixtures + "/title_above_header.xlsx";
    const CliRun run = runCli({"--total", book}, "", kRussian);
    std::ifstream expected(fixtures + "/expected/title_above_header_total.csv", std::ios::binary);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(std::istreambuf_iterator<char>(expected), {}));
    EXPECT_EQ(run.err, book + ": строки 1–2 над заголовком пропущены\n");
}

TEST(CliWorkbook, ANumberInADateColumnIsRefusedWithTheHint)
{
    const TempFile book("numbers.xlsx",
                        fixtures::xlsxOf({{"Лист1", xlsxRow(1, R"(<c><v>36965</v></c><c s="1"><v>36966</v></c>)"), ""}}, {}));
    const CliRun run = runCli({book.path()}, "", kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "36965;2001-03-16;\n");
    EXPECT_NE(run.err.find("строка 1: начальная дата «36965»"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("задайте этим ячейкам формат даты"), std::string::npos) << run.err;
}

// «03.2019» typed into a cell of number format is kept as the number 3.2019:
// the message names the month and year it probably was.
TEST(CliWorkbook, AMonthAndYearKeptAsANumberIsNamed)
{
    const TempFile book("month.xlsx",
                        fixtures::xlsxOf({{"Лист1", xlsxRow(1, R"(<c><v>3.2019</v></c><c s="1"><v>44196</v></c>)"), ""}}, {}));
    const CliRun run = runCli({book.path()}, "", kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, book.path() + ": строка 1: начальная дата «3,2019» — число, а не дата: похоже, это месяц и год "
                                     "03.2019, которые электронная таблица сохранила как дробное число; задайте этим "
                                     "ячейкам текстовый формат или формат даты, введите даты снова и сохраните таблицу\n");
}

// The content decides, whatever the name says; nothing of a refused file
// reaches the output.
TEST(CliWorkbook, FilesOfOtherKindsAreRefusedByTheirContent)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::string says;
    };
    const Case cases[] = {
        {"table.csv", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", "это PDF-документ, а не таблица"},
        {"table.txt", std::string("\x00\x01\x02garbage", 10), "это двоичные данные, а не таблица"},
        {"table.xlsx", fixtures::zipOf({{"photo.jpg", "JFIF"}}), "это ZIP-архив, но в нём нет книги XLSX или ODS"},
        {"cut.xlsx", staffXlsx().substr(0, 300), "файл повреждён или обрезан"},
        {"cut.xls", staffXls().substr(0, 2000), "файл повреждён или обрезан"},
    };
    for (const Case& c : cases) {
        const TempFile file(c.name, c.bytes);
        const CliRun run = runCli({file.path()}, "", kRussian);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err.rfind("srokoved-cli: " + file.path() + ": " + c.says, 0), 0u) << run.err;
    }
}

using srokoved::SheetCell;
using srokoved::SheetRow;

SheetCell text(const std::string& value)
{
    return SheetCell::ofText(value);
}
SheetCell number(double value)
{
    return SheetCell::ofNumber(value);
}
SheetCell date(int year, int month, int day)
{
    return SheetCell::ofDate({year, month, day});
}

// XLSX in, -o out.xlsx, read back: the input's cells as they were (dates as
// dates, the coefficient a number), «Стаж» and its three numbers, the
// totals, and the summary on a sheet of its own.
TEST(CliWorkbook, WrittenBackAsAWorkbookThatSums)
{
    const TempFile book("staff.xlsx", staffXlsx());
    const TempFile out("out.xlsx", "");
    const CliRun run = runCli({"--total", "--summary", "-o", out.path(), book.path()}, "", kRussian);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const srokoved::WorkbookReading reading = srokoved::readWorkbookFile(out.path());
    ASSERT_EQ(reading.status, srokoved::WorkbookStatus::Read) << reading.detail;
    ASSERT_EQ(reading.workbook.sheets.size(), 2u);
    const auto& rows = reading.workbook.sheets[0].rows;
    EXPECT_EQ(reading.workbook.sheets[0].name, "Стаж");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (SheetRow{text("ФИО"), text("Начало"), text("Конец"), text("Коэф."), text("Стаж"), text("Лет"),
                                 text("Месяцев"), text("Дней")}));
    EXPECT_EQ(rows[1], (SheetRow{text("Иванов Иван"), date(2001, 3, 15), date(2005, 8, 31), number(1.5),
                                 text("06л08м09д"), number(6), number(8), number(9)}));
    EXPECT_EQ(rows[2], (SheetRow{SheetCell(), date(2005, 9, 1), date(2006, 10, 10), SheetCell(), text("01л01м09д"),
                                 number(1), number(1), number(9)}));
    EXPECT_TRUE(rows[3].empty());
    EXPECT_EQ(rows[4][1], text("01.02.2003"));
    EXPECT_EQ(rows[5], (SheetRow{text("Иванов Иван"), text("Итого"), SheetCell(), SheetCell(), text("07л09м18д"),
                                 number(7), number(9), number(18)}));
    const srokoved::Sheet& summary = reading.workbook.sheets[1];
    EXPECT_EQ(summary.name, "Сводка");
    ASSERT_EQ(summary.rows.size(), 3u);
    EXPECT_EQ(summary.rows[0], (SheetRow{text("ФИО"), text("Периодов"), text("Стаж"), text("Лет"), text("Месяцев"),
                                         text("Дней"), text("Дней в пересечениях")}));
    EXPECT_EQ(summary.rows[1], (SheetRow{text("Иванов Иван"), number(2), text("07л09м18д"), number(7), number(9),
                                         number(18), number(0)}));
}

// With a personnel number the summary has the name beside it: five columns,
// which the summary sheet keeps rather than dropping every line.
TEST(CliWorkbook, SummarySheetWithNumberAndName)
{
    const TempFile csv("numbered.csv", "Таб. №;ФИО;Начало;Конец\n"
                                       "7;Иванов Иван;01.01.2001;31.12.2001\n"
                                       "8;Иванов Иван;01.01.2002;31.12.2002\n");
    const TempFile out("out.xlsx", "");
    const CliRun run = runCli({"--summary", "-i", "-o", out.path(), csv.path()}, "", kRussian);
    EXPECT_EQ(run.status, 0) << run.err;
    const srokoved::WorkbookReading reading = srokoved::readWorkbookFile(out.path());
    ASSERT_EQ(reading.status, srokoved::WorkbookStatus::Read) << reading.detail;
    ASSERT_EQ(reading.workbook.sheets.size(), 2u);
    const auto& rows = reading.workbook.sheets[1].rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (SheetRow{text("Таб. №"), text("ФИО"), text("Периодов"), text("Стаж"), text("Лет"),
                                 text("Месяцев"), text("Дней"), text("Дней в пересечениях")}));
    EXPECT_EQ(rows[2], (SheetRow{text("8"), text("Иванов Иван"), number(1), text("01л00м00д"), number(1), number(0),
                                 number(0), number(0)}));
}

// A text table written as a workbook: its dates and numbers typed as the
// one cell reading reads them; and -o FILE.csv the same bytes as standard
// output would have.
TEST(CliWorkbook, TextTablesToEitherKindOfFile)
{
    const TempFile csv("staff.csv", kStaffCsv);
    const TempFile xlsx("out.xlsx", "");
    const CliRun toXlsx = runCli({"-o", xlsx.path(), csv.path()}, "", kRussian);
    EXPECT_EQ(toXlsx.status, 0) << toXlsx.err;
    const srokoved::WorkbookReading reading = srokoved::readWorkbookFile(xlsx.path());
    ASSERT_EQ(reading.status, srokoved::WorkbookStatus::Read) << reading.detail;
    ASSERT_GE(reading.workbook.sheets[0].rows.size(), 2u);
    EXPECT_EQ(reading.workbook.sheets[0].rows[1], (SheetRow{text("Иванов Иван"), date(2001, 3, 15), date(2005, 8, 31),
                                                            number(1.5), text("06л08м09д"), number(6), number(8),
                                                            number(9)}));

    // Only a period's own cells are typed: a personnel number «1999» and a
    // note «03.2001» were once written as the dates they would read as.
    const TempFile numbered("numbered.csv", "Таб. №;ФИО;Начало;Конец;Коэф.;Примечание\n"
                                            "1999;Иванов;01.09.2005;31.08.2010;1.5;03.2001\n");
    const CliRun numberedRun = runCli({"-o", xlsx.path(), numbered.path()}, "", kRussian);
    EXPECT_EQ(numberedRun.status, 0) << numberedRun.err;
    const srokoved::WorkbookReading numberedBook = srokoved::readWorkbookFile(xlsx.path());
    ASSERT_EQ(numberedBook.status, srokoved::WorkbookStatus::Read) << numberedBook.detail;
    ASSERT_GE(numberedBook.workbook.sheets[0].rows.size(), 2u);
    EXPECT_EQ(numberedBook.workbook.sheets[0].rows[1],
              (SheetRow{text("1999"), text("Иванов"), date(2005, 9, 1), date(2010, 8, 31), number(1.5), text("03.2001"),
                        text("07л06м00д"), number(7), number(6), number(0)}));

    const TempFile out("out.csv", "");
    const CliRun toCsv = runCli({"-o", out.path(), csv.path()}, "", kRussian);
    const CliRun toStdout = runCli({csv.path()}, "", kRussian);
    EXPECT_EQ(toCsv.status, 0) << toCsv.err;
    EXPECT_EQ(toCsv.out, "");
    std::ifstream file(out.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), toStdout.out);

    // Never onto the table being read.
    const CliRun onto = runCli({"-o", csv.path(), csv.path()}, "", kRussian);
    EXPECT_EQ(onto.status, 2);
    std::ifstream kept(csv.path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), kStaffCsv);
}

} // namespace
