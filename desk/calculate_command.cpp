#include "calculate_command.h"

#include "coefficient_reader.h"
#include "date_field.h"
#include "errors.h"
#include "period_between.h"
#include "shared_messages.h"
#include "unreadable_date_message.h"
#include "window_texts.h"

#include <optional>

namespace srokoved::desk {

namespace {

// Text that is no number is replaced silently. Only the conversion is
// tested: a value too large for a double passes here and fails when used.
void resetUnconvertibleCoefficient(CalculatorWindow& window, const RegionalSettings& settings)
{
    try {
        convertCoefficient(window.fieldText(Field::Coefficient), settings.decimalSeparator);
    } catch (const CoreError&) {
        window.setFieldText(Field::Coefficient, coefficientResetText(settings));
    }
}

struct ReadDates {
    CivilDate start;
    CivilDate end;
};

// An unreadable field would count as 30.12.1899 and give a plainly wrong
// period; the user is told which field and how to type it, and the text
// stays as typed for mending.
std::optional<ReadDates> readDateFields(CalculatorWindow& window, const RegionalSettings& settings,
                                        int currentYear)
{
    struct DateField {
        Field field;
        std::string_view caption;
    };
    CivilDate dates[2];
    int index = 0;
    for (const DateField& date : {DateField{Field::Start, kStartDateCaption},
                                  DateField{Field::End, kEndDateCaption}}) {
        const std::string text = window.fieldText(date.field);
        const std::optional<CivilDate> read = readDateField(text, settings.dateFormat, currentYear);
        if (!read) {
            window.showMessage(BoxIcon::Warning,
                               unreadableDateMessage(date.caption, text, settings.dateFormat));
            window.focusField(date.field);
            return std::nullopt;
        }
        dates[index++] = *read;
    }
    return ReadDates{dates[0], dates[1]};
}

} // namespace

void calculate(CalculatorWindow& window, const RegionalSettings& settings, int currentYear)
{
    resetUnconvertibleCoefficient(window, settings);
    const std::optional<ReadDates> dates = readDateFields(window, settings, currentYear);
    if (!dates)
        return;

    // Only a warning: the period of reversed dates is shown all the same.
    if (dates->start > dates->end)
        window.showMessage(BoxIcon::None, messages::kReversedDates);

    // The coefficient may have been reset above, so it is read only now.
    const double coefficient =
        readCoefficient(window.fieldText(Field::Coefficient), settings.decimalSeparator);
    const Period period = periodBetween(dates->start, dates->end, coefficient);
    window.setFieldText(Field::Result, formatPeriod(period));
}

} // namespace srokoved::desk
