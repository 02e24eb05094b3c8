#pragma once
// The regional settings as the system gives them through GetLocaleInfoEx:
// the short date format, date separator, decimal separator and first day of
// the week, as every other program on Windows takes them.

#include "regional_settings.h"

#include <string>

namespace srokoved {

// Locale names are Windows ones ("ru-RU"); empty means the user's own
// settings. The date parts come from one locale, the decimal separator
// from the other.
RegionalSettings windowsRegionalSettings(const std::wstring& timeLocaleName,
                                         const std::wstring& numericLocaleName);

} // namespace srokoved
