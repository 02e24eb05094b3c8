// On Windows the regional settings come from the system, as every other
// program there takes them. The locale variables of the environment mean
// nothing there.

#include "locale_settings.h"
#include "windows_regional_settings.h"
#include "windows_text.h"

namespace srokoved::cli {

// Locale names here are Windows ones ("ru-RU"); empty means the user's.
RegionalSettings localeSettingsFor(std::string_view timeLocale, std::string_view numericLocale)
{
    return windowsRegionalSettings(toWide(timeLocale), toWide(numericLocale));
}

RegionalSettings localeSettingsFromEnvironment()
{
    return localeSettingsFor({}, {});
}

} // namespace srokoved::cli
