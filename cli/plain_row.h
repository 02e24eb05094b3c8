#pragma once
// The plain batch's usual line, read without the table reader: two dates in
// a fixed form (ISO, or ДД.ММ.ГГГГ where the locale writes dates so), an
// optional coefficient of digits with one decimal separator, the delimiter
// between them and nothing else. Any other line is not recognised here and
// goes to the table reader, which says what is wrong with it; so this path
// only ever handles lines that reader would count without a word.

#include "date_reading.h"
#include "tdatetime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace srokoved::cli {

struct PlainRowShape {
    char delimiter = ';';
    bool dayMonthYearDots = false;  // ДД.ММ.ГГГГ is the locale's date form
};

struct PlainRow {
    CivilDate start;
    CivilDate end;
    std::string_view coefficient;  // empty when the line has none
    std::size_t length = 0;        // the line without its end
    std::size_t taken = 0;         // with its end
};

namespace plain_row_detail {

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Ten characters at `at`: YYYY-MM-DD or, where allowed, DD.MM.YYYY, forming
// a calendar date; what the date reader takes in either form without a note.
inline bool readDateAt(std::string_view text, std::size_t at, bool dayMonthYearDots, CivilDate& date)
{
    if (text.size() < at + 10)
        return false;
    const std::string_view field = text.substr(at, 10);
    if (field[4] == '-')
        return readIsoDate(field, date);
    return dayMonthYearDots && readDottedDate(field, date);
}

// The line end at `at`: LF, CRLF or CR, or the end of the input. False when
// it is not a line end, or when a CR ends the text and a LF may follow it.
inline bool lineEndAt(std::string_view text, std::size_t at, bool atEnd, std::size_t& taken)
{
    if (at == text.size()) {
        taken = at;
        return atEnd;
    }
    if (text[at] == '\n') {
        taken = at + 1;
        return true;
    }
    if (text[at] != '\r' || (at + 1 == text.size() && !atEnd))
        return false;
    taken = at + 1 + (at + 1 < text.size() && text[at + 1] == '\n');
    return true;
}

} // namespace plain_row_detail

// The longest coefficient text this path takes.
inline constexpr std::size_t kLongestPlainCoefficient = 8;

// The first line of `text` if it has the plain shape and its end is in
// `text` (or the input ends with it); false otherwise, `row` then unspecified.
inline bool readPlainRow(std::string_view text, bool atEnd, const PlainRowShape& shape, PlainRow& row)
{
    using namespace plain_row_detail;
    if (!readDateAt(text, 0, shape.dayMonthYearDots, row.start) || text.size() < 11 || text[10] != shape.delimiter ||
        !readDateAt(text, 11, shape.dayMonthYearDots, row.end))
        return false;
    constexpr std::size_t kDatesEnd = 21;
    row.coefficient = {};
    row.length = kDatesEnd;
    if (lineEndAt(text, kDatesEnd, atEnd, row.taken))
        return true;
    // A block may end right after the dates: the rest of the line is unseen.
    if (kDatesEnd == text.size() || text[kDatesEnd] != shape.delimiter)
        return false;
    // Digits, or digits, a decimal separator (not the delimiter) and digits.
    std::size_t at = kDatesEnd + 1;
    const std::size_t from = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == from)
        return false;
    if (at < text.size() && (text[at] == ',' || text[at] == '.') && text[at] != shape.delimiter) {
        const std::size_t fraction = ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == fraction)
            return false;
    }
    if (at - from > kLongestPlainCoefficient || !lineEndAt(text, at, atEnd, row.taken))
        return false;
    row.coefficient = text.substr(from, at - from);
    row.length = at;
    return true;
}

// Coefficient texts already read, and their values: a table repeats a few
// coefficients on many rows, and each is read by the shared reader once.
// Only texts of up to eight bytes without a zero byte are kept, so the
// bytes themselves are the key. A text that finds no free place among the
// few it may take is read each time.
class CoefficientMemo {
public:
    // The remembered value of `text`, or false.
    bool find(std::string_view text, double& value) const
    {
        const std::uint64_t key = keyOf(text);
        for (std::size_t probe = 0, at = slotOf(key); probe < kProbes; ++probe, at = (at + 1) % kSlots) {
            if (entries_[at].key == key) {
                value = entries_[at].value;
                return true;
            }
            if (entries_[at].key == 0)
                return false;
        }
        return false;
    }
    void remember(std::string_view text, double value)
    {
        const std::uint64_t key = keyOf(text);
        for (std::size_t probe = 0, at = slotOf(key); probe < kProbes; ++probe, at = (at + 1) % kSlots) {
            if (entries_[at].key == 0) {
                entries_[at] = {key, value};
                return;
            }
        }
    }

private:
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kProbes = 8;
    struct Entry {
        std::uint64_t key = 0;  // no text has key 0
        double value = 0;
    };
    static std::uint64_t keyOf(std::string_view text)
    {
        std::uint64_t key = 0;
        for (const char c : text)
            key = key << 8 | static_cast<unsigned char>(c);
        return key;
    }
    static std::size_t slotOf(std::uint64_t key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 54);
    }

    std::array<Entry, kSlots> entries_{};
};

} // namespace srokoved::cli
