// The date field: its format derived from any short date pattern, any text
// read in it against a reader driven by the field's layout, and any date in
// 1..9999 written and read back.
//
// Input (as the fuzzing data provider takes it): from the end, the current
// year and a day number; from the front, the pattern up to a lone
// backslash; the rest is the text of the field.

#include "date_field.h"
#include "date_field_format.h"
#include "fuzz_check.h"
#include "tdatetime.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace srokoved;

constexpr int kFirstDayNumber = -693593;  // 1 January 0001
constexpr int kLastDayNumber = 2958465;   // 31 December 9999

bool isLeap(long long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool formsDate(long long year, int month, int day)
{
    static constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int length = kLengths[static_cast<std::size_t>(month - 1)] + (month == 2 && isLeap(year) ? 1 : 0);
    return day <= length;
}

// The one year ending in these two digits among the hundred that start 60
// years before the current one.
long long windowYear(int twoDigits, int currentYear)
{
    const long long first = static_cast<long long>(currentYear) - 60;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

// The field's ten places as a layout: a letter per digit place of its part,
// '|' where the separator stands.
std::string_view layoutOf(DateOrder order)
{
    switch (order) {
    case DateOrder::MonthDayYear:
        return "MM|DD|YYYY";
    case DateOrder::YearMonthDay:
        return "YYYY|MM|DD";
    case DateOrder::DayMonthYear:
        break;
    }
    return "DD|MM|YYYY";
}

std::optional<CivilDate> expectedReading(std::string_view text, const DateFieldFormat& format, int currentYear)
{
    std::string day, month, year;
    std::size_t pos = 0;
    for (const char place : layoutOf(format.order)) {
        if (place == '|') {
            if (!text.substr(pos).starts_with(format.separator))
                return std::nullopt;
            pos += format.separator.size();
            continue;
        }
        if (pos >= text.size())
            return std::nullopt;
        const char c = text[pos++];
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        (place == 'D' ? day : place == 'M' ? month : year) += c;
    }
    if (pos != text.size() || day.empty() || month.empty() || year.empty())
        return std::nullopt;
    long long y = std::stoi(year);
    if (y < 100)
        y = windowYear(static_cast<int>(y), currentYear);
    const int m = std::stoi(month);
    const int d = std::stoi(day);
    if (!formsDate(y, m, d))
        return std::nullopt;
    return CivilDate{static_cast<int>(y), m, d};
}

// One whole UTF-8 sequence and nothing a date place could hold.
bool isSeparatorCharacter(std::string_view s)
{
    if (s.empty())
        return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != s.size())
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return false;
    const char c = s[0];
    const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !(c >= '0' && c <= '9') && c != ' ' && c != '\'' && !asciiLetter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int currentYear = input.ConsumeIntegral<int>();
    const int dayNumber = input.ConsumeIntegralInRange<int>(kFirstDayNumber, kLastDayNumber);
    const std::string pattern = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const DateFieldFormat format = dateFieldFormatFromPattern(pattern);
    FUZZ_REQUIRE(isSeparatorCharacter(format.separator));
    const std::size_t fieldBytes = 8 + 2 * format.separator.size();
    FUZZ_REQUIRE(dateFieldMask(format).size() == fieldBytes);

    // Any text: read as the layout says, and a date read is written and read
    // back unchanged.
    const std::optional<CivilDate> read = readDateField(text, format, currentYear);
    FUZZ_REQUIRE(read == expectedReading(text, format, currentYear));
    if (read) {
        FUZZ_REQUIRE(text.size() == fieldBytes);
        FUZZ_REQUIRE(readDateField(writeDateField(*read, format), format, currentYear) == read);
    }

    // Any date: written into the ten places and read back, in every order
    // with the pattern's separator. Years below 100 go through the two-digit
    // window by design.
    const CivilDate date = decodeDate(TDateTime{static_cast<double>(dayNumber)});
    const long long windowed = date.year >= 100 ? date.year : windowYear(date.year, currentYear);
    const bool readable = formsDate(windowed, date.month, date.day);
    for (const DateOrder order : {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
        const DateFieldFormat each{order, format.separator};
        const std::string written = writeDateField(date, each);
        FUZZ_REQUIRE(written.size() == fieldBytes);
        const std::optional<CivilDate> back = readDateField(written, each, currentYear);
        FUZZ_REQUIRE(back.has_value() == readable);
        FUZZ_REQUIRE(!readable || *back == (CivilDate{static_cast<int>(windowed), date.month, date.day}));
    }
    return 0;
}
