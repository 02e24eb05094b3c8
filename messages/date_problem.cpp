/*
 * Turns a date reading that failed into one sentence that names the field and its text. The
 * wording is chosen by the reading's fault, and the reading's month and year fill in the details.
 * acceptedDateForms supplies the layouts offered for an unreadable date. twoDigitYearNote reports
 * a two-digit year that was accepted rather than refused.
 */
#include "date_problem.h"

#include "date_field.h"
#include "period_words.h"
#include "shared_messages.h"
#include "two_digit_year.h"

#include <array>

namespace srokoved::messages {

namespace {

// "в январе" … "в декабре".
constexpr std::array<std::string_view, 12> kInMonth{
    "в январе", "в феврале", "в марте",    "в апреле",   "в мае",     "в июне",
    "в июле",   "в августе", "в сентябре", "в октябре", "в ноябре", "в декабре",
};

// 3 as «03»: as a table shows a month or a two-digit year.
std::string twoDigits(int number)
{
    // Pads only numbers below 10: 3 gives "03" and 12 gives "12". Larger numbers are not cut.
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The refusing option is offered for removal only when the wording names one. The typed two-digit
// year is then shown next to the year latestPastYear makes of it for currentYear.
std::string twoDigitYearRemedy(const DateReading& reading, const DateWording& wording)
{
    std::string remedy = "покажите в таблице годы четырьмя цифрами";
    if (wording.twoDigitYearRefusal.empty())
        return remedy;
    return remedy + " или уберите " + std::string(wording.twoDigitYearRefusal) + " (тогда " + twoDigits(reading.year) +
           " будет прочитан как " +
           std::to_string(latestPastYear(reading.year, wording.currentYear)) + ")";
}

} // namespace

std::string acceptedDateForms(const DateFieldFormat& format)
{
    // The ISO layout is always offered. The comparison is on the rendered hint, so a field format
    // that renders "ГГГГ-ММ-ДД" is listed once. Day-first with "." gives "ГГГГ-ММ-ДД или
    // ДД.ММ.ГГГГ".
    const std::string iso = dateLayoutHint(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    const std::string field = dateLayoutHint(format);
    return field == iso ? iso : iso + " или " + field;
}

std::string dateProblem(std::string_view name, std::string_view quotedText, const DateReading& reading,
                        const DateWording& wording)
{
    const std::string date = std::string(name) + " " + std::string(quotedText);
    // None and Unreadable both fall out of the switch to the generic sentence, which ends with
    // wording.acceptedForms.
    switch (reading.fault) {
    case DateFault::None:
        break;
    case DateFault::TwoDigitYear:
        return date + ": год из двух цифр; " + twoDigitYearRemedy(reading, wording);
    case DateFault::NoSuchMonth:
        // The month is shown as read, for example 13.
        return date + ": месяца " + std::to_string(reading.month) + " нет, в году 12 месяцев";
    case DateFault::NoSuchDay:
        // reading.month indexes kInMonth as month − 1, so this case needs a month in 1..12. For
        // 31.02.2020 it gives «в феврале 2020 года» followed by daysInWords for 29.
        return date + ": " + std::string(kInMonth[static_cast<std::size_t>(reading.month - 1)]) + " " +
               std::to_string(reading.year) + " года " + daysInWords(daysInMonth(reading.year, reading.month));
    case DateFault::SpreadsheetDayNumber:
        return date + " похожа на номер дня из электронной таблицы, а не на дату; задайте этим "
                      "ячейкам формат даты и сохраните таблицу снова";
    case DateFault::MonthAndYearAsNumber:
        // The month is padded and the year is not: month 3 and year 2021 show as «03.2021».
        return date + " — число, а не дата: похоже, это месяц и год " + twoDigits(reading.month) + "." +
               std::to_string(reading.year) +
               ", которые электронная таблица сохранила как дробное число; задайте этим ячейкам текстовый "
               "формат или формат даты, введите даты снова и сохраните таблицу";
    case DateFault::Unreadable:
        break;
    }
    return date + " не читается; ожидается " + wording.acceptedForms;
}

std::string twoDigitYearNote(std::string_view quotedText, const CivilDate& date, const DateFieldFormat& format)
{
    return "дата " + std::string(quotedText) + " прочитана как " + writeDateField(date, format) +
           " (год из двух цифр — последний такой год не позже текущего)";
}

} // namespace srokoved::messages
