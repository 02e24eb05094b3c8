#pragma once
// What the window says when "=" finds a date field it cannot read: which
// field, what it holds and how a date is to be typed there.

#include "date_field_format.h"

#include <string>
#include <string_view>

namespace srokoved::desk {

// fieldName is the field's caption ("Начальная дата"); fieldText its text as
// shown, blanks included. A field with no digit at all counts as not entered.
std::string unreadableDateMessage(std::string_view fieldName, std::string_view fieldText,
                                  const DateFieldFormat& format);

} // namespace srokoved::desk
