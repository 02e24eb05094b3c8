// Fields written back so that the reader (and a spreadsheet) gets them as
// they were.

#include "csv_reader.h"
#include "csv_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace srokoved;

// A field, the delimiter in use, and the exact bytes writeCsvField must produce.
struct FieldCase {
    std::string name;
    std::string field;
    char delimiter;
    std::string written;
};

class WriteField : public testing::TestWithParam<FieldCase> {};

TEST_P(WriteField, QuotesOnlyWhereNeeded)
{
    const FieldCase& c = GetParam();
    // csvFieldRoom sizes a buffer for a field of that length with room for its quoted form.
    // writeCsvField returns the end of what it wrote, and the string is cut there.
    std::string out(csvFieldRoom(c.field.size()), '\0');
    out.resize(static_cast<std::size_t>(writeCsvField(c.field, c.delimiter, out.data()) - out.data()));
    EXPECT_EQ(out, c.written);
}

// Quoting happens for the delimiter in use, a quote, CR or LF, or a blank or tab at either end. A
// comma under ';' stays bare, and inner quotes are doubled.
INSTANTIATE_TEST_SUITE_P(
    Fields, WriteField,
    testing::Values(FieldCase{"Plain", "Иванов И.И.", ';', "Иванов И.И."},
                    FieldCase{"Empty", "", ';', ""},
                    FieldCase{"CommaUnderSemicolon", "1,5", ';', "1,5"},
                    FieldCase{"CommaUnderComma", "1,5", ',', "\"1,5\""},
                    FieldCase{"TabUnderTab", "a\tb", '\t', "\"a\tb\""},
                    FieldCase{"Quote", "ООО \"Рога\"", ';', "\"ООО \"\"Рога\"\"\""},
                    FieldCase{"LineFeed", "a\nb", ';', "\"a\nb\""},
                    FieldCase{"CarriageReturn", "a\rb", ';', "\"a\rb\""},
                    FieldCase{"LeadingBlank", " a", ';', "\" a\""},
                    FieldCase{"TrailingTab", "a\t", ';', "\"a\t\""}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// Whatever the fields hold, reading the written record gives them back.
TEST(WriteRecord, ReadsBackAsWritten)
{
    // The fields hold every delimiter, a quote, CRLF, outer blanks and an empty string. Under each
    // delimiter reading must give them all back and take the whole written text.
    const std::vector<std::string_view> fields{"Петров, П.", "", " x ", "\"", "a\r\nb", "1;5", "end"};
    for (const char delimiter : {';', ',', '\t'}) {
        const std::string text = csvRecordText(fields, delimiter);
        CsvRecord record;
        const CsvStep step = readCsvRecord(text, true, delimiter, record);
        EXPECT_EQ(step.status, CsvStatus::Record);
        EXPECT_EQ(step.taken, text.size());
        EXPECT_EQ(std::vector<std::string_view>(record.fields().begin(), record.fields().end()), fields)
            << "delimiter " << int(delimiter);
    }
}

} // namespace
