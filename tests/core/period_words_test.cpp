/*
 * Checks that periodInWords writes each unit in Russian with the noun form its count calls for,
 * and leaves out zero years and months. A zero period is written as its days alone. The
 * parameterised suite feeds one count to all three units, so a single row checks the three nouns
 * together.
 */
#include "period_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A count together with the text expected for it as years, months and days.
struct WordsCase {
    int count;
    const char* years;
    const char* months;
    const char* days;
};

// The counts where the Russian forms change: the last digit, and the
// teens of every hundred that take the many-form whatever their last digit.
constexpr WordsCase kWords[] = {
    {0, "0 лет", "0 месяцев", "0 дней"},
    {1, "1 год", "1 месяц", "1 день"},
    {2, "2 года", "2 месяца", "2 дня"},
    {4, "4 года", "4 месяца", "4 дня"},
    {5, "5 лет", "5 месяцев", "5 дней"},
    {11, "11 лет", "11 месяцев", "11 дней"},
    {12, "12 лет", "12 месяцев", "12 дней"},
    {14, "14 лет", "14 месяцев", "14 дней"},
    {21, "21 год", "21 месяц", "21 день"},
    {22, "22 года", "22 месяца", "22 дня"},
    {25, "25 лет", "25 месяцев", "25 дней"},
    {111, "111 лет", "111 месяцев", "111 дней"},
    {101, "101 год", "101 месяц", "101 день"},
    {112, "112 лет", "112 месяцев", "112 дней"},
    {1002, "1002 года", "1002 месяца", "1002 дня"},
};

class PeriodWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(PeriodWordsTest, EachUnitTakesTheFormOfItsCount)
{
    const WordsCase& c = GetParam();
    // Zero years and months are left out; a zero period is its days.
    const std::string expected =
        c.count == 0 ? std::string(c.days) : std::string(c.years) + ' ' + c.months + ' ' + c.days;
    // Using the same count in all three places checks each unit's form for that count in one call.
    EXPECT_EQ(srokoved::periodInWords(srokoved::Period{c.count, c.count, c.count}), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, PeriodWordsTest, testing::ValuesIn(kWords),
                         [](const testing::TestParamInfo<WordsCase>& info) {
                             // Test names are built from the count, so every count in kWords has
                             // to be distinct.
                             return "count" + std::to_string(info.param.count);
                         });

TEST(PeriodInWords, WholePeriods)
{
    using srokoved::Period;
    using srokoved::periodInWords;
    EXPECT_EQ(periodInWords(Period{1, 1, 1}), "1 год 1 месяц 1 день");
    EXPECT_EQ(periodInWords(Period{2, 3, 4}), "2 года 3 месяца 4 дня");
    EXPECT_EQ(periodInWords(Period{5, 11, 21}), "5 лет 11 месяцев 21 день");
}

TEST(PeriodInWords, ZeroPartsAreLeftOut)
{
    using srokoved::Period;
    using srokoved::periodInWords;
    EXPECT_EQ(periodInWords(Period{0, 0, 21}), "21 день");
    EXPECT_EQ(periodInWords(Period{5, 0, 3}), "5 лет 3 дня");
    EXPECT_EQ(periodInWords(Period{1, 2, 0}), "1 год 2 месяца");
    EXPECT_EQ(periodInWords(Period{0, 11, 0}), "11 месяцев");
    EXPECT_EQ(periodInWords(Period{0, 0, 0}), "0 дней");
}

} // namespace
