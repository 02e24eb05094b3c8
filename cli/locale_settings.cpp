/*
 * Fills RegionalSettings from ICU data for the locale the environment names. For each category,
 * the name is picked from the locale variables in the C library's order, cut to its
 * language-and-region part, and then ICU is asked for the short date pattern, the decimal
 * separator and the first day of the week. Dates and the week follow the time locale; the
 * separator follows the numeric locale. An empty identifier, which the C and POSIX locales and
 * unset variables give, and any ICU failure fall back to fixed values.
 */
#include "locale_settings.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>

namespace srokoved::cli {

namespace {

// What the window's toolkit uses for the C locale: day first, a decimal
// point, weeks from Monday.
constexpr std::string_view kCShortDatePattern = "d MMM yyyy";
constexpr std::string_view kCDecimalSeparator = ".";

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string shortDatePattern(const std::string& identifier)
{
    // An empty identifier stands for the C locale and takes the fixed pattern without asking ICU.
    if (identifier.empty())
        return std::string(kCShortDatePattern);
    const icu::Locale locale(identifier.c_str());
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    // Only SimpleDateFormat exposes its pattern. If createDateInstance returns null, the
    // dynamic_cast also gives null, so that case falls back too.
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    if (simple == nullptr)
        return std::string(kCShortDatePattern);
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return toUtf8(pattern);
}

std::string decimalSeparator(const std::string& identifier)
{
    if (identifier.empty())
        return std::string(kCDecimalSeparator);
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(identifier.c_str()), status);
    if (U_FAILURE(status))
        return std::string(kCDecimalSeparator);
    const std::string separator = toUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    // An empty symbol would leave numbers with no separator to read, so it also falls back to ".".
    return separator.empty() ? std::string(kCDecimalSeparator) : separator;
}

Weekday firstDayOfWeek(const std::string& identifier)
{
    if (identifier.empty())
        return Weekday::Monday;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale(identifier.c_str()), status));
    if (U_FAILURE(status))
        return Weekday::Monday;
    // For example, UCAL_MONDAY (2) becomes 1 and UCAL_SATURDAY (7) becomes 6. Sunday would become
    // 0, so it is mapped by name instead.
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    if (U_FAILURE(status))
        return Weekday::Monday;
    // ICU counts from Sunday = 1, ISO from Monday = 1.
    return first == UCAL_SUNDAY ? Weekday::Sunday : static_cast<Weekday>(first - 1);
}

const char* nonEmptyVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

std::string environmentLocaleName(const char* categoryVariable)
{
    // The first name found wins, so LC_ALL set to ru_RU.UTF-8 overrides both LC_TIME and LANG.
    for (const char* name : {"LC_ALL", categoryVariable, "LANG"})
        if (const char* value = nonEmptyVariable(name))
            return value;
    return {};
}

std::string localeIdentifier(std::string_view posixName)
{
    // Cuts at whichever of '.' or '@' comes first: "de_DE@euro" gives "de_DE". A name with neither
    // stays whole, because substr with npos takes everything.
    const auto end = posixName.find_first_of(".@");
    const std::string_view identifier = posixName.substr(0, end);
    if (identifier == "C" || identifier == "POSIX")
        return {};
    return std::string(identifier);
}

RegionalSettings localeSettingsFor(std::string_view timeLocale, std::string_view numericLocale)
{
    RegionalSettings settings;
    const std::string timeIdentifier = localeIdentifier(timeLocale);
    // The time identifier is computed once and serves both the date pattern and the first weekday,
    // so the two always come from the same locale.
    settings.dateFormat = dateFieldFormatFromPattern(shortDatePattern(timeIdentifier));
    // Resolved separately from the time locale: LC_TIME=ru_RU with LANG=C gives Russian dates with
    // a "." decimal point.
    settings.decimalSeparator = decimalSeparator(localeIdentifier(numericLocale));
    settings.firstDayOfWeek = firstDayOfWeek(timeIdentifier);
    return settings;
}

RegionalSettings localeSettingsFromEnvironment()
{
    return localeSettingsFor(environmentLocaleName("LC_TIME"), environmentLocaleName("LC_NUMERIC"));
}

} // namespace srokoved::cli
