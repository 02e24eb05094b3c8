#include "problem_text.h"

#include "period_words.h"
#include "report_quote.h"
#include "two_digit_year.h"

#include <array>

namespace srokoved::cli {

namespace {

// "в январе" … "в декабре".
constexpr std::array<std::string_view, 12> kInMonth{
    "в январе", "в феврале", "в марте",    "в апреле",   "в мае",     "в июне",
    "в июле",   "в августе", "в сентябре", "в октябре", "в ноябре", "в декабре",
};

std::string quoted(std::string_view name, std::string_view text)
{
    return std::string(name) + " " + quoteForReport(text);
}

} // namespace

std::string dateProblem(std::string_view name, std::string_view text, const DateReading& reading,
                        const DateWording& wording)
{
    switch (reading.fault) {
    case DateFault::None:
        break;
    case DateFault::TwoDigitYear:
        return quoted(name, text) + ": год из двух цифр; покажите в таблице годы четырьмя цифрами или добавьте "
               "--two-digit-years (тогда " + std::to_string(reading.year) + " будет прочитан как " +
               std::to_string(expandTwoDigitYear(reading.year, wording.currentYear)) + ")";
    case DateFault::NoSuchMonth:
        return quoted(name, text) + ": месяца " + std::to_string(reading.month) + " нет, в году 12 месяцев";
    case DateFault::NoSuchDay:
        return quoted(name, text) + ": " + std::string(kInMonth[static_cast<std::size_t>(reading.month - 1)]) + " " +
               std::to_string(reading.year) + " года " +
               daysInWords(daysInMonth(reading.year, reading.month));
    case DateFault::SpreadsheetDayNumber:
        return quoted(name, text) + " похожа на номер дня из электронной таблицы, а не на дату; задайте этим "
               "ячейкам формат даты и сохраните таблицу снова";
    case DateFault::Unreadable:
        break;
    }
    return quoted(name, text) + " не читается; ожидается " + wording.acceptedForms;
}

std::string coefficientProblem(std::string_view text, CoefficientStatus status, std::string_view decimalSeparator)
{
    if (status == CoefficientStatus::TooLarge)
        return quoted("коэффициент", text) + " слишком велик";
    std::string message = quoted("коэффициент", text) + " не является числом";
    if (text.find(',') != std::string_view::npos && decimalSeparator != ",")
        message += " (десятичный разделитель в этой локали — «" + std::string(decimalSeparator) + "»)";
    return message;
}

std::string coefficientTooLargeForPeriod(std::string_view text)
{
    return quoted("коэффициент", text) + ": срок с таким коэффициентом слишком велик для расчёта";
}

} // namespace srokoved::cli
