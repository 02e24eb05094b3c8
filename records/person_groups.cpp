/*
 * Groups row indexes by person in one pass, carrying the last non-blank person down to the blank
 * rows below it. A map from each person's text to its group index keeps the groups in
 * first-appearance order.
 */
#include "person_groups.h"

#include <unordered_map>

namespace srokoved {

std::vector<PersonGroup> groupRowsByPerson(const std::vector<RowPersonCells>& rows)
{
    std::vector<PersonGroup> groups;
    std::unordered_map<std::string_view, std::size_t> groupOf;
    std::string_view person;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].person.empty())
            person = rows[row].person;
        auto [found, added] = groupOf.try_emplace(person, groups.size());
        if (added)
            groups.push_back({std::string(person), {}, {}});
        PersonGroup& group = groups[found->second];
        // Only a row with its own person cell sets the name, and only while the name is still
        // empty.
        if (group.name.empty() && !rows[row].person.empty())
            group.name = rows[row].name;
        group.rows.push_back(row);
    }
    return groups;
}

} // namespace srokoved
