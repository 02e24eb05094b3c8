/*
 * Builds the texts the general error report shows. A core failure gets wording by its kind: two
 * kinds get their own text, and the rest take the shared range message.
 */
#include "error_report_text.h"

#include "shared_messages.h"

namespace srokoved::desk {

std::string coreErrorText(const CoreError& error)
{
    switch (error.kind()) {
    case ErrorKind::NotANumber:
        return "'" + error.text() + "' is not a valid floating point value";
    case ErrorKind::BeyondDoubleRange:
        return "Floating point overflow";
    case ErrorKind::CoefficientTooLarge:
    case ErrorKind::TotalTooLarge:
    case ErrorKind::DateOutOfRange:
        break;
    }
    // The three range kinds break out of the switch to here.
    return std::string(messages::rangeFailure(error.kind()));
}

std::string errorReportText(std::string_view message)
{
    std::string text(message);
    // The cast makes UTF-8 bytes, 0x80 and above, compare above '.' even where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace srokoved::desk
