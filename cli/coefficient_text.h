#pragma once
// Reading a coefficient typed on the command line or in a batch line: the
// coefficient field's conversion with the locale's decimal separator, a
// decimal point being accepted as well.

#include <string_view>

namespace srokoved::cli {

enum class CoefficientStatus {
    Read,
    NotANumber,  // the conversion refuses the text
    TooLarge,    // converts, but does not fit the double the calculation takes
};

struct CoefficientReading {
    CoefficientStatus status = CoefficientStatus::Read;
    double value = 1.0;  // meaningful when status is Read
};

CoefficientReading readCoefficientText(std::string_view text, std::string_view decimalSeparator);

} // namespace srokoved::cli
