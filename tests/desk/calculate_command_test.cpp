// Presses of "=" on a window made of four strings: what the fields hold
// afterwards, which boxes were shown and where the focus went.

#include "calculate_command.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using srokoved::desk::BoxIcon;
using srokoved::desk::Field;

// A fake window that keeps the field texts in a map, records every message box in order and
// remembers the last focused field.
class RecordingWindow : public srokoved::desk::CalculatorWindow {
public:
    std::map<Field, std::string> texts;
    std::vector<std::pair<BoxIcon, std::string>> boxes;
    std::optional<Field> focused;
    // What the fields held while the first box was up.
    std::map<Field, std::string> textsAtFirstBox;

    // at() throws if a field was never set, so each test fills all four fields before pressing.
    std::string fieldText(Field field) const override { return texts.at(field); }
    void setFieldText(Field field, std::string_view text) override { texts[field] = text; }
    void showMessage(BoxIcon icon, std::string_view text) override
    {
        // The snapshot is taken only at the first box, so a test can see what the fields held when
        // the first warning appeared.
        if (boxes.empty())
            textsAtFirstBox = texts;
        boxes.emplace_back(icon, text);
    }
    void focusField(Field field) override { focused = field; }
};

srokoved::RegionalSettings russian()
{
    srokoved::RegionalSettings settings;
    settings.decimalSeparator = ",";
    return settings;
}

// Default settings, which the cases show use a point as the decimal separator.
srokoved::RegionalSettings withPoint()
{
    return {};
}

constexpr int kYear = 2025;
// A marker put in the result field, so a test can tell whether the press overwrote it.
const std::string kPrevious = "прежний";
const std::string kReversed = "Конечная дата не может быть раньше чем начальная!!";

// name becomes the test name. coefficientAfter and result are the expected field texts afterwards,
// and boxes are the expected boxes in order.
struct Press {
    const char* name;
    srokoved::RegionalSettings settings;
    std::string start, end, coefficient;
    std::string coefficientAfter, result;
    std::vector<std::pair<BoxIcon, std::string>> boxes;
};

class CalculatePress : public testing::TestWithParam<Press> {};

TEST_P(CalculatePress, FieldsAndBoxes)
{
    const Press& press = GetParam();
    RecordingWindow window;
    window.texts = {{Field::Start, press.start}, {Field::End, press.end},
                    {Field::Coefficient, press.coefficient}, {Field::Result, kPrevious}};
    srokoved::desk::calculate(window, press.settings, kYear);
    EXPECT_EQ(window.texts[Field::Coefficient], press.coefficientAfter);
    EXPECT_EQ(window.texts[Field::Result], press.result);
    EXPECT_EQ(window.boxes, press.boxes);
}

// Two-digit years, months and days, each followed by its letter.
const std::string kYearPeriod = "01л00м00д";

