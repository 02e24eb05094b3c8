#pragma once
// The persons of a table and which of its rows each one has, as the
// command line's per-person totals see them: the person is the personnel
// number where there is one, else the name; a row with a blank person cell
// belongs to the person above it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved {

// One row's cells that say whose it is.
struct RowPersonCells {
    std::string_view person;  // the person column's cell
    std::string_view name;    // the name beside a personnel number; empty without one
};

struct PersonGroup {
    std::string person;  // empty for rows above the first one that names somebody
    std::string name;    // the first name seen beside the number
    std::vector<std::size_t> rows;  // indexes into the rows given, in order
};

// Persons in the order they first appear.
std::vector<PersonGroup> groupRowsByPerson(const std::vector<RowPersonCells>& rows);

} // namespace srokoved
