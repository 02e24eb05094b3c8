/*
 * Decides what date-field keys do, steps a field's date by days, and edits a masked field's text
 * place by place. Text is decoded from UTF-8 into code points so that each place is one character,
 * edited as a u32string, then encoded back. fitted() is the common starting point: type and erase
 * work on its places, a selection is first blanked by a forward erase, and paste feeds each pasted
 * character through type. Cursors taken and returned are place indices, not byte offsets.
 */
#include "date_field_editing.h"

#include "date_field.h"
#include "utf8.h"

#include <algorithm>

namespace srokoved::desk {

namespace {

// Each malformed byte becomes one U+FFFD, so a broken byte still takes exactly one place.
std::u32string decoded(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const Utf8Character c = decodeUtf8Front(text);
        characters += c.valid ? c.value : U'\uFFFD';
        text.remove_prefix(c.length);
    }
    return characters;
}

// Writes code points back as UTF-8, one to four bytes by size; for example '.' (0x2E) takes one
// byte and U+00B7 takes two.
std::string encoded(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

} // namespace

DateFieldAction dateFieldKeyAction(const DateFieldKeyPress& press)
{
    // Meta counts as a chord here, so keypad Add or Subtract pressed with the desktop key does not
    // step the date.
    const bool noChord = !press.shift && !press.control && !press.alt && !press.meta;
    if (press.key == DateFieldKey::Down && press.alt && !press.shift && !press.control && !press.meta)
        return DateFieldAction::OpenCalendar;
    if (noChord && press.key == DateFieldKey::KeypadAdd)
        return DateFieldAction::NextDay;
    if (noChord && press.key == DateFieldKey::KeypadSubtract)
        return DateFieldAction::PreviousDay;
    // Reached only when no keypad rule matched, so a + or - typed any other way, or from the
    // keypad with a modifier, is swallowed instead of inserted.
    if (press.typed == "+" || press.typed == "-")
        return DateFieldAction::Ignore;
    // Shift and meta do not block it; only Ctrl and Alt keep T from meaning today.
    if ((press.typed == "T" || press.typed == "t") && !press.control && !press.alt)
        return DateFieldAction::Today;
    return DateFieldAction::Default;
}

std::optional<std::string> steppedFieldText(std::string_view text, const DateFieldFormat& format,
                                            int days, const CivilDate& today)
{
    // A field that does not read as a date steps from today, and today's year is the current year
    // used for reading it.
    const CivilDate base = readDateField(text, format, today.year).value_or(today);
    // Stepping adds to the day number, so month and year ends carry: 31.12.2024 plus one day
    // decodes as 01.01.2025.
    const TDateTime next{encodeDate(base).value + days};
    // Day 1 of year 1 and the last day of 9999 bound what a field can hold.
    if (next < encodeDate({kMinYear, 1, 1}) || next > encodeDate({kMaxYear, 12, 31}))
        return std::nullopt;
    return writeDateField(decodeDate(next), format);
}

MaskedDateText::MaskedDateText(const DateFieldFormat& format)
    : separator_(decoded(format.separator)), mask_(dateFieldMask(format))
{
}

bool MaskedDateText::isSeparatorPlace(std::size_t place) const
{
    // The mask's separators are its places that are no '9'; counted in
    // places, since the separator may take several bytes.
    std::size_t index = 0;
    // Walks the decoded mask up to the place asked for; a place past the mask's end is no
    // separator.
    for (const char32_t c : decoded(mask_)) {
        if (index++ == place)
            return c != U'9';
    }
    return false;
}

std::string MaskedDateText::blank() const
{
    return fitted({});
}

std::string MaskedDateText::fitted(std::string_view text) const
{
    const std::u32string given = decoded(text);
    std::u32string places;
    // One entry per place; in a separator place, whatever the text held is replaced by the
    // format's separator.
    for (std::size_t place = 0; place < kPlaces; ++place) {
        if (isSeparatorPlace(place))
            places += separator_;
        else
            places += place < given.size() && isDigit(given[place]) ? given[place] : U' ';
    }
    return encoded(places);
}

std::optional<MaskedDateText::Edit> MaskedDateText::type(std::string_view text, std::size_t cursor,
                                                          std::size_t selectionLength,
                                                          char32_t character) const
{
    // A blank counts as a digit, so typing a space clears the next digit place and moves on.
    const bool digit = isDigit(character) || character == U' ';
    // Only a one-character separator can be typed; with a longer one, only digits are accepted.
    const bool separator = separator_.size() == 1 && character == separator_[0];
    if (!digit && !separator)
        return std::nullopt;
    // A selection is blanked first and typing starts at its first place; without one the text is
    // only fitted and the cursor kept within ten places.
    Edit edit = selectionLength > 0 ? erase(text, cursor, selectionLength, true)
                                    : Edit{fitted(text), std::min(cursor, kPlaces)};
    std::u32string places = decoded(edit.text);

    std::size_t place = edit.cursor;
    if (separator) {
        // Just past a separator, as after a part's last digit: typing it
        // again is what the user expects to do there, and changes nothing.
        if (place > 0 && isSeparatorPlace(place - 1))
            return edit;
        while (place < kPlaces && !isSeparatorPlace(place))
            ++place;
        if (place == kPlaces)
            return std::nullopt;
        edit.cursor = place + 1;
        return edit;
    }
    // Separators are skipped before and after the written digit, so after a part's last digit the
    // cursor lands on the next part's first place.
    while (place < kPlaces && isSeparatorPlace(place))
        ++place;
    if (place == kPlaces)
        return std::nullopt;
    places[place] = character;
    ++place;
    while (place < kPlaces && isSeparatorPlace(place))
        ++place;
    return Edit{encoded(places), place};
}

MaskedDateText::Edit MaskedDateText::erase(std::string_view text, std::size_t cursor,
                                           std::size_t selectionLength, bool forward) const
{
    std::u32string places = decoded(fitted(text));
    cursor = std::min(cursor, kPlaces);
    // Blanks the selection's digit places and leaves the cursor at its start; places past ten are
    // cut off.
    if (selectionLength > 0) {
        const std::size_t end = std::min(cursor + selectionLength, kPlaces);
        for (std::size_t place = cursor; place < end; ++place) {
            if (!isSeparatorPlace(place))
                places[place] = U' ';
        }
        return {encoded(places), cursor};
    }
    // Delete blanks the first digit place at or after the cursor and leaves the cursor where it
    // was.
    if (forward) {
        std::size_t place = cursor;
        while (place < kPlaces && isSeparatorPlace(place))
            ++place;
        if (place < kPlaces)
            places[place] = U' ';
        return {encoded(places), cursor};
    }
    // Backspace walks back over separators to the nearest digit place, blanks it and puts the
    // cursor there; at the start only the fitting changes.
    std::size_t place = cursor;
    while (place > 0) {
        --place;
        if (!isSeparatorPlace(place)) {
            places[place] = U' ';
            return {encoded(places), place};
        }
    }
    return {encoded(places), cursor};
}

std::optional<MaskedDateText::Edit> MaskedDateText::paste(std::string_view text, std::size_t cursor,
                                                           std::size_t selectionLength,
                                                           std::string_view pasted) const
{
    Edit edit = selectionLength > 0 ? erase(text, cursor, selectionLength, true)
                                    : Edit{fitted(text), std::min(cursor, kPlaces)};
    bool any = false;
    // Each character goes through type with no selection, so refused characters are skipped and
    // the cursor moves only on accepted ones.
    for (const char32_t c : decoded(pasted)) {
        if (const std::optional<Edit> typed = type(edit.text, edit.cursor, 0, c)) {
            edit = *typed;
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return edit;
}

} // namespace srokoved::desk
