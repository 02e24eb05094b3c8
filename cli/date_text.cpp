#include "date_text.h"

namespace srokoved::cli {

std::string dateLayoutText(const DateFieldFormat& format)
{
    const std::string& s = format.separator;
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

std::string acceptedDateForms(const DateFieldFormat& format)
{
    const std::string iso = dateLayoutText(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    const std::string field = dateLayoutText(format);
    return field == iso ? iso : iso + " или " + field;
}

} // namespace srokoved::cli
