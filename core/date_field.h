#pragma once
// Reading and writing the text of a date field: ten places, digits or blanks
// in the digit places, read by position in the order of the field's format.

#include "date_field_format.h"
#include "tdatetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace srokoved {

// The date in the field, or nothing when the field is unreadable: not ten
// places, a part with no digit, a place holding anything but a digit or a
// blank, or parts that do not form a date. currentYear drives the two-digit
// year window.
std::optional<CivilDate> readDateField(std::string_view text, const DateFieldFormat& format,
                                       int currentYear);

// The date written in the field's format, e.g. "19.06.2010".
std::string writeDateField(const CivilDate& date, const DateFieldFormat& format);

} // namespace srokoved
