/*
 * Builds the notes for a date that was read with an assumed day, or an assumed day and month, and
 * for a period left out because it starts after the count date. Each date is written through
 * writeDateField in the caller's format. The words themselves are fixed Russian text.
 */
#include "assumed_date.h"

#include "date_field.h"

namespace srokoved::messages {

std::string_view assumptionReason(DateAssumption assumed)
{
    switch (assumed) {
    case DateAssumption::Day:
        return "день не указан, взято 15-е число";
    case DateAssumption::DayAndMonth:
        return "указан только год, взято 1 июля";
    case DateAssumption::None:
        break;
    }
    return {};
}

std::string assumedDateNote(std::string_view name, std::string_view quotedText, const DateReading& reading,
                            const DateFieldFormat& format)
{
    // The date shown is the reading's own date, not the typed text. So «03.2001» appears as
    // 15.03.2001 in day-first format, followed by the reason the assumption gives.
    return std::string(name) + " " + std::string(quotedText) + " прочитана как " +
           writeDateField(reading.date, format) + ": " + std::string(assumptionReason(reading.assumed));
}

std::string startsAfterCountDate(const CivilDate& date, const DateFieldFormat& format)
{
    return "период начинается после " + writeDateField(date, format) + " и на эту дату не учитывается";
}

} // namespace srokoved::messages
