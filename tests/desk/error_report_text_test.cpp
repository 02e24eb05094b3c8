/*
 * Checks how the desk program words errors for the user. errorReportText adds a full stop after a
 * final letter, Latin or Cyrillic, and leaves text already ending in '.', '!' or ',' unchanged, as
 * it does the empty message. coreErrorText gives each CoreError kind its window wording. The
 * caption and link texts are built from the application title and the site.
 */
#include "error_report_text.h"
#include "window_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorReportText, FullStopOnlyAfterWhatSortsAfterIt)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'1,0' is not a valid floating point value", "'1,0' is not a valid floating point value."},
        {"Готово.", "Готово."},
        {"Стоп!", "Стоп!"},
        {"раз,", "раз,"},
        {"слово", "слово."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(srokoved::desk::errorReportText(message), shown) << message;
}

TEST(ErrorReportText, CoreErrorsInTheWindowsWords)
{
    using srokoved::CoreError;
    using srokoved::ErrorKind;
    EXPECT_EQ(srokoved::desk::coreErrorText(CoreError(ErrorKind::NotANumber, "1,0")),
              "'1,0' is not a valid floating point value");
    EXPECT_EQ(srokoved::desk::coreErrorText(CoreError(ErrorKind::BeyondDoubleRange)),
              "Floating point overflow");
    // For the coefficient error only a non-empty text is required, so its wording is free to
    // change.
    EXPECT_FALSE(srokoved::desk::coreErrorText(CoreError(ErrorKind::CoefficientTooLarge)).empty());
}

TEST(WindowTexts, CaptionAndLink)
{
    // The caption is the title, two spaces, then the site's host name.
    EXPECT_EQ(srokoved::desk::windowCaption(),
              srokoved::desk::applicationTitle() + "  srokoved.example.org");
    EXPECT_EQ(srokoved::desk::linkText(), "перейти на сайт разработчика - https://srokoved.example.org");
}

} // namespace
