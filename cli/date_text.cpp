#include "date_text.h"

#include "date_field.h"
#include "shared_messages.h"
#include "utf8.h"

#include <algorithm>
#include <array>

namespace srokoved::cli {

namespace {

constexpr std::size_t kFieldPlaces = 10;

} // namespace

DateTextReader::DateTextReader(DateFieldFormat format, int currentYear)
    : format_(std::move(format)), currentYear_(currentYear)
{
    const std::string iso = messages::dateLayoutHint(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    const std::string field = messages::dateLayoutHint(format_);
    acceptedForms_ = field == iso ? iso : iso + " или " + field;
}

bool DateTextReader::readLayout(std::string_view text, CivilDate& date) const
{
    // The field keeps all ten places, its untyped tail being blanks, and a
    // two-digit year is typed that way ("19.06.10  "); the surrounding blanks
    // of a batch field are gone by now, so put the tail back.
    std::array<char, 32> padded{};
    // Characters, not bytes: the separator may take more than one byte.
    const std::size_t places = utf8Length(text);
    if (places < kFieldPlaces && text.size() + (kFieldPlaces - places) <= padded.size()) {
        // std::copy, not memcpy: an empty field may have no data pointer at
        // all, and memcpy from a null pointer is undefined even for 0 bytes.
        const auto tail = std::copy(text.begin(), text.end(), padded.begin());
        std::fill_n(tail, kFieldPlaces - places, ' ');
        text = std::string_view(padded.data(), text.size() + (kFieldPlaces - places));
    }

    const auto read = readDateField(text, format_, currentYear_);
    if (read)
        date = *read;
    return read.has_value();
}

} // namespace srokoved::cli
