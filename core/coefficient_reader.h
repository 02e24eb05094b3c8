#pragma once
// Reading the coefficient field: decimal text with the user's decimal
// separator, converted in extended precision and then handed on as a double.

#include "extended.h"

#include <cstdint>
#include <string_view>

namespace srokoved {

enum class CoefficientFault : std::uint8_t {
    None,
    NotANumber,         // broken syntax, or a value beyond the extended range
    BeyondDoubleRange,  // converts, but does not fit the double the calculation takes
};

struct CoefficientReading {
    double value = 1.0;  // meaningful when fault is None
    CoefficientFault fault = CoefficientFault::None;
};

// The text's value, or why there is none; never throws.
CoefficientReading tryReadCoefficient(std::string_view text, std::string_view decimalSeparator);

// Converts the text. Throws CoreError (NotANumber, with the text) on broken
// syntax or a value beyond the extended range.
Extended convertCoefficient(std::string_view text, std::string_view decimalSeparator);

// Rounds the converted value to the double the calculation uses. Throws
// CoreError (BeyondDoubleRange) beyond the double range.
double handOnCoefficient(Extended value);

// Both steps in turn.
double readCoefficient(std::string_view text, std::string_view decimalSeparator);

} // namespace srokoved
