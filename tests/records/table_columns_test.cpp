// Columns found by a header's names, or chosen by the user.

#include "table_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace srokoved;

// Fills the person, start, end, coefficient and note roles in that order, as every case below
// writes them. A nullopt gives that role no column, and roles after the note keep what
// TableColumns leaves them. Column numbers count from 0.
TableColumns columns(std::optional<std::size_t> person, std::optional<std::size_t> start,
                     std::optional<std::size_t> end, std::optional<std::size_t> coefficient,
                     std::optional<std::size_t> note = std::nullopt)
{
    return TableColumns{{person, start, end, coefficient, note}};
}

// Takes its argument by value so it can wrap a columns() call inline and add the name column.
TableColumns named(TableColumns columns, std::size_t name)
{
    columns[ColumnRole::Name] = name;
    return columns;
}

// columns is what columnsNamedBy should find, compared only on the counted roles. header says
// whether isHeaderRow should accept the same cells.
struct HeaderCase {
    std::string name;
    std::vector<std::string_view> cells;
    TableColumns columns;
    bool header;
};

class HeaderRow : public testing::TestWithParam<HeaderCase> {};

// The roles a row is counted by; the name, number and the rest have cases of their own.
void expectCountedRoles(const TableColumns& found, const TableColumns& expected)
{
    // Exactly these five roles are compared. Name, Number, Position, Organisation and Result are
    // checked by the tests that need them.
    for (const ColumnRole role :
         {ColumnRole::Person, ColumnRole::Start, ColumnRole::End, ColumnRole::Coefficient, ColumnRole::Note})
        EXPECT_EQ(found[role], expected[role]) << "role " << static_cast<int>(role);
}

TEST_P(HeaderRow, NamesColumnsAndIsRecognised)
{
    const HeaderCase& c = GetParam();
    // Default date rules; the DataRowIsNoHeader case shows that a row whose cells hold dates is
    // not taken for a header.
    const DateReadingRules dates{};
    expectCountedRoles(columnsNamedBy(c.cells), c.columns);
    EXPECT_EQ(isHeaderRow(c.cells, dates), c.header);
}

