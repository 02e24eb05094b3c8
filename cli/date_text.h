#pragma once
// How the command line names the date forms it reads, for messages.

#include "date_field_format.h"

#include <string>

namespace srokoved::cli {

// "ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"; the ISO form alone when the locale's is the same.
std::string acceptedDateForms(const DateFieldFormat& format);

} // namespace srokoved::cli
