#pragma once
// The general error report: what the user sees of an error that no handler
// dealt with. The system's own message box with the program's title, after
// which the program goes on.

#include <functional>
#include <string_view>

namespace srokoved::win {

void showErrorReport(std::string_view message);

// Runs a handler; an error escaping it reaches the report instead of
// unwinding through the window procedure, which the system does not allow.
void runReportingErrors(const std::function<void()>& handler);

} // namespace srokoved::win
