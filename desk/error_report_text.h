#pragma once
// The words of the general error report, which shows an error no handler
// dealt with.

#include "errors.h"

#include <string>
#include <string_view>

namespace srokoved::desk {

// The window's words for a failure the core reports.
std::string coreErrorText(const CoreError& error);

// The message as the report shows it: a full stop is added when the last
// character sorts after "." (so "…overflow" and "…value'" get one, while a
// message ending in ".", "!" or "," does not). UTF-8: any letter beyond
// ASCII sorts after it too.
std::string errorReportText(std::string_view message);

} // namespace srokoved::desk
