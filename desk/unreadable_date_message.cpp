/*
 * Builds the message for a date field that cannot be read. A field with no digit is reported as
 * not entered; otherwise its trimmed text is quoted. Both forms end with the expected date layout.
 */
#include "unreadable_date_message.h"

#include "shared_messages.h"

#include <algorithm>

namespace srokoved::desk {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Strips only the ASCII blanks of isBlank, and only from the ends, so " 12 .05 " is quoted as «12
// .05».
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string unreadableDateMessage(std::string_view fieldName, std::string_view fieldText,
                                  const DateFieldFormat& format)
{
    const std::string hint = messages::dateLayoutHint(format);
    // Only a digit counts as entered, so text such as " . . " is reported as not entered rather
    // than quoted.
    const bool entered = std::any_of(fieldText.begin(), fieldText.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    std::string message(fieldName);
    if (!entered)
        return message + " не введена. Введите дату в виде " + hint + ".";
    return message + " введена неверно: «" + std::string(trimmed(fieldText)) +
        "». Введите дату в виде " + hint + ".";
}

} // namespace srokoved::desk
