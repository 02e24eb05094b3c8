/*
 * Writes a count with the Russian noun form that pluralForm picks, and joins a period's nonzero
 * counts with single spaces.
 */
#include "period_words.h"

namespace srokoved {

std::string countWithNoun(long long count, const NounForms& forms)
{
    // Starts at the Many form, so the Many case needs no assignment. For example, 21 gives One and
    // "21 день", while 12 stays Many.
    std::string_view noun = forms.many;
    switch (pluralForm(count)) {
    case PluralForm::One:
        noun = forms.one;
        break;
    case PluralForm::Few:
        noun = forms.few;
        break;
    case PluralForm::Many:
        break;
    }
    return std::to_string(count) + ' ' + std::string(noun);
}

std::string daysInWords(long long days)
{
    return countWithNoun(days, {"день", "дня", "дней"});
}

std::string periodInWords(const Period& period)
{
    constexpr NounForms kYears{"год", "года", "лет"};
    constexpr NounForms kMonths{"месяц", "месяца", "месяцев"};
    std::string words;
    const auto add = [&words](long long count, const NounForms& forms) {
        if (count == 0)
            return;
        if (!words.empty())
            words += ' ';
        words += countWithNoun(count, forms);
    };
    add(period.years, kYears);
    add(period.months, kMonths);
    add(period.days, {"день", "дня", "дней"});
    // When every count is zero nothing was added, so the text falls back to "0 дней".
    return words.empty() ? daysInWords(0) : words;
}

} // namespace srokoved
