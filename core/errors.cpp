/*
 * Gives each error kind a fixed name for what(), returned as a string literal so the pointer stays
 * valid for the program's whole run.
 */
#include "errors.h"

namespace srokoved {

const char* CoreError::what() const noexcept
{
    switch (kind_) {
    case ErrorKind::NotANumber:
        return "srokoved::ErrorKind::NotANumber";
    case ErrorKind::BeyondDoubleRange:
        return "srokoved::ErrorKind::BeyondDoubleRange";
    case ErrorKind::CoefficientTooLarge:
        return "srokoved::ErrorKind::CoefficientTooLarge";
    case ErrorKind::TotalTooLarge:
        return "srokoved::ErrorKind::TotalTooLarge";
    case ErrorKind::DateOutOfRange:
        return "srokoved::ErrorKind::DateOutOfRange";
    }
    // Reached only by a kind value outside the five listed.
    return "srokoved::CoreError";
}

} // namespace srokoved
