// Workbooks read into typed cells: what each kind of cell becomes in XLSX
// and ODS, where rows and sheets land, and each way a file can be broken
// or hostile ending in its status within the limits.

#include "decimal_comma_locale.h"
#include "file_kind.h"
#include "spreadsheet_date.h"
#include "workbook_fixtures.h"
#include "workbook_reader.h"
#include "xlsx_writer.h"
#include "zip_archive.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

using namespace srokoved;
using fixtures::xlsxOf;
using fixtures::xlsxRow;
using Kind = SheetCell::Kind;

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
    return SheetCell::ofDate(CivilDate{year, month, day});
}

// EXPECT lets the test go on after a bad reading. An empty Sheet is returned rather than calling
// front() on no sheets.
Sheet onlySheet(const WorkbookReading& reading)
{
    EXPECT_EQ(reading.status, WorkbookStatus::Read) << reading.detail;
    EXPECT_EQ(reading.workbook.sheets.size(), 1u);
    return reading.workbook.sheets.empty() ? Sheet() : reading.workbook.sheets.front();
}

TEST(XlsxReader, TypesEachCellByItsTypeAndStyle)
{
    // 36965 is 15.03.2001 in the 1900 system.
    const std::string rows =
        xlsxRow(1, R"(<c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>Коэф.</t></is></c>)") +
        xlsxRow(2, R"(<c r="A2" t="s"><v>2</v></c><c r="B2" s="1"><v>36965</v></c><c r="C2" s="3"><v>1.5</v></c>)"
                   R"(<c r="D2" s="2"><f>B2+1</f><v>36966.75</v></c><c r="E2" s="4"><v>7</v></c>)"
                   R"(<c r="F2" t="b"><v>1</v></c><c r="G2" t="str"><f>A2</f><v>итог</v></c>)"
                   R"(<c r="H2" t="d"><v>2020-02-29T00:00:00</v></c>)") +
        // Row 3 is missing: it stays an empty row. Cells without a reference
        // follow the one before; rich text joins its runs, phonetic text is not
        // part of the value.
        xlsxRow(4, R"(<c r="B4"><v>2</v></c><c><v>3</v></c><c t="inlineStr"><is><r><t>Ив</t></r><r><t>анов</t></r>)"
                   R"(<rPh><t>ИВАНОВ</t></rPh></is></c>)");
    // The t="s" cells use indexes 0 to 2 of these shared strings. From the expected row, styles 1
    // and 2 show dates and 3 and 4 numbers. D2's cached 36966.75 becomes 16.03.2001, with the
    // fraction of a day dropped.
    const std::string bytes = xlsxOf({{"Стаж", rows, ""}}, {"ФИО", "Начало", "Петров Пётр"});
    const Sheet sheet = onlySheet(readZipWorkbook(bytes));
    EXPECT_EQ(sheet.name, "Стаж");
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[0], (SheetRow{text("ФИО"), text("Начало"), text("Коэф.")}));
    EXPECT_EQ(sheet.rows[1], (SheetRow{text("Петров Пётр"), date(2001, 3, 15), number(1.5), date(2001, 3, 16),
                                       number(7), SheetCell::ofBoolean(true), text("итог"), date(2020, 2, 29)}));
    EXPECT_TRUE(sheet.rows[2].empty());
    // B4 lands at column 1, the two cells without a reference fill C and D, and A stays an empty
    // SheetCell.
    EXPECT_EQ(sheet.rows[3], (SheetRow{SheetCell(), number(2), number(3), text("Иванов")}));
}

TEST(XlsxReader, The1904SystemCountsFromItsOwnEpoch)
{
    // 35503 is 36965 less the 1462 days between the two systems' epochs, so both name 15.03.2001.
    const std::string rows = xlsxRow(1, R"(<c r="A1" s="1"><v>0</v></c><c r="B1" s="1"><v>35503</v></c>)");
    // The fixture's third argument set to true writes the workbook in the 1904 system.
    const Sheet sheet = onlySheet(readZipWorkbook(xlsxOf({{"Лист1", rows, ""}}, {}, true)));
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.rows[0], (SheetRow{date(1904, 1, 1), date(2001, 3, 15)}));
}

