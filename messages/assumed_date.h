#pragma once
// What a date was taken as and why a period was left out on a date, in the
// words both the period-list window and the command line show.

#include "date_field_format.h"
#include "date_reading.h"

#include <string>
#include <string_view>

namespace srokoved::messages {

// «день не указан, взято 15-е число»; empty for a date read in full.
std::string_view assumptionReason(DateAssumption assumed);

// «начальная дата «03.2001» прочитана как 15.03.2001: день не указан, взято
// 15-е число». `name` and `quotedText` as for dateProblem; the date is
// written in `format`.
std::string assumedDateNote(std::string_view name, std::string_view quotedText, const DateReading& reading,
                            const DateFieldFormat& format);

// «период начинается после 01.03.2020 и на эту дату не учитывается»
std::string startsAfterCountDate(const CivilDate& date, const DateFieldFormat& format);

} // namespace srokoved::messages
