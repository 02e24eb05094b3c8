#pragma once
// The Russian words for what the readers found wrong with a field: each
// fault kind from core and records turned into one sentence, written here
// once for every form of the command line.

#include "coefficient_text.h"
#include "date_reading.h"

#include <string>
#include <string_view>

namespace srokoved::cli {

struct DateWording {
    std::string acceptedForms;  // "ГГГГ-ММ-ДД или ДД.ММ.ГГГГ"
    int currentYear = 0;        // to show what a two-digit year would become
};

// `name`: "начальная дата" or "конечная дата".
std::string dateProblem(std::string_view name, std::string_view text, const DateReading& reading,
                        const DateWording& wording);

// A coefficient the reader refused or that scales the period past what can
// be counted; a comma in a locale that writes a point is pointed out.
std::string coefficientProblem(std::string_view text, CoefficientStatus status, std::string_view decimalSeparator);
std::string coefficientTooLargeForPeriod(std::string_view text);

} // namespace srokoved::cli