// Text that cannot be read is reset to "1,0" in the locale's own form, and so is text with inner
// blanks or tabs or text beyond extended range. A coefficient below one, a bare comma or an
// underflowing "1e-400" is kept as typed but leaves the period unscaled. "2,5" scales one year
// into 30 months, shown as 02л06м.
INSTANTIATE_TEST_SUITE_P(
    Coefficient, CalculatePress,
    testing::Values(
        Press{"Default", russian(), "01.01.2010", "01.01.2011", "1,0", "1,0", kYearPeriod, {}},
        Press{"LettersReset", russian(), "01.01.2010", "01.01.2011", "abc", "1,0", kYearPeriod, {}},
        Press{"Scales", russian(), "01.01.2010", "01.01.2011", "2,5", "2,5", "02л06м00д", {}},
        Press{"BelowOneUnscaled", russian(), "01.01.2010", "01.01.2011", "0,5", "0,5", kYearPeriod, {}},
        Press{"BareCommaIsZero", russian(), "01.01.2010", "01.01.2011", ",", ",", kYearPeriod, {}},
        Press{"Exponent", russian(), "01.01.2010", "01.01.2011", "1,5e1", "1,5e1", "15л00м00д", {}},
        Press{"BlankInsideReset", russian(), "01.01.2010", "01.01.2011", "1 500", "1,0", kYearPeriod, {}},
        Press{"TabReset", russian(), "01.01.2010", "01.01.2011", "2\t", "1,0", kYearPeriod, {}},
        Press{"BeyondExtendedReset", russian(), "01.01.2010", "01.01.2011", "1e4933", "1,0", kYearPeriod, {}},
        Press{"TinyIsZero", russian(), "01.01.2010", "01.01.2011", "1e-400", "1e-400", kYearPeriod, {}},
        Press{"PointLocaleResetToItsOwnForm", withPoint(), "01.01.2010", "01.01.2011", "1,0", "1.0", kYearPeriod, {}},
        Press{"PointLocaleScales", withPoint(), "01.01.2010", "01.01.2011", "1.5", "1.5", "01л06м00д", {}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Dates, CalculatePress,
    testing::Values(
        Press{"SameDay", russian(), "19.06.2010", "19.06.2010", "1,0", "1,0", "00л00м00д", {}},
        Press{"ReversedWarnsAndShows", russian(), "15.01.2011", "15.01.2010", "1,0", "1,0", "0-1л00м00д",
              {{BoxIcon::None, kReversed}}},
        Press{"BlanksInsideParts", russian(), " 1. 6.2010", "01.07.2010", "1,0", "1,0", "00л01м00д", {}},
        Press{"TwoDigitYear", russian(), "19.06.10  ", "19.06.2011", "1,0", "1,0", kYearPeriod, {}},
        Press{"CoefficientWithPeriod", russian(), "15.01.2010", "20.03.2011", "1,5", "1,5", "01л09м08д", {}},
        Press{"StartNotEntered", russian(), "  .  .    ", "19.06.2010", "1,0", "1,0", kPrevious,
              {{BoxIcon::Warning, "Начальная дата не введена. Введите дату в виде ДД.ММ.ГГГГ."}}},
        Press{"EndWrong", russian(), "19.06.2010", "31.02.2010", "1,0", "1,0", kPrevious,
              {{BoxIcon::Warning,
                "Конечная дата введена неверно: «31.02.2010». Введите дату в виде ДД.ММ.ГГГГ."}}},
        Press{"DayZeroIsUnreadable", russian(), "00.06.2010", "19.06.2010", "1,0", "1,0", kPrevious,
              {{BoxIcon::Warning,
                "Начальная дата введена неверно: «00.06.2010». Введите дату в виде ДД.ММ.ГГГГ."}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bad coefficient is reset before the date warning appears. Focus then goes to the unreadable
// field, whose text stays as typed.
TEST(Calculate, UnreadableDateFocusesItsFieldAfterTheCoefficientIsMended)
{
    RecordingWindow window;
    window.texts = {{Field::Start, "19.06.2010"}, {Field::End, "19.06.    "},
                    {Field::Coefficient, "abc"}, {Field::Result, kPrevious}};
    srokoved::desk::calculate(window, russian(), kYear);
    EXPECT_EQ(window.focused, Field::End);
    EXPECT_EQ(window.textsAtFirstBox[Field::Coefficient], "1,0");
    EXPECT_EQ(window.texts[Field::End], "19.06.    ");
}

// The escaped errors leave the result as it was; the edge's error report
// words them.
TEST(Calculate, FailuresEscapeAndKeepTheResult)
{
    struct Case {
        srokoved::RegionalSettings settings;
        std::string coefficient;
        srokoved::ErrorKind kind;
    };
    // "1e400" overflows double and escapes as BeyondDoubleRange. "1e300" parses but escapes as
    // CoefficientTooLarge.
    for (const Case& c : {Case{russian(), "1e400", srokoved::ErrorKind::BeyondDoubleRange},
                          Case{russian(), "1e300", srokoved::ErrorKind::CoefficientTooLarge}}) {
        RecordingWindow window;
        window.texts = {{Field::Start, "01.01.2010"}, {Field::End, "01.01.2011"},
                        {Field::Coefficient, c.coefficient}, {Field::Result, kPrevious}};
        try {
            srokoved::desk::calculate(window, c.settings, kYear);
            // Reached only if calculate returned normally, which counts as a failure.
            ADD_FAILURE() << c.coefficient << " did not fail";
        } catch (const srokoved::CoreError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.coefficient;
        }
        // Neither the result nor the coefficient is rewritten when the press throws.
        EXPECT_EQ(window.texts[Field::Result], kPrevious);
        EXPECT_EQ(window.texts[Field::Coefficient], c.coefficient);
    }
}

} // namespace
