// Records read from the front of a text, as a spreadsheet writes them.

#include "csv_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace srokoved;

// One readCsvRecord case: the text, the delimiter, the expected fields, the record's own text, the
// bytes taken and the lines spanned.
struct RecordCase {
    std::string name;
    std::string text;
    char delimiter;
    std::vector<std::string> fields;
    std::string recordText;  // the record as written, without its line end
    // Includes the line end consumed, so it can exceed recordText's length by one or two bytes.
    std::size_t taken;
    // More than one when quoted fields hold line breaks.
    std::size_t lines;
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(ReadRecord, GivesFieldsTextAndLength)
{
    const RecordCase& c = GetParam();
    CsvRecord record;
    // true says the text ends here, so a last record without a line end is complete.
    const CsvStep step = readCsvRecord(c.text, true, c.delimiter, record);
    EXPECT_EQ(step.status, CsvStatus::Record);
    EXPECT_EQ(std::vector<std::string>(record.fields().begin(), record.fields().end()), c.fields);
    EXPECT_EQ(record.text(), c.recordText);
    EXPECT_EQ(step.taken, c.taken);
    EXPECT_EQ(record.lineCount(), c.lines);
}

// A lone CR ends a line as LF does, and CRLF is one end. In "a\r\r\n" only "a\r" is taken. A
// doubled quote is one quote, a quote inside an unquoted field is kept, text after a closing quote
// joins the field, and blanks are kept. Inside quotes CRLF counts as one line and each lone CR or
// LF as one: "a\rb\r\rc" spans 4 lines.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRecord,
    testing::Values(
        RecordCase{"Plain", "a;b;c\nnext", ';', {"a", "b", "c"}, "a;b;c", 6, 1},
        RecordCase{"CrLf", "a;b\r\nnext", ';', {"a", "b"}, "a;b", 5, 1},
        RecordCase{"LastWithoutLineEnd", "a;b", ';', {"a", "b"}, "a;b", 3, 1},
        RecordCase{"LastEndsInCr", "a;b\r", ';', {"a", "b"}, "a;b", 4, 1},
        RecordCase{"CrEndsALine", "a;b\rc;d\r", ';', {"a", "b"}, "a;b", 4, 1},
        RecordCase{"CrBeforeCrLf", "a\r\r\nb", ';', {"a"}, "a", 2, 1},
        RecordCase{"EmptyFields", ";;\n", ';', {"", "", ""}, ";;", 3, 1},
        RecordCase{"EmptyLine", "\nx", ';', {""}, "", 1, 1},
        RecordCase{"QuotedDelimiter", "\"1,5\",2\n", ',', {"1,5", "2"}, "\"1,5\",2", 8, 1},
        RecordCase{"DoubledQuotes", "\"say \"\"hi\"\"\";x\n", ';', {"say \"hi\"", "x"}, "\"say \"\"hi\"\"\";x", 15, 1},
        RecordCase{"OnlyADoubledQuote", "\"\"\"\"\n", ';', {"\""}, "\"\"\"\"", 5, 1},
        RecordCase{"EmptyQuoted", "\"\";b\n", ';', {"", "b"}, "\"\";b", 5, 1},
        RecordCase{"LineBreaksInQuotes", "\"a\r\nb\nc\";d\r\ne", ';', {"a\r\nb\nc", "d"}, "\"a\r\nb\nc\";d", 12, 3},
        RecordCase{"QuoteInsideUnquotedField", "a\"b;c\n", ';', {"a\"b", "c"}, "a\"b;c", 6, 1},
        RecordCase{"TextAfterClosingQuoteJoins", "\"a\"b;c\n", ';', {"ab", "c"}, "\"a\"b;c", 7, 1},
        RecordCase{"QuotedCrLfAtEnd", "\"a\"\r\n", ';', {"a"}, "\"a\"", 5, 1},
        RecordCase{"CrLineBreaksInQuotes", "\"a\rb\r\rc\";d\re", ';', {"a\rb\r\rc", "d"}, "\"a\rb\r\rc\";d", 11, 4},
        RecordCase{"BlanksKept", " a ;\" b \"\n", ';', {" a ", " b "}, " a ;\" b \"", 10, 1},
        RecordCase{"TabDelimiter", "a\tb;c\n", '\t', {"a", "b;c"}, "a\tb;c", 6, 1},
        RecordCase{"Cyrillic", "\"Иванов, И.\";1,5\n", ';', {"Иванов, И.", "1,5"}, "\"Иванов, И.\";1,5",
                   std::string("\"Иванов, И.\";1,5\n").size(), 1}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// A record cut by the end of the text is not taken while more may follow;
// each place a buffer could end inside a record is tried.
TEST(ReadRecord, CutRecordIsIncompleteUntilTheEnd)
{
    // Every cut from 1 byte to one short of the whole must give Incomplete. This includes a cut
    // inside the doubled quote and one just after the CR, where an LF may still follow as part of
    // the same line end.
    const std::string text = "\"a\"\"b\";c\r\n";
    CsvRecord record;
    for (std::size_t size = 1; size < text.size(); ++size)
        EXPECT_EQ(readCsvRecord(std::string_view(text).substr(0, size), false, ';', record).status,
                  CsvStatus::Incomplete)
            << size;
    EXPECT_EQ(readCsvRecord(text, false, ';', record).status, CsvStatus::Record);
    EXPECT_EQ(record[0], "a\"b");
}

TEST(ReadRecord, UnclosedQuoteAtTheEndKeepsTheRest)
{
    CsvRecord record;
    const std::string text = "x;\"open\nmore;lines\n";
    // The text ends inside a quote, so everything left, line breaks and delimiters included,
    // becomes the open field, and taken covers the whole text.
    const CsvStep step = readCsvRecord(text, true, ';', record);
    EXPECT_EQ(step.status, CsvStatus::UnclosedQuote);
    EXPECT_EQ(step.taken, text.size());
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[1], "open\nmore;lines\n");
}

// The record is read into again and again: views from an earlier record
// must not leak into a later one.
TEST(CsvReader, ReadsAWholeTableWithLineNumbers)
{
    const std::string text = "ФИО;Начало\r\n\"Петров \"\"П\"\"\";\"2010\r\n-01\"\r\n\"Ли\";x";
    CsvReader reader(text, ';');
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;
    while (reader.next(record)) {
        // Fields are copied into strings at once, since the same record is refilled by the next
        // call.
        rows.emplace_back(record.fields().begin(), record.fields().end());
        lines.push_back(reader.lineNumber());
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"ФИО", "Начало"}, {"Петров \"П\"", "2010\r\n-01"}, {"Ли", "x"}}));
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_FALSE(reader.unclosedQuote());
}

