// The people of a table and their periods, gathered row by row: against a
// plain model of the same rows (people in the order first named, each
// person's periods in row order with their lines), for tables whose rows
// name people in turn, one after another, and more people than the index
// first holds.

#include "people_records.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

struct Row {
    std::string person;
    bool counted = true;  // a period; otherwise the person is only named
};

void expectGathered(const std::vector<Row>& rows)
{
    PeopleRecords people;
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::pair<int, std::size_t>>> periods;  // start year, line
    std::string text;  // one buffer for every row's name, as a reader's record is
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text = rows[i].person;
        const int year = 1950 + static_cast<int>(i % 50);
        const std::size_t line = i + 2;
        const PersonKey key = people.key(text);
        if (rows[i].counted)
            people.add(key, ServicePeriod{{year, 1, 1}, {year, 12, 31}, 1.5}, line);
        else
            people.mention(key);
        if (!periods.contains(rows[i].person)) {
            order.push_back(rows[i].person);
            periods[rows[i].person];
        }
        if (rows[i].counted)
            periods[rows[i].person].emplace_back(year, line);
        text.assign(text.size(), '#');  // the row's text is gone once the next is read
    }
    people.groupByPerson();
    ASSERT_EQ(people.size(), order.size());
    std::vector<ServicePeriod> kept;
    std::vector<std::size_t> lines;
    for (std::size_t person = 0; person < order.size(); ++person) {
        ASSERT_EQ(people.name(person), order[person]);
        people.periodsOf(person, kept, lines);
        const auto& expected = periods[order[person]];
        ASSERT_EQ(kept.size(), expected.size()) << order[person];
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(kept[i].start, (CivilDate{expected[i].first, 1, 1}));
            EXPECT_EQ(kept[i].end, (CivilDate{expected[i].first, 12, 31}));
            EXPECT_EQ(kept[i].coefficient, 1.5);
            EXPECT_EQ(lines[i], expected[i].second);
        }
    }
}

TEST(PeopleRecords, GathersEachPersonsPeriodsInRowOrder)
{
    const auto name = [](std::size_t n) { return "Сотрудник " + std::to_string(n); };
    struct Case {
        const char* what;
        std::vector<Row> rows;
    };
    std::vector<Case> cases;
    cases.push_back({"no rows", {}});
    cases.push_back({"fewer rows than are looked up at once",
                     {{"Иванов"}, {"Петров", false}, {"Иванов"}}});
    Case inTurn{"people in turn, every fifth row only naming its person", {}};
    for (std::size_t i = 0; i < 200; ++i)
        inTurn.rows.push_back({name(i % 13), i % 5 != 4});
    cases.push_back(inTurn);
    Case together{"each person's rows together, names of one length and of many", {}};
    for (std::size_t i = 0; i < 60; ++i)
        together.rows.push_back({std::string(i / 4 + 1, 'x')});
    cases.push_back(together);
    Case many{"more people than the index first holds", {}};
    for (std::size_t i = 0; i < 5000; ++i)
        many.rows.push_back({name(i * 7919 % 3001), i % 11 != 0});
    cases.push_back(many);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectGathered(c.rows);
    }
}

} // namespace
