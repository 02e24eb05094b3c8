#pragma once
// Why a date was not read, in the words both the period-list window and the
// command line show: «конечная дата «31.02.2020»: в феврале 2020 года 29 дней».

#include "date_field_format.h"
#include "date_reading.h"

#include <string>
#include <string_view>

namespace srokoved::messages {

struct DateWording {
    std::string acceptedForms;  // from acceptedDateForms()
    int currentYear = 0;        // to show what a two-digit year would become
    // The option that made two-digit years refused, whose removal is
    // offered as a remedy; empty where there is none.
    std::string_view twoDigitYearRefusal;
};

// "ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"; the ISO form alone when the locale's is the same.
std::string acceptedDateForms(const DateFieldFormat& format);

// `name` names the field ("начальная дата", "Дата окончания");
// `quotedText` is the date as typed, already quoted for where the sentence
// is shown.
std::string dateProblem(std::string_view name, std::string_view quotedText, const DateReading& reading,
                        const DateWording& wording);

// A date whose two-digit year was read as the latest such year not after
// the current one: «дата «01.09.98» прочитана как 01.09.1998 (год из двух
// цифр — последний такой год не позже текущего)».
std::string twoDigitYearNote(std::string_view quotedText, const CivilDate& date, const DateFieldFormat& format);

} // namespace srokoved::messages
