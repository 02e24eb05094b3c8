#pragma once
// A period in Russian words, as a calculation sheet writes it:
// «5 лет 11 месяцев 21 день».

#include "period.h"

#include <string>
#include <string_view>

namespace srokoved {

// The three Russian noun forms that follow a count: «1 год», «2 года»,
// «5 лет».
enum class PluralForm { One, Few, Many };

// 1, 21, 101 → One; 2–4, 22–24 → Few; 0, 5–20, 11–14 of any hundred → Many.
constexpr PluralForm pluralForm(long long count)
{
    const long long n = count < 0 ? -count : count;
    const long long lastTwo = n % 100;
    const long long last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return PluralForm::Many;
    if (last == 1)
        return PluralForm::One;
    if (last >= 2 && last <= 4)
        return PluralForm::Few;
    return PluralForm::Many;
}

struct NounForms {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

// "21 день", "3 месяца": the count and the noun in the form it takes.
std::string countWithNoun(long long count, const NounForms& forms);

// "1 день", "3 дня", "11 дней".
std::string daysInWords(long long days);

// "1 год 1 месяц 1 день", "5 лет 3 дня": a zero count is left out, and a
// zero period reads "0 дней".
std::string periodInWords(const Period& period);

} // namespace srokoved
