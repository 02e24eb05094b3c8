#pragma once
// Reading a date typed on the command line or in a batch line: ISO
// YYYY-MM-DD, or the user's date-field layout with the field's reading rules.

#include "date_field_format.h"
#include "tdatetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace srokoved::cli {

// Exactly four-digit year, two-digit month and day joined by '-', forming a
// real date in years 1..9999.
std::optional<CivilDate> readIsoDate(std::string_view text);

// The field layout for people: "ДД.ММ.ГГГГ", "ММ/ДД/ГГГГ", "ГГГГ-ММ-ДД".
std::string dateLayoutText(const DateFieldFormat& format);

class DateTextReader {
public:
    // currentYear drives the two-digit-year window of the field format.
    DateTextReader(DateFieldFormat format, int currentYear);

    // ISO first, then the field layout; nothing when neither reads the text.
    // A date read is always valid, in years 1..9999.
    std::optional<CivilDate> read(std::string_view text) const;

    // The forms read() accepts, for messages: "ГГГГ-ММ-ДД или ДД.ММ.ГГГГ".
    const std::string& acceptedForms() const { return acceptedForms_; }

private:
    DateFieldFormat format_;
    int currentYear_;
    std::string acceptedForms_;
};

} // namespace srokoved::cli
