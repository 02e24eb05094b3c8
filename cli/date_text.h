#pragma once
// Reading a date typed on the command line or in a batch line: ISO
// YYYY-MM-DD, or the user's date-field layout with the field's reading rules.

#include "date_field_format.h"
#include "tdatetime.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace srokoved::cli {

// Dates are handed out through a reference rather than returned as an
// optional: the compiler copies an optional date just filled in field by
// field with one wide load, which stalls, and every batch row reads two.

// Exactly four-digit year, two-digit month and day joined by '-', forming a
// real date in years 1..9999; false, `date` untouched, for any other text.
// Inline, because every batch row reads its dates this way first.
inline bool readIsoDate(std::string_view text, CivilDate& date)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    // Each place minus '0', unsigned: anything but a digit comes out above 9.
    const auto place = [text](std::size_t at) -> unsigned {
        return static_cast<unsigned char>(text[at]) - unsigned{'0'};
    };
    const unsigned y1 = place(0), y2 = place(1), y3 = place(2), y4 = place(3);
    const unsigned m1 = place(5), m2 = place(6), d1 = place(8), d2 = place(9);
    if (y1 > 9 || y2 > 9 || y3 > 9 || y4 > 9 || m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return false;
    const int year = static_cast<int>(y1 * 1000 + y2 * 100 + y3 * 10 + y4);
    const int month = static_cast<int>(m1 * 10 + m2);
    const int day = static_cast<int>(d1 * 10 + d2);
    if (!isValidDate(year, month, day))
        return false;
    date.year = year;
    date.month = month;
    date.day = day;
    return true;
}

class DateTextReader {
public:
    // currentYear drives the two-digit-year window of the field format.
    DateTextReader(DateFieldFormat format, int currentYear);

    // ISO first, then the field layout; false when neither reads the text.
    // A date read is always valid, in years 1..9999.
    bool read(std::string_view text, CivilDate& date) const
    {
        return readIsoDate(text, date) || readLayout(text, date);
    }

    // The forms read() accepts, for messages: "ГГГГ-ММ-ДД или ДД.ММ.ГГГГ".
    const std::string& acceptedForms() const { return acceptedForms_; }

private:
    bool readLayout(std::string_view text, CivilDate& date) const;

    DateFieldFormat format_;
    int currentYear_;
    std::string acceptedForms_;
};

} // namespace srokoved::cli
