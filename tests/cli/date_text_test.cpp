#include "date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace srokoved::cli {
namespace {

struct ReadCase {
    std::string_view text;
    std::optional<CivilDate> date;
};

class DateTextRead : public testing::TestWithParam<ReadCase> {};

// Short texts get the field's blank tail back before the field reads them;
// an empty batch field arrives as a view with no data pointer at all, which
// once went into memcpy (undefined behaviour, caught by the sanitizers).
TEST_P(DateTextRead, ReadsIsoOrThePaddedField)
{
    const DateTextReader reader(DateFieldFormat{DateOrder::DayMonthYear, "."}, 2025);
    const ReadCase& c = GetParam();
    const std::optional<TDateTime> read = reader.read(c.text);
    ASSERT_EQ(read.has_value(), c.date.has_value());
    if (c.date) {
        EXPECT_EQ(read->value, encodeDate(*c.date).value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextRead,
    testing::Values(
        ReadCase{std::string_view(), std::nullopt},
        ReadCase{"", std::nullopt},
        ReadCase{" ", std::nullopt},
        ReadCase{"2010-06-19", CivilDate{2010, 6, 19}},
        ReadCase{"19.06.2010", CivilDate{2010, 6, 19}},
        ReadCase{"19.06.10", CivilDate{2010, 6, 19}},
        ReadCase{"19.06.1", CivilDate{2001, 6, 19}},
        ReadCase{"19.06.", std::nullopt},
        ReadCase{"19.06.2010x", std::nullopt}));

} // namespace
} // namespace srokoved::cli
