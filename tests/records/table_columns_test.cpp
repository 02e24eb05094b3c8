// Columns found by a header's names, or chosen by the user.

#include "table_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace srokoved;

TableColumns columns(std::optional<std::size_t> person, std::optional<std::size_t> start,
                     std::optional<std::size_t> end, std::optional<std::size_t> coefficient,
                     std::optional<std::size_t> note = std::nullopt)
{
    return TableColumns{{person, start, end, coefficient, note}};
}

struct HeaderCase {
    std::string name;
    std::vector<std::string_view> cells;
    TableColumns columns;
    bool header;
};

class HeaderRow : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRow, NamesColumnsAndIsRecognised)
{
    const HeaderCase& c = GetParam();
    const DateReadingRules dates{};
    EXPECT_EQ(columnsNamedBy(c.cells), c.columns);
    EXPECT_EQ(isHeaderRow(c.cells, dates), c.header);
}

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
        HeaderCase{"DataRowIsNoHeader", {"Иванов", "01.09.2005", "31.08.2010"}, columns({}, {}, {}, {}), false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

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
    const TableColumns base = c.header.empty() ? plainColumns() : columnsNamedBy(c.header);
    const ColumnResolution resolution = resolveColumns(c.choices, c.header, base);
    EXPECT_EQ(resolution.fault, c.fault);
    if (c.fault == ColumnChoiceFault::None) {
        EXPECT_EQ(resolution.columns, c.columns);
    }
}

const std::vector<std::string_view> kSheet{"Отдел", "Сотрудник", "Дата приёма", "Дата увольнения"};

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

} // namespace
