#pragma once
// The Russian words for what the readers found wrong with a coefficient,
// written here once for every form of the command line. Dates are worded
// in messages/, where the period-list window finds the same words.

#include "coefficient_text.h"

#include <string>
#include <string_view>

namespace srokoved::cli {

// A coefficient the reader refused or that scales the period past what can
// be counted; a comma in a locale that writes a point is pointed out.
std::string coefficientProblem(std::string_view text, CoefficientStatus status, std::string_view decimalSeparator);
std::string coefficientTooLargeForPeriod(std::string_view text);

} // namespace srokoved::cli