TEST(XlsxReader, SheetsInOrderAndAMergedCellsValueInItsTopLeftCell)
{
    const std::string first = xlsxRow(1, R"(<c r="A1" t="s"><v>0</v></c>)") + xlsxRow(2, R"(<c r="B2"><v>1</v></c>)");
    const std::string merges = R"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>)";
    const WorkbookReading reading =
        readZipWorkbook(xlsxOf({{"Отдел кадров", first, merges}, {"2", xlsxRow(1, "<c r=\"A1\"><v>5</v></c>"), ""}},
                               {"Сотрудники отдела"}));
    ASSERT_EQ(reading.status, WorkbookStatus::Read) << reading.detail;
    ASSERT_EQ(reading.workbook.sheets.size(), 2u);
    const Sheet& merged = reading.workbook.sheets[0];
    ASSERT_EQ(merged.rows.size(), 2u);
    // The merged row holds a single cell; B1 and C1 receive no copy of the value.
    EXPECT_EQ(merged.rows[0], (SheetRow{text("Сотрудники отдела")}));
    EXPECT_EQ(reading.workbook.sheets[1].rows[0], (SheetRow{number(5)}));

    // A sheet by its name, or by its number from 1; a name made of digits is
    // a name first.
    EXPECT_EQ(findSheet(reading.workbook, "Отдел кадров"), 0);
    // No sheet is named "1", so it is read as a number. "2" matches the second sheet's name first,
    // and "3" and an unknown name give -1.
    EXPECT_EQ(findSheet(reading.workbook, "1"), 0);
    EXPECT_EQ(findSheet(reading.workbook, "2"), 1);
    EXPECT_EQ(findSheet(reading.workbook, "3"), -1);
    EXPECT_EQ(findSheet(reading.workbook, "Лист1"), -1);
}

TEST(OdsReader, DatesNumbersAndTextWithRepeatsUnrolledOnlyWhereTheyHoldSomething)
{
    // text:s with c="2" gives two spaces, and the annotation is not part of the value. A date with
    // a time keeps only the date. The float comes from office:value, not the shown "1,5". The
    // covered cell becomes an empty cell, and a date written as a string stays text. The repeated
    // empty rows stay because content follows them. The repeated valued cells and rows are
    // unrolled, and the trailing mass of empty rows is dropped, leaving six rows.
    const std::string rows =
        R"(<table:table-row><table:table-cell office:value-type="string"><text:p>ФИО</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="string"><text:p>Начало</text:p></table:table-cell></table:table-row>)"
        R"(<table:table-row><table:table-cell office:value-type="string"><text:p>Иванов<text:s text:c="2"/>И.</text:p>)"
        R"(<office:annotation><text:p>примечание</text:p></office:annotation></table:table-cell>)"
        R"(<table:table-cell office:value-type="date" office:date-value="2001-03-15"/>)"
        R"(<table:table-cell office:value-type="date" office:date-value="2005-08-31T12:00:00"/>)"
        R"(<table:table-cell office:value-type="float" office:value="1.5"><text:p>1,5</text:p></table:table-cell>)"
        R"(<table:covered-table-cell/><table:table-cell office:value-type="string"><text:p>01.02.2003</text:p></table:table-cell></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="3"/></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="16000"/></table:table-row>)";
    const Sheet sheet = onlySheet(readZipWorkbook(fixtures::odsOf({{"Стаж", rows}})));
    EXPECT_EQ(sheet.name, "Стаж");
    ASSERT_EQ(sheet.rows.size(), 6u);
    EXPECT_EQ(sheet.rows[0], (SheetRow{text("ФИО"), text("Начало")}));
    EXPECT_EQ(sheet.rows[1], (SheetRow{text("Иванов  И."), date(2001, 3, 15), date(2005, 8, 31), number(1.5),
                                       SheetCell(), text("01.02.2003")}));
    EXPECT_TRUE(sheet.rows[2].empty());
    EXPECT_TRUE(sheet.rows[3].empty());
    EXPECT_EQ(sheet.rows[4], (SheetRow{number(3), number(3)}));
    EXPECT_EQ(sheet.rows[5], sheet.rows[4]);
}