// Headings match ignoring case and surrounding blanks, in any column order. "По" is the end, "С"
// the start, and a personnel number is the person. Of two name headings the first is the person.
// WithoutAnEndIsNoHeader still reports the person and start, but isHeaderRow refuses a row with no
// end column. In HrHeadings the number at 0, not ФИО at 1, is the person.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeaderRow,
    testing::Values(
        HeaderCase{"Russian", {"ФИО", "Начало", "Окончание", "Коэф."}, columns(0, 1, 2, 3), true},
        HeaderCase{"CaseAndBlanks", {" табельный НОМЕР ", "дата НАЧАЛА", "\tДата окончания", "КОЭФФ."},
                   columns(0, 1, 2, 3), true},
        HeaderCase{"ShortNamesInAnyOrder", {"По", "С", "Таб. №", "Примечание"}, columns(2, 1, 0, std::nullopt, 3),
                   true},
        HeaderCase{"English", {"Employee", "From", "To", "Coefficient", "Note"}, columns(0, 1, 2, 3, 4), true},
        HeaderCase{"FirstOfTwoPersonColumns", {"Name", "ФИО", "Start", "End"}, columns(0, 2, 3, std::nullopt), true},
        HeaderCase{"UnknownNamesIgnored", {"Отдел", "Сотрудник", "Конец", "Начало"}, columns(1, 3, 2, std::nullopt),
                   true},
        HeaderCase{"WithoutAnEndIsNoHeader", {"ФИО", "Начало", "Стаж"}, columns(0, 1, std::nullopt, std::nullopt),
                   false},
        // The headings HR offices use, with ё or е, dots and colons.
        HeaderCase{"HrHeadings", {"Таб. №", "ФИО", "Организация", "Должность", "Дата приёма", "Дата увольнения"},
                   columns(0, 4, 5, std::nullopt), true},
        HeaderCase{"HrHeadingsOtherWords", {"Принят:", "Уволен:", "Место работы", "Примечание."},
                   columns(std::nullopt, 0, 1, std::nullopt, 3), true},
        HeaderCase{"PeriodFromTo", {"Ф.И.О.", "Период с", "Период по", "Коэф"}, columns(0, 1, 2, 3), true},
        HeaderCase{"WorkStartEnd", {"ДАТА НАЧАЛА РАБОТЫ", "Дата окончания работы"}, columns({}, 0, 1, {}), true},
        HeaderCase{"PeriodStartEnd", {"Начало периода", "Окончание периода", "Стаж"}, columns({}, 0, 1, {}), true},
        HeaderCase{"DataRowIsNoHeader", {"Иванов", "01.09.2005", "31.08.2010"}, columns({}, {}, {}, {}), false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// choices pick a role's column by a number counted from 1 or by heading text. An empty header
// means the table has none.
struct ChoiceCase {
    std::string name;
    std::vector<ColumnChoice> choices;
    std::vector<std::string_view> header;
    ColumnChoiceFault fault;
    TableColumns columns;  // when there is no fault
};

class ChooseColumns : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseColumns, PutsChoicesOverTheHeader)
{
    const ChoiceCase& c = GetParam();
    // With no header, the choices go over plainColumns(); otherwise they go over what the header
    // names. The header is passed on as well, so a choice by name can be looked up in it.
    const TableColumns base = c.header.empty() ? plainColumns() : columnsNamedBy(c.header);
    const ColumnResolution resolution = resolveColumns(c.choices, c.header, base);
    EXPECT_EQ(resolution.fault, c.fault);
    // Columns are compared only when resolution succeeded.
    if (c.fault == ColumnChoiceFault::None) {
        expectCountedRoles(resolution.columns, c.columns);
    }
}

// "Сотрудник" at 1 is the person and the two dates are at 2 and 3; "Отдел" has no role.
const std::vector<std::string_view> kSheet{"Отдел", "Сотрудник", "Дата приёма", "Дата увольнения"};

// Numbers count from 1, so "9" becomes column 8 and gives a coefficient column without any
// heading. Names match ignoring case and outer blanks, and in ByHeaderName the person comes from
// the header, not from a choice. A name with no header gives NoHeader, and an unknown name gives
// NameNotFound. Zero, or a number too long to read, gives BadNumber.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChooseColumns,
    testing::Values(
        ChoiceCase{"ByNumberWithoutHeader",
                   {{ColumnRole::Person, "1"}, {ColumnRole::Start, "2"}, {ColumnRole::End, "3"}, {ColumnRole::Coefficient, "9"}},
                   {}, ColumnChoiceFault::None, columns(0, 1, 2, 8)},
        ChoiceCase{"ByHeaderName",
                   {{ColumnRole::Start, "дата приёма"}, {ColumnRole::End, " Дата увольнения "}},
                   kSheet, ColumnChoiceFault::None, columns(1, 2, 3, std::nullopt)},
        ChoiceCase{"NameWithoutHeader", {{ColumnRole::Start, "Дата приёма"}}, {}, ColumnChoiceFault::NoHeader, {}},
        ChoiceCase{"NameNotInHeader", {{ColumnRole::End, "Увольнение"}}, kSheet, ColumnChoiceFault::NameNotFound, {}},
        ChoiceCase{"NumberZero", {{ColumnRole::End, "0"}}, {}, ColumnChoiceFault::BadNumber, {}},
        ChoiceCase{"NumberHuge", {{ColumnRole::End, "99999999999999999999999"}}, {}, ColumnChoiceFault::BadNumber, {}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// The person is the personnel number where there is one; every role a
// header names is there for the window's paste.
TEST(HeaderRow, PersonIsTheNumberBesideTheName)
{
    // ФИО comes first, yet the personnel number at 1 is the person; ФИО still becomes the Name
    // column, and "Стаж" becomes the Result column.
    const std::vector<std::string_view> cells{"ФИО", "Табельный номер", "Должность", "Организация", "Начало",
                                              "Конец",  "Стаж"};
    const TableColumns found = columnsNamedBy(cells);
    EXPECT_EQ(found[ColumnRole::Person], 1u);
    EXPECT_EQ(found[ColumnRole::Name], 0u);
    EXPECT_EQ(found[ColumnRole::Number], 1u);
    EXPECT_EQ(found[ColumnRole::Position], 2u);
    EXPECT_EQ(found[ColumnRole::Organisation], 3u);
    EXPECT_EQ(found[ColumnRole::Result], 6u);
    // Without a number column, ФИО itself is the person.
    EXPECT_EQ(columnsNamedBy(std::vector<std::string_view>{"ФИО", "Начало", "Конец"})[ColumnRole::Person], 0u);
}

// A title above the header is passed over; a line with a date above it
// is a row, so there is no title then.
TEST(HeaderRow, FoundUnderATitle)
{
    using Rows = std::vector<std::vector<std::string_view>>;
    const DateReadingRules dates{};
    const std::vector<std::string_view> header{"Таб. №", "ФИО", "Дата приема", "Дата увольнения"};
    const std::vector<std::string_view> row{"1001", "Иванов", "01.09.1998", "30.06.2001"};
    // The title's text holds a date, yet the row is still passed over as a title.
    const std::vector<std::string_view> title{"Список сотрудников на 01.12.2026", "", "", ""};
    EXPECT_EQ(headerRowAmong(Rows{header, row}, dates), 0u);
    // Two rows above the header are skipped, so it is found at index 2.
    EXPECT_EQ(headerRowAmong(Rows{title, {"Отдел кадров"}, header, row}, dates), 2u);
    // A data row above the header means no header is reported, even though one follows.
    EXPECT_EQ(headerRowAmong(Rows{{"Отдел"}, row, header}, dates), std::nullopt);
    EXPECT_EQ(headerRowAmong(Rows{row, row}, dates), std::nullopt);
    // kRowsHeaderLookedFor titles put the header just past the rows searched. With one title
    // removed it sits on the last searched row and is found.
    Rows deep(kRowsHeaderLookedFor, title);
    deep.push_back(header);
    EXPECT_EQ(headerRowAmong(deep, dates), std::nullopt);
    deep.erase(deep.begin());
    EXPECT_EQ(headerRowAmong(deep, dates), kRowsHeaderLookedFor - 1);
}

TEST(TotalRow, AsWeWriteIt)
{
    TableColumns columns = plainColumns();
    // With plain columns, "Итого" in the first cell makes a total row.
    EXPECT_TRUE(isTotalRow(std::vector<std::string_view>{"Итого", "01л03м20д"}, columns));
    columns[ColumnRole::Person] = 0;
    columns[ColumnRole::Start] = 1;
    // Once start is column 1, an upper-case ИТОГО padded with blanks in that column makes a total,
    // with the period further along.
    EXPECT_TRUE(isTotalRow(std::vector<std::string_view>{"Сидоров", " ИТОГО ", "", "56л06м13д"}, columns));
    // A date in the start column makes this a data row, whatever text follows it.
    EXPECT_FALSE(isTotalRow(std::vector<std::string_view>{"Сидоров", "01.01.2001", "Итого"}, columns));
}

struct ContentCase {
    std::string name;
    std::vector<std::vector<std::string_view>> rows;
    TableColumns columns;
};

class ColumnsByContent : public testing::TestWithParam<ContentCase> {};

TEST_P(ColumnsByContent, FindsTheRolesTheCellsShow)
{
    const ContentCase& c = GetParam();
    const CellReadingRules rules{DateReadingRules{DateFieldFormat{}, 2026, TwoDigitYears::LatestPast}, ",",
                                 CivilDate{2026, 12, 12}};
    const TableColumns found = columnsByContent(c.rows, rules);
    expectCountedRoles(found, c.columns);
    // Name is compared as well, since columnsByContent can name a column by its cells, as
    // NameColumn shows.
    EXPECT_EQ(found[ColumnRole::Name], c.columns[ColumnRole::Name]);
}

// In RowNumbersFirst, the surname column becomes the note, as "Иванов" alone is no name, and "по
// н.в." does not stop column 3 being the end. In CoefficientAfterTheDates, "1,5", an empty cell
// and "1.2" together make column 3 the coefficient. DatesMostlyReadDespiteATypo keeps columns 2
// and 3 as dates although one start names a day February lacks. In SalaryIsNoCoefficient, 35000
// and 42000 leave column 2 a note.
INSTANTIATE_TEST_SUITE_P(
    Tables, ColumnsByContent,
    testing::Values(
        // A row number first is never the coefficient, however it reads.
        ContentCase{"RowNumbersFirst",
                    {{"1", "Иванов", "01.09.2005", "31.08.2010", "учитель"},
                     {"2", "Иванов", "01.09.2010", "31.12.2012", "завуч"},
                     {"3", "Иванов", "01.01.2013", "по н.в.", "директор"}},
                    columns(std::nullopt, 2, 3, std::nullopt, 1)},
        ContentCase{"RunningCountAfterTheDates",
                    {{"01.09.2005", "31.08.2010", "1"}, {"01.09.2010", "31.12.2012", "2"},
                     {"01.01.2013", "31.12.2014", "3"}},
                    columns({}, 0, 1, {})},
        ContentCase{"CoefficientAfterTheDates",
                    {{"Петрова", "01.09.2005", "31.08.2010", "1,5"}, {"Петрова", "01.09.2010", "31.12.2012", ""},
                     {"Петрова", "01.01.2013", "31.12.2014", "1.2"}},
                    columns(std::nullopt, 1, 2, 3, 0)},
        // A staff sheet without its header: the employer is no name, even
        // where it is one word; the name is no person without a header.
        ContentCase{"NameColumn",
                    {{"Смирнова Ольга Петровна", "МБОУ СОШ № 5", "01.09.2005", "31.08.2010"},
                     {"Козлов П.И.", "ООО «Альфа»", "15.03.2012", "14.03.2019"},
                     {"Козлов П.И.", "Ромашка", "15.03.2019", "по н.в."}},
                    named(columns({}, 2, 3, {}, 1), 0)},
        ContentCase{"NameAfterTheDates",
                    {{"01.09.2005", "31.08.2010", "школа", "Фондова Анна"},
                     {"01.09.2010", "31.08.2012", "", "Фондова Анна"}},
                    named(columns({}, 0, 1, {}, 2), 3)},
        ContentCase{"DatesMostlyReadDespiteATypo",
                    {{"4", "x", "01.09.2005", "31.08.2010"}, {"5", "y", "31.02.2010", "31.12.2012"},
                     {"6", "z", "01.01.2013", "31.12.2014"}},
                    columns({}, 2, 3, {}, 1)},
        ContentCase{"SalaryIsNoCoefficient",
                    {{"01.09.2005", "31.08.2010", "35000"}, {"01.09.2010", "31.12.2012", "42000"}},
                    columns({}, 0, 1, {}, 2)},
        // Our own output read again: its periods are no note.
        ContentCase{"OurOwnOutput",
                    {{"15.01.2010", "20.03.2011", "1,5", "01л09м08д"}, {"01.01.2010", "01.02.2010", "", "00л01м00д"}},
                    columns({}, 0, 1, 2)},
        ContentCase{"NoTwoDateColumns", {{"Иванов", "01.09.2005", "учитель"}}, columns({}, {}, {}, {})},
        ContentCase{"Empty", {}, columns({}, {}, {}, {})}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

} // namespace

namespace {

// plain is whether showsPlainLayout should accept these rows.
struct PlainCase {
    std::string name;
    std::vector<std::vector<std::string_view>> rows;
    bool plain;
};

class PlainLayout : public testing::TestWithParam<PlainCase> {};

// Only what is plainly START;END[;COEF] is read as it always was; a mistyped
// coefficient keeps it plain, so that its row fails instead of being
// passed over.
TEST_P(PlainLayout, IsToldFromWhatTheRowsHold)
{
    const PlainCase& c = GetParam();
    const CellReadingRules rules{DateReadingRules{DateFieldFormat{}, 2026, TwoDigitYears::LatestPast}, ",",
                                 CivilDate{2026, 12, 12}};
    // showsPlainLayout gets the rows together with the columns columnsByContent found in them, so
    // both decisions are tested together.
    EXPECT_EQ(showsPlainLayout(c.rows, columnsByContent(c.rows, rules)), c.plain);
}

// A trailing empty cell, a period in a coefficient's place, or one wider row keeps a table plain.
// Row numbers before or after the dates, notes past the coefficient, and rows without dates do
// not.
INSTANTIATE_TEST_SUITE_P(
    Tables, PlainLayout,
    testing::Values(
        PlainCase{"TwoDates", {{"01.09.2005", "31.08.2010"}, {"2010-09-01", "по н.в."}}, true},
        PlainCase{"MistypedCoefficient", {{"01.09.2005", "31.08.2010", "1,5"}, {"01.09.2010", "31.08.2012", "abc"}},
                  true},
        PlainCase{"OurOutputPaddedBySpreadsheet",
                  {{"15.01.10", "20.03.11", "01л02м05д", ""}, {"01.01.10", "01.02.10", "1,5", "00л01м15д"}}, true},
        PlainCase{"OneWideRowIsItsOwnFault",
                  {{"01.09.2005", "31.08.2010"}, {"01.09.2010", "31.08.2012", "1", "2"}, {"01.09.2012", "31.08.2014"}},
                  true},
        PlainCase{"RowNumbersAfterTheDates",
                  {{"01.09.2005", "31.08.2010", "1"}, {"01.09.2010", "31.08.2012", "2"}}, false},
        PlainCase{"RowNumbersFirst", {{"1", "01.09.2005", "31.08.2010"}, {"2", "01.09.2010", "31.08.2012"}}, false},
        PlainCase{"NotesAfterTheCoefficient",
                  {{"01.09.2005", "31.08.2010", "1,5", "учитель"}, {"01.09.2010", "31.08.2012", "", "завуч"}}, false},
        PlainCase{"NoDates", {{"a", "b"}, {"c", "d"}}, false}),
    [](const testing::TestParamInfo<PlainCase>& info) { return info.param.name; });

} // namespace
