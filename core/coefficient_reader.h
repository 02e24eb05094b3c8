#pragma once
// Reading the coefficient field: decimal text with the user's decimal
// separator, converted in extended precision and then handed on as a double.

#include "extended.h"

#include <string_view>

namespace srokoved {

// Converts the text. Throws CoreError (NotANumber, with the text) on broken
// syntax or a value beyond the extended range.
Extended convertCoefficient(std::string_view text, std::string_view decimalSeparator);

// Rounds the converted value to the double the calculation uses. Throws
// CoreError (BeyondDoubleRange) beyond the double range.
double handOnCoefficient(Extended value);

// Both steps in turn.
double readCoefficient(std::string_view text, std::string_view decimalSeparator);

} // namespace srokoved
