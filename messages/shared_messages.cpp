#include "shared_messages.h"

namespace srokoved::messages {

std::string_view rangeFailure(ErrorKind kind)
{
    // NotANumber and BeyondDoubleRange give an empty view.
    switch (kind) {
    case ErrorKind::CoefficientTooLarge:
        return "Коэффициент слишком велик для расчёта периода";
    case ErrorKind::TotalTooLarge:
        return "Сумма периодов слишком велика";
    case ErrorKind::DateOutOfRange:
        return "Дата вне диапазона от 01.01.0001 до 31.12.9999";
    case ErrorKind::NotANumber:
    case ErrorKind::BeyondDoubleRange:
        break;
    }
    return {};
}

std::string dateLayoutHint(const DateFieldFormat& format)
{
    const std::string& s = format.separator;
    // The separator goes between every pair of parts: MonthDayYear with "/" gives "ММ/ДД/ГГГГ".
    // DayMonthYear, and any order the switch does not name, gives the day-first layout.
    switch (format.order) {
    case DateOrder::MonthDayYear:
        return "ММ" + s + "ДД" + s + "ГГГГ";
    case DateOrder::YearMonthDay:
        return "ГГГГ" + s + "ММ" + s + "ДД";
    case DateOrder::DayMonthYear:
        break;
    }
    return "ДД" + s + "ММ" + s + "ГГГГ";
}

std::string inferredColumnsNote(std::size_t start, std::size_t end, std::optional<std::size_t> coefficient)
{
    // Column indexes are 0-based and shown 1-based: start 3 is shown as «4». A missing coefficient
    // column is shown as «нет».
    return "столбцы: начало — " + std::to_string(start + 1) + ", конец — " + std::to_string(end + 1) +
           ", коэффициент — " + (coefficient ? std::to_string(*coefficient + 1) : std::string("нет"));
}

std::string titleLinesNote(std::size_t first, std::size_t last)
{
    // The numbers are shown as given. Equal bounds give the singular, «строка 2 … пропущена», and
    // otherwise a dashed range, «строки 1–3 … пропущены».
    if (first == last)
        return "строка " + std::to_string(first) + " над заголовком пропущена";
    return "строки " + std::to_string(first) + "–" + std::to_string(last) + " над заголовком пропущены";
}

} // namespace srokoved::messages
