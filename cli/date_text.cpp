/*
 * Builds the message naming the date forms the command line reads: always ISO, plus the locale's
 * field form when it differs.
 */
#include "date_text.h"

#include "shared_messages.h"

namespace srokoved::cli {

std::string acceptedDateForms(const DateFieldFormat& format)
{
    const std::string iso = messages::dateLayoutHint(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    const std::string field = messages::dateLayoutHint(format);
    return field == iso ? iso : iso + " или " + field;
}

} // namespace srokoved::cli
