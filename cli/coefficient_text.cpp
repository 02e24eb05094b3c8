#include "coefficient_text.h"

#include "coefficient_reader.h"
#include "errors.h"

namespace srokoved::cli {

namespace {

CoefficientReading attempt(std::string_view text, std::string_view decimalSeparator)
{
    try {
        return {CoefficientStatus::Read, readCoefficient(text, decimalSeparator)};
    } catch (const CoreError& error) {
        return {error.kind() == ErrorKind::NotANumber ? CoefficientStatus::NotANumber
                                                      : CoefficientStatus::TooLarge};
    }
}

} // namespace

CoefficientReading readCoefficientText(std::string_view text, std::string_view decimalSeparator)
{
    const CoefficientReading local = attempt(text, decimalSeparator);
    // Scripts often write numbers with a point whatever the locale says; only
    // a text the locale's own reading refuses gets that second chance. A text
    // that is a number with a point but too large is reported as too large.
    if (local.status != CoefficientStatus::NotANumber || decimalSeparator == ".")
        return local;
    const CoefficientReading withPoint = attempt(text, ".");
    return withPoint.status == CoefficientStatus::NotANumber ? local : withPoint;
}

} // namespace srokoved::cli
