#include "locale_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace srokoved::cli {
namespace {

// The ICU adapter fills every part of the regional settings; a locale the
// data lacks falls back to the C locale's values, as the window's toolkit does.
TEST(LocaleSettings, FillsEveryPartFromTheLocale)
{
    const struct {
        std::string locale;
        RegionalSettings settings;
    } cases[] = {
        {"", {{DateOrder::DayMonthYear, "."}, ".", Weekday::Monday}},
        {"C", {{DateOrder::DayMonthYear, "."}, ".", Weekday::Monday}},
        {"ru_RU.UTF-8", {{DateOrder::DayMonthYear, "."}, ",", Weekday::Monday}},
        {"en_US.UTF-8", {{DateOrder::MonthDayYear, "/"}, ".", Weekday::Sunday}},
        {"de_DE@euro", {{DateOrder::DayMonthYear, "."}, ",", Weekday::Monday}},
    };
    for (const auto& c : cases) {
        const RegionalSettings settings = localeSettingsFor(c.locale, c.locale);
        EXPECT_EQ(settings.dateFormat, c.settings.dateFormat) << c.locale;
        EXPECT_EQ(settings.decimalSeparator, c.settings.decimalSeparator) << c.locale;
        EXPECT_EQ(settings.firstDayOfWeek, c.settings.firstDayOfWeek) << c.locale;
    }
}

} // namespace
} // namespace srokoved::cli