// Each file made only when its case runs: listing the tests stays quick.
struct BrokenCase {
    std::string name;
    std::function<std::string()> bytes;
    WorkbookStatus status;
    WorkbookLimits limits;
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

// The member pointer names any WorkbookLimits field, and only that field leaves its default.
WorkbookLimits withLimit(auto WorkbookLimits::*field, auto value)
{
    WorkbookLimits limits;
    limits.*field = value;
    return limits;
}

std::vector<BrokenCase> brokenCases()
{
    // A one-cell workbook; Truncated keeps only its first half.
    const auto good = [] { return xlsxOf({{"Лист1", xlsxRow(1, R"(<c r="A1"><v>1</v></c>)"), ""}}, {"a"}); };
    // 300 nested row elements, none of them closed.
    const auto deep = [] {
        std::string rows;
        for (int i = 0; i < 300; ++i)
            rows += "<row>";
        return rows;
    };
    // XFD is the last column, 16384. Ten rows reaching it count as 163 840 cells, past the 100 000
    // limit, though only ten hold a value.
    const auto farCells = [] {
        std::string rows;
        for (int row = 1; row <= 10; ++row)
            rows += xlsxRow(row, "<c r=\"XFD" + std::to_string(row) + "\"><v>5</v></c>");
        return rows;
    };
    // Nested entity declarations in a DOCTYPE; the expected status is Damaged.
    const std::string entity = R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;">]>)"
                               R"(<workbook><sheets><sheet name="&b;" r:id="rId1"/></sheets></workbook>)";
    // ZipBomb puts 64 MiB in an XML comment against an unpacked limit of 16 MiB. Even empty, 100
    // 000 shared strings exceed 1 MiB, so each entry costs more than its characters.
    // OdsRepeatedFullRows asks for a million rows of 1000 valued cells under the default limits.
    return {
        {"Truncated", [=] { return good().substr(0, good().size() / 2); }, WorkbookStatus::Damaged, {}},
        {"NotAZip", [] { return std::string("PK\x03\x04 and then nothing of a zip"); }, WorkbookStatus::Damaged, {}},
        {"ZipWithoutWorkbook", [] { return fixtures::zipOf({{"readme.txt", "hello"}}); }, WorkbookStatus::NotAWorkbook, {}},
        {"ZipBomb", [] { return xlsxOf({{"Лист1", "<row r=\"1\"><c><v>1</v></c></row><!--" + std::string(64 << 20, '0') + "-->", ""}}, {}); },
         WorkbookStatus::UnpacksTooLarge, withLimit(&WorkbookLimits::unpackedBytes, std::uint64_t{16} << 20)},
        {"SharedStringsPastTheLimit", [] { return xlsxOf({{"Лист1", "", ""}}, {std::string(2 << 20, 'x')}); },
         WorkbookStatus::TooManyStrings, withLimit(&WorkbookLimits::sharedStringBytes, std::uint64_t{1} << 20)},
        {"ManyEmptySharedStrings", [] { return xlsxOf({{"Лист1", "", ""}}, std::vector<std::string>(100000)); },
         WorkbookStatus::TooManyStrings, withLimit(&WorkbookLimits::sharedStringBytes, std::uint64_t{1} << 20)},
        {"TooDeep", [=] { return xlsxOf({{"Лист1", deep(), ""}}, {}); }, WorkbookStatus::TooDeep, {}},
        {"MalformedXml", [] { return xlsxOf({{"Лист1", "<row><c><v>1</c></row>", ""}}, {}); }, WorkbookStatus::Damaged, {}},
        {"EntityDeclarations", [=] { return fixtures::zipOf({{"xl/workbook.xml", entity}}); }, WorkbookStatus::Damaged, {}},
        {"SharedStringIndexOutside", [] { return xlsxOf({{"Лист1", xlsxRow(1, R"(<c t="s"><v>5</v></c>)"), ""}}, {"a"}); },
         WorkbookStatus::Damaged, {}},
        {"BadCellReference", [] { return xlsxOf({{"Лист1", xlsxRow(1, R"(<c r="1A"><v>5</v></c>)"), ""}}, {}); },
         WorkbookStatus::Damaged, {}},
        {"CellsFarAwayCountTheirRows", [=] { return xlsxOf({{"Лист1", farCells(), ""}}, {}); }, WorkbookStatus::TooManyCells,
         withLimit(&WorkbookLimits::cells, std::size_t{100000})},
        {"OdsRepeatedFullRows",
         [] {
             return fixtures::odsOf({{"Лист1", R"(<table:table-row table:number-rows-repeated="1000000">)"
                                               R"(<table:table-cell table:number-columns-repeated="1000" office:value-type="float" office:value="1"/>)"
                                               R"(</table:table-row>)"}});
         },
         WorkbookStatus::TooManyCells, {}},
    };
}

class BrokenWorkbook : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWorkbook, EndsInItsStatusWithAMessage)
{
    const BrokenCase& c = GetParam();
    // The bytes are made only now, through the case's function.
    const WorkbookReading reading = readZipWorkbook(c.bytes(), c.limits);
    EXPECT_EQ(reading.status, c.status) << reading.detail;
    EXPECT_FALSE(reading.detail.empty());
    // A failed reading carries no partial sheets.
    EXPECT_TRUE(reading.workbook.sheets.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenWorkbook, testing::ValuesIn(brokenCases()),
                         [](const auto& info) { return info.param.name; });

TEST(WorkbookFile, KindOfFileToldFromTheContentNotTheName)
{
    // The process id keeps parallel runs from sharing the file. The name ends in .xlsx while the
    // bytes do not make a workbook.
    const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "-table.xlsx";
    std::ofstream(path, std::ios::binary) << "%PDF-1.4 not a workbook";
    const WorkbookReading pdf = readWorkbookFile(path);
    EXPECT_EQ(pdf.status, WorkbookStatus::NotAWorkbook);
    EXPECT_NE(pdf.detail.find("PDF"), std::string::npos) << pdf.detail;

    EXPECT_EQ(readWorkbookFile(testing::TempDir() + "/no such file here.xlsx").status, WorkbookStatus::NotOpened);

    WorkbookLimits small;
    // Ten bytes is below any workbook, so the same file is TooLarge under these limits and Read
    // under the defaults.
    small.fileBytes = 10;
    std::ofstream(path, std::ios::binary) << xlsxOf({{"Лист1", "", ""}}, {});
    EXPECT_EQ(readWorkbookFile(path, small).status, WorkbookStatus::TooLarge);
    EXPECT_EQ(readWorkbookFile(path).status, WorkbookStatus::Read);
    std::remove(path.c_str());
}

TEST(FileKind, FromTheFirstBytes)
{
    EXPECT_EQ(fileKindOf("ФИО;Начало;Конец\r\n"), FileKind::Text);
    EXPECT_EQ(fileKindOf(""), FileKind::Text);
    EXPECT_EQ(fileKindOf(std::string("PK\x03\x04", 4)), FileKind::Zip);
    EXPECT_EQ(fileKindOf("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"), FileKind::Ole);
    EXPECT_EQ(fileKindOf("%PDF-1.7"), FileKind::Pdf);
    // The length is given because these literals hold NUL bytes, which would otherwise end the
    // string early.
    EXPECT_EQ(fileKindOf(std::string("\xFF\xFE\x31\x00", 4)), FileKind::Utf16);
    EXPECT_EQ(fileKindOf(std::string("\x89\0\0\x0D\x49\x48", 6)), FileKind::Binary);
    // Ten lines, each holding a NUL, make the file Binary.
    std::string nulInEveryLine;
    for (int i = 0; i < 10; ++i)
        nulInEveryLine += std::string("\x01\0\x7F\n", 4);
    EXPECT_EQ(fileKindOf(nulInEveryLine), FileKind::Binary);
    // One damaged line in a table is that line's fault, not the file's.
    EXPECT_EQ(fileKindOf("a;b\n" + std::string("c\0;d\n", 5) + "e;f\ng;h\n"), FileKind::Text);
}

TEST(SpreadsheetDate, DayNumbersOfBothSystems)
{
    struct Case {
        double serial;
        bool system1904;
        std::optional<CivilDate> date;
    };
    // In the 1900 system, serial 60 is 29 February 1900, a day the calendar lacks, so it has no
    // date. 36965.99 drops its fraction. 2958465 is the last day, and anything beyond the calendar
    // gives none.
    const Case cases[] = {
        {1, false, CivilDate{1900, 1, 1}},     {59, false, CivilDate{1900, 2, 28}},
        {60, false, std::nullopt},             {61, false, CivilDate{1900, 3, 1}},
        {36965.99, false, CivilDate{2001, 3, 15}}, {2958465, false, CivilDate{9999, 12, 31}},
        {2958466, false, std::nullopt},        {0, true, CivilDate{1904, 1, 1}},
        {1e300, false, std::nullopt},          {-700000, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateOfSerial(c.serial, c.system1904), c.date) << c.serial;
        if (c.date && !c.system1904) {
            // Only 1900-system cases are converted back, and they are compared with the floored
            // serial because a date carries no time.
            EXPECT_EQ(serialOfDate(*c.date), std::floor(c.serial)) << c.serial;
        }
    }
}

TEST(SpreadsheetDate, FormatCodesThatShowDates)
{
    // A locale prefix still leaves a date. Times, quoted text, an escaped d and a colour alone do
    // not make one.
    for (const char* code : {"dd/mm/yyyy", "DD.MM.YYYY", "[$-419]d mmmm yyyy", "yy", "d\\-m"})
        EXPECT_TRUE(isDateFormatCode(code)) << code;
    for (const char* code : {"General", "0.00", "0\" days\"", "[Red]0", "hh:mm", "mm:ss", "0\\d", "0;\"yes\"d"})
        EXPECT_FALSE(isDateFormatCode(code)) << code;
}

TEST(XlsxWriter, NumbersWithAPointWhateverTheLocale)
{
    if (!useDecimalCommaLocale(testing::TempDir()))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale and no localedef to build one (the locales package)";
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "-numbers.xlsx";
    const WrittenSheet sheet{"Стаж", {{number(1.5), date(2001, 3, 15), text("06л08м09д"), number(0.25)}}, {}, {5.7}};
    const std::string problem = writeXlsx(path, std::span(&sheet, 1));
    // The C locale comes back before the ASSERT, which returns early on failure and would
    // otherwise leave the comma locale for the tests after it.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(problem, "");

    const WorkbookReading reading = readWorkbookFile(path);
    ASSERT_EQ(reading.status, WorkbookStatus::Read) << reading.detail;
    EXPECT_EQ(reading.workbook.sheets[0].rows[0],
              (SheetRow{number(1.5), date(2001, 3, 15), text("06л08м09д"), number(0.25)}));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The sheet's XML is read raw, so the checks see the written text and not the parsed numbers.
    ZipArchive archive(bytes, 1 << 20);
    std::string xml;
    ASSERT_EQ(archive.readWhole("xl/worksheets/sheet1.xml", 1 << 20, xml), WorkbookStatus::Read);
    EXPECT_NE(xml.find("<v>1.5</v>"), std::string::npos) << xml;
    // The column width of 5.7 appears as the writer renders it, with a point.
    EXPECT_NE(xml.find("width=\"6.42578125\""), std::string::npos) << xml;
    // No comma anywhere in the sheet's XML, in values or in widths.
    EXPECT_EQ(xml.find(','), std::string::npos) << xml;
    std::remove(path.c_str());
}

} // namespace
