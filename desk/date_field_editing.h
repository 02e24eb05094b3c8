#pragma once
// The date field's text rules: which keys do what, a day forward or back,
// today, and typing into the ten places of the field's mask. An edge whose
// toolkit has input masks uses the key decisions only.

#include "date_field_format.h"
#include "tdatetime.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace srokoved::desk {

enum class DateFieldKey { Down, KeypadAdd, KeypadSubtract, Other };

struct DateFieldKeyPress {
    DateFieldKey key = DateFieldKey::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    // The character the key types, UTF-8; empty when it types none.
    std::string typed;
    // The desktop's own modifier (Windows logo, Meta): a chord with it is no
    // plain key press, though it does not stop a typed letter.
    bool meta = false;
};

enum class DateFieldAction {
    OpenCalendar,  // Alt+Down
    NextDay,       // keypad Add, no Shift, Ctrl or Alt
    PreviousDay,   // keypad Subtract, likewise
    Today,         // typed T or t, no Ctrl or Alt
    Ignore,        // a typed + or - that is not from the keypad
    Default,       // the field's own handling
};

// The decision while the calendar is closed; an open calendar takes the keys
// itself.
DateFieldAction dateFieldKeyAction(const DateFieldKeyPress& press);

// The field's text a number of days after (or before) its date, or after
// today when the field is unreadable. Nothing beyond the years 1..9999.
std::optional<std::string> steppedFieldText(std::string_view text, const DateFieldFormat& format,
                                            int days, const CivilDate& today);

// The ten places of a masked date field: digits or blanks in the digit
// places, the separator in its two places. Positions count characters, not
// bytes, so a separator beyond ASCII takes one place like any other.
class MaskedDateText {
public:
    explicit MaskedDateText(const DateFieldFormat& format);

    // The field emptied: blanks in every digit place.
    std::string blank() const;
    // The text fitted to the mask: what is no digit in a digit place becomes
    // a blank, separators are put in place, the length made ten places.
    std::string fitted(std::string_view text) const;

    struct Edit {
        std::string text;
        std::size_t cursor = 0;
    };
    // A typed character at the cursor, over a selection of selectionLength
    // places: a digit fills the next digit place and the cursor moves past
    // it and any separator after it; the separator moves on to the next
    // part. Anything else is refused (the field beeps).
    std::optional<Edit> type(std::string_view text, std::size_t cursor, std::size_t selectionLength,
                             char32_t character) const;
    // Backspace and Delete: the selection, else the digit place before (or
    // at) the cursor, becomes blank; separators stay.
    Edit erase(std::string_view text, std::size_t cursor, std::size_t selectionLength,
               bool forward) const;
    // Pasted text typed in place by place; characters that do not fit are
    // skipped. Nothing when not one of them fits.
    std::optional<Edit> paste(std::string_view text, std::size_t cursor, std::size_t selectionLength,
                              std::string_view pasted) const;

    static constexpr std::size_t kPlaces = 10;

private:
    bool isSeparatorPlace(std::size_t place) const;

    std::u32string separator_;
    std::string mask_;
};

} // namespace srokoved::desk
