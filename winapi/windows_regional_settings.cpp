#include "windows_regional_settings.h"
#include "windows_text.h"

#include <windows.h>

namespace srokoved {

namespace {

constexpr std::string_view kFallbackDecimalSeparator = ".";

// One locale value; empty when the locale does not have it. An empty
// locale name means the user's own settings.
std::wstring localeInfo(const std::wstring& localeName, LCTYPE item)
{
    const wchar_t* name = localeName.empty() ? LOCALE_NAME_USER_DEFAULT : localeName.c_str();
    wchar_t value[LOCALE_NAME_MAX_LENGTH * 2];
    const int length = GetLocaleInfoEx(name, item, value, static_cast<int>(std::size(value)));
    return length > 1 ? std::wstring(value, static_cast<std::size_t>(length - 1)) : std::wstring();
}

// Windows counts the days from Monday as "0" to Sunday as "6".
Weekday firstDayOfWeek(const std::wstring& value)
{
    if (value.size() != 1 || value[0] < L'0' || value[0] > L'6')
        return Weekday::Monday;
    return static_cast<Weekday>(value[0] - L'0' + 1);
}

} // namespace

RegionalSettings windowsRegionalSettings(const std::wstring& timeName, const std::wstring& numericName)
{
    RegionalSettings settings;
    settings.dateFormat = dateFieldFormatFromPattern(toUtf8(localeInfo(timeName, LOCALE_SSHORTDATE)));
    // The separator the user chose stands on its own in the settings; the
    // pattern's is kept when that is not a single character.
    if (const std::wstring separator = localeInfo(timeName, LOCALE_SDATE); separator.size() == 1)
        settings.dateFormat.separator = toUtf8(separator);
    const std::string decimal = toUtf8(localeInfo(numericName, LOCALE_SDECIMAL));
    settings.decimalSeparator = decimal.empty() ? std::string(kFallbackDecimalSeparator) : decimal;
    settings.firstDayOfWeek = firstDayOfWeek(localeInfo(timeName, LOCALE_IFIRSTDAYOFWEEK));
    return settings;
}

} // namespace srokoved
