// The period between any two dates in 1..9999 (or any date values at all)
// with any double coefficient: the constant-time scaling against the literal
// procedure with its repeated subtractions wherever that is short enough;
// outside the range that can be computed exactly a refusal, at once.
//
// Input (as the fuzzing data provider takes it, from the end): how to make
// the dates, the two dates, how to make the coefficient, the coefficient.

#include "calendar_period.h"
#include "errors.h"
#include "extended.h"
#include "fuzz_check.h"
#include "literal_scaling.h"
#include "tdatetime.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using namespace srokoved;
using testing_support::LiteralScaling;

constexpr int kFirstDayNumber = -693593;  // 1 January 0001
constexpr int kLastDayNumber = 2958465;   // 31 December 9999

// Below a million subtractions the literal procedure is cheap enough to run
// on every input.
constexpr std::int64_t kLiteralRounds = 1'000'000;
constexpr double kExactMonths = 9007199254740992.0;  // 2^53
constexpr double kCountMax = std::numeric_limits<std::int32_t>::max();

TDateTime takeDate(FuzzedDataProvider& input, bool anyValue)
{
    if (anyValue) {
        const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return TDateTime{value};
    }
    return TDateTime{static_cast<double>(input.ConsumeIntegralInRange(kFirstDayNumber, kLastDayNumber))};
}

double takeCoefficient(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: {  // any bits: NaN, infinities, subnormals, negatives
        const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case 1:  // as people type it: two decimals
        return input.ConsumeIntegralInRange(100, 1000) / 100.0;
    case 2:
        return input.ConsumeFloatingPointInRange(1.0, 100.0);
    default:
        return input.ConsumeFloatingPointInRange(1.0, 1e20);
    }
}

// "01л02м15д" read back; nothing when the text is not in that form.
std::optional<Period> readPeriodText(std::string_view text)
{
    int counts[3];
    int i = 0;
    for (const std::string_view unit : {"л", "м", "д"}) {
        const auto at = text.find(unit);
        if (at == std::string_view::npos)
            return std::nullopt;
        const std::string count(text.substr(0, at));
        // A leading "0" on every count below 10, negative ones included.
        const bool padded = count.size() >= 2 && count[0] == '0';
        const long long value = std::stoll(padded ? count.substr(1) : count);
        if ((value < 10) != padded || std::to_string(value) != (padded ? count.substr(1) : count))
            return std::nullopt;
        counts[i++] = static_cast<int>(value);
        text.remove_prefix(at + unit.size());
    }
    if (!text.empty())
        return std::nullopt;
    return Period{counts[0], counts[1], counts[2]};
}

void checkUnscaled(const Period& p, const CivilDate& start, const CivilDate& end)
{
    FUZZ_REQUIRE(p.months >= 0 && p.months <= 11);
    FUZZ_REQUIRE(p.days >= 0 && p.days <= 30);
    FUZZ_REQUIRE(p.years >= end.year - start.year - 1 && p.years <= std::max(end.year - start.year, 0));
    const bool inOrder = std::make_tuple(start.year, start.month, start.day) <= std::make_tuple(end.year, end.month, end.day);
    FUZZ_REQUIRE(!inOrder || p.years >= 0);
}

bool isNormalised(const Period& p)
{
    return p.years >= 0 && p.months >= 0 && p.months < 12 && p.days >= 0 && p.days < 30;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool anyValues = input.ConsumeIntegralInRange(0, 7) == 0;
    const TDateTime startValue = takeDate(input, anyValues);
    const TDateTime endValue = takeDate(input, anyValues);
    const double coefficient = takeCoefficient(input);

    std::optional<CivilDate> start, end;
    try {
        start = decodeDate(startValue);
        end = decodeDate(endValue);
    } catch (const RangeError&) {
        FUZZ_REQUIRE(anyValues);
        try {
            CalendarPeriod(startValue, endValue, coefficient);
            FUZZ_REQUIRE(!"a date outside the calendar was accepted");
        } catch (const RangeError&) {
        }
        return 0;
    }
    FUZZ_REQUIRE(isValidDate(start->year, start->month, start->day));
    FUZZ_REQUIRE(isValidDate(end->year, end->month, end->day));

    const Period unscaled = unscaledPeriod(*start, *end);
    checkUnscaled(unscaled, *start, *end);

    std::optional<Period> scaled;
    try {
        scaled = scalePeriod(unscaled, coefficient);
    } catch (const RangeError&) {
    }
    std::optional<std::string> text;
    try {
        text = CalendarPeriod(startValue, endValue, coefficient);
    } catch (const RangeError&) {
    }
    FUZZ_REQUIRE(scaled.has_value() == text.has_value());
    if (text)
        FUZZ_REQUIRE(readPeriodText(*text) == scaled);

    const LiteralScaling literal = testing_support::literalScaling(unscaled, coefficient, kLiteralRounds);
    switch (literal.outcome) {
    case LiteralScaling::Outcome::Done:
        FUZZ_REQUIRE(scaled == literal.period);
        if (coefficient > 1.0)
            FUZZ_REQUIRE(isNormalised(*scaled) || (scaled->years == 0 && scaled->months == 0 && scaled->days <= 0));
        break;
    case LiteralScaling::Outcome::BeyondCounts:
        FUZZ_REQUIRE(!scaled);
        break;
    case LiteralScaling::Outcome::TooLong:
        if (!(literal.months < kExactMonths)) {
            FUZZ_REQUIRE(!scaled);
        } else if (scaled) {
            FUZZ_REQUIRE(isNormalised(*scaled));
        } else {
            // Refused inside the exact range only when a count overflows:
            // the day sum (at most days * k plus 30 for the month fraction)
            // or the years, which the carried days add to.
            const Extended mostDays = static_cast<Extended>(unscaled.days) * coefficient + 30;
            const double mostYears = literal.months / 12 + roundToDouble(mostDays) / 360 + 1;
            FUZZ_REQUIRE(mostDays > kCountMax || mostYears > kCountMax);
        }
        break;
    }
    return 0;
}
