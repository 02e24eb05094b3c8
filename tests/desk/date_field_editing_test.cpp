// The date field's keys, day steps and typing into its mask.

#include "date_field_editing.h"

#include <gtest/gtest.h>

namespace {

using srokoved::DateFieldFormat;
using srokoved::DateOrder;
using srokoved::desk::DateFieldAction;
using srokoved::desk::DateFieldKey;
using srokoved::desk::DateFieldKeyPress;
using srokoved::desk::MaskedDateText;

// Each press is given as a key, three flags, the typed text and a last flag. Down opens the
// calendar with the third flag set and the second and last clear. Keypad keys step a day only with
// every flag clear. A typed sign with no step is ignored. "t" or "T" means today unless the second
// or third flag is set, and the last flag does not stop it.
TEST(DateFieldKeys, Decisions)
{
    struct Case {
        DateFieldKeyPress press;
        DateFieldAction action;
    };
    const Case cases[] = {
        {{DateFieldKey::Down, false, false, true, "", false}, DateFieldAction::OpenCalendar},
        {{DateFieldKey::Down, false, false, false, "", false}, DateFieldAction::Default},
        {{DateFieldKey::Down, false, true, true, "", false}, DateFieldAction::Default},
        {{DateFieldKey::KeypadAdd, false, false, false, "+", false}, DateFieldAction::NextDay},
        {{DateFieldKey::KeypadSubtract, false, false, false, "-", false}, DateFieldAction::PreviousDay},
        // With a modifier the keypad key is only a typed sign, which is ignored.
        {{DateFieldKey::KeypadAdd, true, false, false, "+", false}, DateFieldAction::Ignore},
        {{DateFieldKey::KeypadSubtract, false, true, false, "", false}, DateFieldAction::Default},
        {{DateFieldKey::Other, true, false, false, "+", false}, DateFieldAction::Ignore},
        {{DateFieldKey::Other, false, false, false, "-", false}, DateFieldAction::Ignore},
        {{DateFieldKey::Other, false, false, false, "t", false}, DateFieldAction::Today},
        {{DateFieldKey::Other, true, false, false, "T", false}, DateFieldAction::Today},
        {{DateFieldKey::Other, false, true, false, "t", false}, DateFieldAction::Default},
        {{DateFieldKey::Other, false, false, true, "T", false}, DateFieldAction::Default},
        {{DateFieldKey::Other, false, false, false, "5", false}, DateFieldAction::Default},
        {{DateFieldKey::Down, false, false, true, "", true}, DateFieldAction::Default},
        {{DateFieldKey::KeypadAdd, false, false, false, "+", true}, DateFieldAction::Ignore},
        {{DateFieldKey::Other, false, false, false, "t", true}, DateFieldAction::Today},
    };
    // The key enum is cast to int so a failure message can print it.
    for (const Case& c : cases)
        EXPECT_EQ(srokoved::desk::dateFieldKeyAction(c.press), c.action)
            << "typed '" << c.press.typed << "' key " << static_cast<int>(c.press.key);
}

TEST(DateFieldSteps, FromTheFieldOrFromToday)
{
    // The default format is day, month, year joined by ".".
    const DateFieldFormat dotted;
    const srokoved::CivilDate today{2025, 3, 1};
    // Steps cross the leap day and the year end. A blank field steps from today, so -1 from
    // 2025-03-01 gives 28.02.2025. Stepping past 9999-12-31 gives nullopt.
    EXPECT_EQ(srokoved::desk::steppedFieldText("28.02.2024", dotted, 1, today), "29.02.2024");
    EXPECT_EQ(srokoved::desk::steppedFieldText("01.03.2024", dotted, -1, today), "29.02.2024");
    EXPECT_EQ(srokoved::desk::steppedFieldText("31.12.2024", dotted, 1, today), "01.01.2025");
    EXPECT_EQ(srokoved::desk::steppedFieldText("  .  .    ", dotted, -1, today), "28.02.2025");
    EXPECT_EQ(srokoved::desk::steppedFieldText("31.12.9999", dotted, 1, today), std::nullopt);
    EXPECT_EQ(srokoved::desk::steppedFieldText("2024/02/28", DateFieldFormat{DateOrder::YearMonthDay, "/"},
                                               1, today),
              "2024/02/29");
}

TEST(MaskedDateText, TypingFillsDigitPlacesAndSkipsSeparators)
{
    // The mask has a blank place for each digit and fixed separators.
    const MaskedDateText mask(DateFieldFormat{});
    std::string text = mask.blank();
    EXPECT_EQ(text, "  .  .    ");
    std::size_t cursor = 0;
    for (const char32_t c : std::u32string(U"15.01.2010")) {
        // The third argument is the length of the selection. A typed separator is accepted too, so
        // the whole date can be typed in order.
        const auto edit = mask.type(text, cursor, 0, c);
        ASSERT_TRUE(edit) << static_cast<char>(c);
        text = edit->text;
        cursor = edit->cursor;
    }
    EXPECT_EQ(text, "15.01.2010");
    EXPECT_EQ(cursor, 10u);
    // No place left, and a letter is never taken.
    EXPECT_FALSE(mask.type(text, cursor, 0, U'1'));
    EXPECT_FALSE(mask.type(text, 0, 0, U'a'));
    // A digit typed over the whole selected text starts a new date.
    const auto over = mask.type(text, 0, 10, U'3');
    ASSERT_TRUE(over);
    EXPECT_EQ(over->text, "3 .  .    ");
    EXPECT_EQ(over->cursor, 1u);
    // A separator typed inside a part moves on to the next part.
    const auto next = mask.type("1 .  .    ", 1, 0, U'.');
    ASSERT_TRUE(next);
    EXPECT_EQ(next->cursor, 3u);
}

TEST(MaskedDateText, ErasingBlanksDigitsOnly)
{
    const MaskedDateText mask(DateFieldFormat{});
    // Backspace at 3 passes the separator and blanks the digit at 1, leaving the cursor there.
    const auto back = mask.erase("15.01.2010", 3, 0, false);
    EXPECT_EQ(back.text, "1 .01.2010");
    EXPECT_EQ(back.cursor, 1u);
    // Deleting forward from the separator at 2 blanks the next digit, at 3.
    const auto forward = mask.erase("15.01.2010", 2, 0, true);
    EXPECT_EQ(forward.text, "15. 1.2010");
    // Erasing six characters from 1 blanks the digits among them but keeps both dots.
    EXPECT_EQ(mask.erase("15.01.2010", 1, 6, true).text, "1 .  . 010");
}

TEST(MaskedDateText, PasteAndForeignText)
{
    const MaskedDateText mask(DateFieldFormat{DateOrder::YearMonthDay, "-"});
    EXPECT_EQ(mask.blank(), "    -  -  ");
    const auto pasted = mask.paste(mask.blank(), 0, 0, "2010-01-15");
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->text, "2010-01-15");
    // Text with no digits cannot be pasted into the mask.
    EXPECT_FALSE(mask.paste(mask.blank(), 0, 0, "пусто"));
    // fitted lays foreign text onto the mask: the 'x' becomes a blank and the short tail is padded
    // with blanks.
    EXPECT_EQ(mask.fitted("20x0-1"), "20 0-1 -  ");

    // A separator beyond ASCII still takes one place.
    const MaskedDateText wide(DateFieldFormat{DateOrder::DayMonthYear, "·"});
    EXPECT_EQ(wide.fitted("15·01·2010"), "15·01·2010");
    const auto typed = wide.type(wide.blank(), 0, 0, U'1');
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->text, "1 ·  ·    ");
}

} // namespace
