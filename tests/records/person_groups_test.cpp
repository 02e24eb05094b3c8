#include "person_groups.h"

#include <gtest/gtest.h>

namespace {

using srokoved::groupRowsByPerson;
using srokoved::PersonGroup;
using srokoved::RowPersonCells;

// A staff sheet by personnel number: a blank number continues the person
// above, namesakes with two numbers are two people, and the name is the
// first one written beside the number.
TEST(PersonGroups, ByNumberInOrderOfFirstAppearance)
{
    const std::vector<RowPersonCells> rows{
        {"101", "Смирнова Ольга"}, {"", ""},          {"102", "Иванов Иван"},
        {"101", "Смирнова О. П."}, {"103", "Иванов Иван"},
    };
    const std::vector<PersonGroup> groups = groupRowsByPerson(rows);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].person, "101");
    EXPECT_EQ(groups[0].name, "Смирнова Ольга");
    EXPECT_EQ(groups[0].rows, (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(groups[1].person, "102");
    EXPECT_EQ(groups[1].rows, (std::vector<std::size_t>{2}));
    EXPECT_EQ(groups[2].person, "103");
    EXPECT_EQ(groups[2].name, "Иванов Иван");
}

// Rows above the first named person belong to nobody in particular: kept
// as one group of their own, never dropped.
TEST(PersonGroups, RowsBeforeAnyPersonAreKept)
{
    const std::vector<RowPersonCells> rows{{"", ""}, {"Петров", ""}, {"", ""}};
    const std::vector<PersonGroup> groups = groupRowsByPerson(rows);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].person, "");
    EXPECT_EQ(groups[0].rows, (std::vector<std::size_t>{0}));
    EXPECT_EQ(groups[1].rows, (std::vector<std::size_t>{1, 2}));
}

} // namespace