// Wherever a text is cut into pieces, the scanner that follows a record
// across them stops where the reader ends it and counts the same lines.
TEST(CsvRecordScanner, EndsRecordsWhereTheReaderDoes)
{
    // Each text mixes line ends, quoted breaks, doubled quotes, an unclosed quote or a CR before
    // CRLF. readCsvRecord on the whole text gives the expected result.
    const std::vector<std::string> texts{
        "a;b\nc",          "a;b\r\nc",          "a;b\rc",           "a;b\r",
        "\"x\ny\";z\nw",   "\"x\"\"\r\ny\";z\r", "\"a\"b\";c\nd",     "\"a\rb\r\nc\nd\";e\nf",
        "x\"y;z\nw",       "\"open\nrest",      "\"\";\"\"\n",       "a;\"b\"\r\r\n"};
    for (const std::string& text : texts) {
        CsvRecord record;
        const CsvStep expected = readCsvRecord(text, true, ';', record);
        // Every piece size from 1 byte to the whole text, so a piece may end between CR and LF or
        // between two quotes.
        for (std::size_t piece = 1; piece <= text.size(); ++piece) {
            CsvRecordScanner scanner(';');
            // scan returns the bytes it took from the piece, and its second argument says the
            // piece reaches the text's end. Feeding stops once the scanner reports the record
            // ended.
            for (std::size_t at = 0; !scanner.ended();) {
                const std::size_t size = std::min(piece, text.size() - at);
                at += scanner.scan(std::string_view(text).substr(at, size), at + size == text.size());
            }
            // bytes() totals what was taken across all pieces and must equal readCsvRecord's
            // taken.
            EXPECT_EQ(scanner.bytes(), expected.taken) << testing::PrintToString(text) << " in pieces of " << piece;
            EXPECT_EQ(scanner.lineCount(), record.lineCount()) << testing::PrintToString(text);
            EXPECT_EQ(scanner.unclosedQuote(), expected.status == CsvStatus::UnclosedQuote)
                << testing::PrintToString(text);
        }
    }
}

struct DelimiterCase {
    std::string name;
    std::string head;
    char delimiter;
};

class DetectDelimiter : public testing::TestWithParam<DelimiterCase> {};

TEST_P(DetectDelimiter, FromTheFirstRecordsOutsideQuotes)
{
    EXPECT_EQ(detectDelimiter(GetParam().head), GetParam().delimiter);
}

// Delimiters inside quotes are not counted, even past a quoted line break. Two semicolons beat the
// comma in "1,5", and a tab beats one comma. A candidate splitting every line alike wins over the
// first line, and lines starting with '#' and blank lines are skipped. With no candidate at all
// ';' is chosen.
INSTANTIATE_TEST_SUITE_P(
    Heads, DetectDelimiter,
    testing::Values(DelimiterCase{"Semicolon", "ФИО;Начало;Конец;Коэф.", ';'},
                    DelimiterCase{"SemicolonBeatsCommaInNumber", "01.01.2010;01.01.2011;1,5", ';'},
                    DelimiterCase{"Tab", "a\tb\tc", '\t'},
                    DelimiterCase{"TabBeatsComma", "Иванов, И.\t2010-01-01", '\t'},
                    DelimiterCase{"Comma", "ФИО,Начало,Конец,\"1;5\"", ','},
                    DelimiterCase{"QuotedSemicolonIgnored", "\"a;b\",c", ','},
                    DelimiterCase{"LineBreakInQuotesIsNotTheEnd", "\"a\nb;\",c", ','},
                    DelimiterCase{"NoneDefaultsToSemicolon", "2010-01-01", ';'},
                    // A semicolon in a heading's text is no delimiter when
                    // the commas split every line alike.
                    DelimiterCase{"ConsistentCountsWinOverTheFirstLine",
                                  "ФИО,Должность; разряд,Начало,Конец\nИванов,токарь,2010-01-01,2011-01-01\n"
                                  "Петров,слесарь,2012-01-01,2013-01-01\n",
                                  ','},
                    DelimiterCase{"CrOnlyLines", "a,b;c\rd,e\rf,g\r", ','},
                    DelimiterCase{"BlankAndCommentLinesSkipped", "#a;b;c\n\na,b\nc,d\n", ','},
                    DelimiterCase{"OptionalCoefficientStillSemicolon", "01.01.2010;01.02.2010;1,5\n01.01.2010;01.02.2010\n", ';'},
                    DelimiterCase{"NoConsistentOneTheFirstRecordDecides", "a,b\nc;d", ','}),
    [](const testing::TestParamInfo<DelimiterCase>& info) { return info.param.name; });

} // namespace
