#pragma once
// Why a coefficient cell was not used, in the command line's words.

#include "coefficient_reader.h"

#include <string>
#include <string_view>

namespace srokoved::messages {

// `quotedText` is the coefficient as written, already quoted for where the
// sentence is shown.
std::string coefficientProblem(std::string_view quotedText, CoefficientFault fault);
// A coefficient that reads, but scales the period past what can be counted.
std::string coefficientTooLargeForPeriod(std::string_view quotedText);

} // namespace srokoved::messages
