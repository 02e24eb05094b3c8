#include "date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace srokoved::cli {
namespace {

// The ISO reading checks every place by hand: a character just below '0' or
// just above '9' in any digit place, or anything but '-' between the parts,
// must be refused, and the calendar must still decide what is a date.
TEST(IsoDate, ReadsOnlyRealDatesInTheExactShape)
{
    const struct {
        std::string text;
        bool read;
        CivilDate date;
    } cases[] = {
        {"2010-06-19", true, {2010, 6, 19}},
        {"0001-01-01", true, {1, 1, 1}},
        {"9999-12-31", true, {9999, 12, 31}},
        {"2000-02-29", true, {2000, 2, 29}},
        {"1900-02-29", false, {}},
        {"0000-01-01", false, {}},
        {"2010-13-01", false, {}},
        {"2010-00-10", false, {}},
        {"2010-04-31", false, {}},
        {"2010-06-00", false, {}},
        {"2010/06/19", false, {}},
        {"2010-06-1", false, {}},
        {"2010-06-190", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        CivilDate date;
        EXPECT_EQ(readIsoDate(c.text, date), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(date, c.date) << c.text;
        }
    }

    // '/' and ':' lie on either side of the digits.
    const std::string good = "2010-06-19";
    for (const std::size_t place : {0, 1, 2, 3, 5, 6, 8, 9}) {
        for (const char wrong : {'/', ':', ' ', '-'}) {
            std::string text = good;
            text[place] = wrong;
            CivilDate date;
            EXPECT_FALSE(readIsoDate(text, date)) << text;
        }
    }
}

struct ReadCase {
    std::string_view name;
    std::string_view text;
    std::optional<CivilDate> date;
};

// Listings show the case's name, not a dump of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class DateTextRead : public testing::TestWithParam<ReadCase> {};

// Short texts get the field's blank tail back before the field reads them;
// an empty batch field arrives as a view with no data pointer at all, which
// once went into memcpy (undefined behaviour, caught by the sanitizers).
TEST_P(DateTextRead, ReadsIsoOrThePaddedField)
{
    const DateTextReader reader(DateFieldFormat{DateOrder::DayMonthYear, "."}, 2025);
    const ReadCase& c = GetParam();
    CivilDate read;
    ASSERT_EQ(reader.read(c.text, read), c.date.has_value());
    if (c.date) {
        EXPECT_EQ(read, *c.date);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextRead,
    testing::Values(
        ReadCase{"NoDataPointer", std::string_view(), std::nullopt},
        ReadCase{"Empty", "", std::nullopt},
        ReadCase{"Blank", " ", std::nullopt},
        ReadCase{"Iso", "2010-06-19", CivilDate{2010, 6, 19}},
        ReadCase{"PaddedField", "19.06.2010", CivilDate{2010, 6, 19}},
        ReadCase{"TwoDigitYear", "19.06.10", CivilDate{2010, 6, 19}},
        ReadCase{"OneDigitYear", "19.06.1", CivilDate{2001, 6, 19}},
        ReadCase{"NoYear", "19.06.", std::nullopt},
        ReadCase{"TrailingLetter", "19.06.2010x", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace srokoved::cli
