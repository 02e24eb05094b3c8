#pragma once
// The user's regional settings the command line reads with: the date field's
// layout and the decimal separator, from the locale the environment names.

#include "date_field_format.h"

#include <string>
#include <string_view>

namespace srokoved::cli {

struct LocaleSettings {
    DateFieldFormat dateFormat;
    std::string decimalSeparator = ".";
};

// The locale name in force for a category, as the C library picks it: LC_ALL,
// then the category's own variable (e.g. "LC_TIME"), then LANG; an empty
// variable counts as unset. Empty when none is set.
std::string environmentLocaleName(const char* categoryVariable);

// The language-and-region part of a POSIX locale name ("ru_RU.UTF-8@euro" ->
// "ru_RU"); empty for the C and POSIX locales and for an empty name.
std::string localeIdentifier(std::string_view posixName);

// Settings for the given locale names (POSIX form; empty means the C locale).
LocaleSettings localeSettingsFor(std::string_view timeLocale, std::string_view numericLocale);

// Settings for the locale the environment names. Costs a locale data look-up:
// call it once per process.
LocaleSettings localeSettingsFromEnvironment();

} // namespace srokoved::cli
