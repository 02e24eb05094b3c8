#pragma once
// The command line's side of the regional settings: the core's value filled
// from ICU's data for the locale the environment names.

#include "regional_settings.h"

#include <string>
#include <string_view>

namespace srokoved::cli {

// The locale name in force for a category, as the C library picks it: LC_ALL,
// then the category's own variable (e.g. "LC_TIME"), then LANG; an empty
// variable counts as unset. Empty when none is set.
std::string environmentLocaleName(const char* categoryVariable);

// The language-and-region part of a POSIX locale name ("ru_RU.UTF-8@euro" ->
// "ru_RU"); empty for the C and POSIX locales and for an empty name.
std::string localeIdentifier(std::string_view posixName);

// Settings for the given locale names (POSIX form; empty means the C locale).
RegionalSettings localeSettingsFor(std::string_view timeLocale, std::string_view numericLocale);

// Settings for the locale the environment names. Costs a locale data look-up:
// call it once per process.
RegionalSettings localeSettingsFromEnvironment();

} // namespace srokoved::cli
