#pragma once
// The ten-place layout of a date field, derived from the user's short date
// format: the order of day, month and year, and the date separator.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace srokoved {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The parts of a date; partIndex numbers them for an array of three.
enum class DatePart : std::uint8_t { Day, Month, Year };

constexpr std::size_t partIndex(DatePart part)
{
    return static_cast<std::size_t>(part);
}

// The parts in the order a date of this order writes them.
std::array<DatePart, 3> datePartsInOrder(DateOrder order);

struct DateFieldFormat {
    DateOrder order = DateOrder::DayMonthYear;
    std::string separator = ".";  // one character, UTF-8
    friend bool operator==(const DateFieldFormat&, const DateFieldFormat&) = default;
};

// The order from the first of the letters D, M, Y (either case) in the
// pattern, day first when none is there; the separator from the first
// punctuation character after that letter, "." when there is none.
DateFieldFormat dateFieldFormatFromPattern(std::string_view shortDatePattern);

// The edit mask: "99.99.9999" for day- and month-first orders, "9999.99.99"
// for year-first, with the format's separator in place of the dots.
std::string dateFieldMask(const DateFieldFormat& format);

} // namespace srokoved
