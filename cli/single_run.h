#pragma once
// The single form: dates and coefficient as arguments, the period on stdout.

#include "exit_status.h"
#include "row_calculator.h"

#include <span>
#include <string_view>

namespace srokoved::cli {

// arguments: start, end and optionally the coefficient.
ExitStatus runSingle(const RowCalculator& calculator, std::span<const std::string_view> arguments);

} // namespace srokoved::cli
