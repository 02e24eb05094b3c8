#pragma once
// The user's regional settings as the program reads with them: the date
// field's layout (order and separator), the decimal separator and the first
// day of the week. Defined once; each edge fills it from its own locale data.

#include "date_field_format.h"

#include <string>

namespace srokoved {

// Numbered as ISO 8601 does, Monday first.
enum class Weekday { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

struct RegionalSettings {
    DateFieldFormat dateFormat;
    std::string decimalSeparator = ".";  // UTF-8; empty when the locale has none
    Weekday firstDayOfWeek = Weekday::Monday;
    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

} // namespace srokoved
