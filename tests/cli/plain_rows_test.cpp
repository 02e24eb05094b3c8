// The usual rows of a table are counted on a short path, and by the table
// reader otherwise: a plain batch's lines, and a summary's rows of a
// person and a period. Columns chosen by number turn the short path off
// while reading these rows alike, so the same input run both ways must give
// the same bytes: rows on every side of the shape's edge, in both date
// orders, with each delimiter, every line end, block sizes that cut rows
// anywhere, and UTF-8, UTF-8 with a byte order mark, Windows-1251.

#include "batch_run.h"
#include "row_calculator.h"
#include "text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace srokoved;
using namespace srokoved::cli;

class MemoryFile {
public:
    explicit MemoryFile(std::string_view content) : fd_(::memfd_create("plain-rows", 0))
    {
        EXPECT_EQ(::write(fd_, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        ::lseek(fd_, 0, SEEK_SET);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::close(fd_); }

    int fd() const { return fd_; }
    std::string content() const
    {
        std::string text;
        char block[4096];
        ::lseek(fd_, 0, SEEK_SET);
        for (ssize_t got = 0; (got = ::read(fd_, block, sizeof block)) > 0;)
            text.append(block, static_cast<std::size_t>(got));
        return text;
    }

private:
    int fd_;
};

struct Outcome {
    std::string out;
    std::string err;
    ExitStatus status = kExitOk;
};

// How a run counts its people, where a test compares one thread with several.
struct RunWay {
    unsigned countingThreads = 0;
};

Outcome run(const CalculationSettings& settings, const TableOptions& options, std::string_view input,
            std::size_t blockBytes, const RunWay& way = {})
{
    const RowCalculator calculator(settings);
    MemoryFile in(input);
    MemoryFile out("");
    MemoryFile err("");
    BatchStreams streams;
    streams.input = in.fd();
    streams.output = out.fd();
    streams.errors = err.fd();
    streams.blockBytes = blockBytes;
    streams.maxRecordBytes = 4 * blockBytes;
    streams.countingThreads = way.countingThreads;
    Outcome outcome;
    outcome.status = runBatch(calculator, options, streams);
    outcome.out = out.content();
    outcome.err = err.content();
    return outcome;
}

// The first line settles a plain table; the rest sit on and around the edge
// of the short path's shape. (One field, such as a tab-separated line in a
// ';' table, four fields, or a period as the third field are read by plain
// rules of their own, and are left out.)
const std::vector<std::string> kLines{
    "2001-01-01;2002-03-04;1,5",
    "2010-01-15;2011-03-20",
    "15.01.2010;20.03.2011",
    "15.01.2010;20.03.2011;1,5",
    "01/15/2010;03/20/2011;2",
    "2010-01-15;20.03.2011;1.5",
    "2010-01-15;2011-03-20;1.25",
    "2010-01-15;2011-03-20;01,50",
    "2010-01-15;2011-03-20;0,5",
    "2010-01-15;2011-03-20;2",
    "2010-01-15;2011-03-20;23456789",
    "2010-01-15;2011-03-20;123456789",  // its last eight bytes are the line above's
    "2010-01-15;2011-03-20;99999999",
    "0001-01-01;9999-12-31;99999999",
    "2010-01-15;2011-03-20;,5",
    "2010-01-15;2011-03-20;1,",
    "2010-01-15;2011-03-20;1,5,5",
    "2010-01-15;2011-03-20;1e3",
    "2010-01-15;2011-03-20;-1",
    "2010-01-15;2011-03-20;",
    "2010-01-15 ;2011-03-20",
    " 2010-01-15;2011-03-20",
    "2010-01-15;2011-03-20 ",
    "2010-01-15;2011-03-20;1,5 ",
    "\"2010-01-15\";2011-03-20",
    "2010-01-15;\"2011-03-20\";\"1,5\"",
    "2011-03-20;2010-01-15",
    "20.03.2011;15.01.2010;1,5",
    "2001-02-29;2002-01-01",
    "29.02.2000;01.03.2000",
    "29.02.2001;01.03.2001",
    "31.04.2001;01.05.2001",
    "0000-01-01;2001-01-01",
    "00.01.2001;01.02.2001",
    "2001-1-01;2002-01-01",
    "1.9.2005;1.9.2006",
    "01.09.98;01.09.25",
    "01.09.2005;01.09.06",
    "03.2001;2002",
    "2001-03;2002-04",
    "01.09.2005;н.в.",
    "01.09.2005;по наст. время;1,5",
    "01.09.2005 0:00:00;2006-09-01T00:00:00",
    "01.09.2005\u00a0;31.08.2006",
    "2010-01-15;2011-03-20\t1,5",
    "2010-01-15;2011-03-20x",
    "2010-01-15;2011-03-2",
    "Иванов;2011-03-20",
    "# 2010-01-15;2011-03-20",
    "",
    "2010-01-15;2011-03-20;1,5",
};

// The lines with `delimiter` for ';', each ended by `lineEnd`.
std::string joined(char delimiter, std::string_view lineEnd, bool finalEnd)
{
    std::string text;
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        for (const char c : kLines[i])
            text += c == ';' ? delimiter : c;
        if (finalEnd || i + 1 < kLines.size())
            text += lineEnd;
    }
    return text;
}

struct Encoding {
    const char* name;
    std::optional<TextEncoding> given;
    bool byteOrderMark;
};

// One way of writing and reading the lines.
struct Variant {
    RegionalSettings locale;
    char delimiter;
    bool lastDayIncluded;
    std::string_view lineEnd;
    bool finalEnd;  // a line end after the last line too
    Encoding encoding;
    std::size_t blockBytes;
};

CalculationSettings settingsOf(const Variant& variant)
{
    return CalculationSettings{.locale = variant.locale,
                               .currentYear = 2025,
                               .today = CivilDate{2025, 6, 1},
                               .lastDayIncluded = variant.lastDayIncluded};
}

std::string described(const Variant& variant)
{
    return (testing::Message() << variant.locale.dateFormat.separator << " dates, delimiter "
                              << testing::PrintToString(variant.delimiter) << ", last day "
                              << (variant.lastDayIncluded ? "counted" : "not counted") << ", line end "
                              << testing::PrintToString(std::string(variant.lineEnd))
                              << (variant.finalEnd ? "" : " (none at the end)") << ", " << variant.encoding.name
                              << ", blocks of " << variant.blockBytes)
        .GetString();
}

// The short path's run gives what the table reader's run (columns chosen by
// number, which turns the short path off) gives.
void expectRunsAlike(const Variant& variant, const TableOptions& byNumber, const TableOptions& usual,
                     const std::string& input)
{
    const Outcome expected = run(settingsOf(variant), byNumber, input, variant.blockBytes);
    const Outcome actual = run(settingsOf(variant), usual, input, variant.blockBytes);
    EXPECT_EQ(actual.out, expected.out);
    EXPECT_EQ(actual.err, expected.err);
    EXPECT_EQ(actual.status, expected.status);
}

// Every way of writing and reading a table: two date orders, the given
// delimiters, the last day counted or not, three line ends with or without
// one at the end, three encodings and the given block sizes.
template <typename Check>
void forEveryVariant(std::initializer_list<char> delimiters, std::initializer_list<std::size_t> blockSizes,
                     Check check)
{
    RegionalSettings russian;
    russian.dateFormat = DateFieldFormat{DateOrder::DayMonthYear, "."};
    russian.decimalSeparator = ",";
    RegionalSettings american;
    american.dateFormat = DateFieldFormat{DateOrder::MonthDayYear, "/"};
    american.decimalSeparator = ".";
    const Encoding encodings[]{
        {"UTF-8", std::nullopt, false},
        {"UTF-8 with a byte order mark", std::nullopt, true},
        {"Windows-1251", TextEncoding::Windows1251, false},
    };
    for (const RegionalSettings& locale : {russian, american})
        for (const char delimiter : delimiters)
            for (const bool lastDayIncluded : {false, true})
                for (const std::string_view lineEnd : {"\n", "\r\n", "\r"})
                    for (const bool finalEnd : {true, false})
                        for (const Encoding& encoding : encodings)
                            for (const std::size_t blockBytes : blockSizes)
                                check(Variant{locale, delimiter, lastDayIncluded, lineEnd, finalEnd, encoding,
                                              blockBytes});
}

void expectBothPathsAlike(const Variant& variant)
{
    std::string input = joined(variant.delimiter, variant.lineEnd, variant.finalEnd);
    if (variant.encoding.given == TextEncoding::Windows1251)
        input = utf8ToWindows1251(input);
    if (variant.encoding.byteOrderMark)
        input.insert(0, kUtf8ByteOrderMark);
    TableOptions plain;
    plain.encoding = variant.encoding.given;
    plain.delimiter = variant.delimiter;  // a block too short for the first line cannot show it
    TableOptions byNumber = plain;
    byNumber.columns = {{ColumnRole::Start, "1"}, {ColumnRole::End, "2"}, {ColumnRole::Coefficient, "3"}};
    SCOPED_TRACE(described(variant));
    expectRunsAlike(variant, byNumber, plain, input);
}

TEST(PlainRows, ReadAsTheTableReaderReadsThem)
{
    forEveryVariant({';', '\t'}, {16, 53, 1 << 16}, expectBothPathsAlike);
}

// A summary's rows: the header first, then rows on and around the edge of
// the short path's shape; a person's periods overlap, so the lines in the
// warnings show that the rows were numbered alike.
const std::vector<std::string> kPersonRows{
    "\"Сотрудник 1\";\"2001-01-01\";\"2002-03-04\";\"1,5\"",
    "Сотрудник 2;2010-01-15;2011-03-20;",
    "Сотрудник 2;15.01.2010;20.03.2011;1.25",
    "Сотрудник 1;2001-06-01;2001-12-31;\"\"",
    ";2010-01-15;2011-03-20;",
    "\"\";2012-01-15;2013-03-20;2",
    " Сотрудник 2;2010-01-15;2011-03-20;",
    "Сотрудник 2 ;2010-01-15;2011-03-20;",
    "Сотрудник 2\u00a0;2010-01-15;2011-03-20;",
    "Итого;2010-01-15;2011-03-20;",
    "Итого;;;",
    "\"Иванов \"\"Младший\"\"\";2010-01-15;2011-03-20;",
    "\"Петров; Пётр\";2010-01-15;2011-03-20;",
    "\"Петров\nПётр\";2010-01-15;2011-03-20;",
    "Петров\"x;2010-01-15;2011-03-20;",
    "\"Петров\"x;2010-01-15;2011-03-20;",
    "# Петров;2010-01-15;2011-03-20;",
    "#Петров;2010-01-15;2011-03-20;",
    "Пе\x01тров;2010-01-15;2011-03-20;",
    "Петров;2011-03-20;2010-01-15;",
    "Петров;2001-02-29;2002-01-01;",
    "Петров;01.09.98;01.09.25;",
    "Петров;01/15/2010;03/20/2011;",
    "Петров;2010-01-15;н.в.;",
    "Петров;\"2010-01-15\" ;2011-03-20;",
    "Петров;2010-01-15 ;2011-03-20;",
    "Петров;2010-01-15;2011-03-20;1,5,5",
    "Петров;2010-01-15;2011-03-20;,5",
    "Петров;2010-01-15;2011-03-20;1e3",
    "Петров;2010-01-15;2011-03-20;-1",
    "Петров;2010-01-15;2011-03-20; 1,5",
    "Петров;2010-01-15;2011-03-20;123456789",
    "Петров;2010-01-15;2011-03-20;\"99999999\"",
    "Петров;2010-01-15;2011-03-20",
    "\"Петров\";\"2010-01-15\";\"2011-03-20\"",
    "Петров;2010-01-15;\"2011-03-20",
    "Петров;2010-01-15;2011-03-20;1,5;x",
    "Петров;2010-01-15;2011-03-20;1,5;",
    "Петров;0001-01-01;9999-12-31;99999999",
    "Петров\t;2010-01-15;2011-03-20;",
    "\"Петров\t\";2010-01-15;2011-03-20;",
    "Петров;\"2010-01-15;2011-03-20;",
    "Петров;\"2010-01-15\";\"2011-03-20;",
    "",
    "Сидоров;2010-01-15;2011-03-20;1,5",
};

// Rows with names on both sides of the longest the short path takes.
std::vector<std::string> personRows()
{
    std::vector<std::string> rows = kPersonRows;
    for (const std::size_t length : {kLongestPlainName, kLongestPlainName + 1})
        rows.insert(rows.end() - 1, std::string(length, 'x') + ";2010-01-15;2011-03-20;2");
    return rows;
}

void expectPersonRowsAlike(const Variant& variant, bool quotedHeader)
{
    static const std::vector<std::string> kRows = personRows();
    const std::string header = quotedHeader ? "\"ФИО\";\"Начало\";\"Конец\";\"Коэф.\"" : "ФИО;Начало;Конец;Коэф.";
    std::string input;
    for (std::size_t i = 0; i <= kRows.size(); ++i) {
        for (const char c : i == 0 ? header : kRows[i - 1])
            input += c == ';' ? variant.delimiter : c;
        if (variant.finalEnd || i < kRows.size())
            input += variant.lineEnd;
    }
    const bool windows1251 = variant.encoding.given == TextEncoding::Windows1251;
    if (windows1251)
        input = utf8ToWindows1251(input);
    // A byte that does not belong to the input's encoding, on a row of the
    // usual shape otherwise.
    input += std::string(variant.lineEnd) + (windows1251 ? "Сидоров" : "Сид\xffоров") + variant.delimiter +
             "2010-01-15" + variant.delimiter + "2011-03-20" + variant.delimiter + std::string(variant.lineEnd);
    if (variant.encoding.byteOrderMark)
        input.insert(0, kUtf8ByteOrderMark);
    TableOptions usual;
    usual.summary = true;
    usual.encoding = variant.encoding.given;
    usual.delimiter = variant.delimiter;
    TableOptions byNumber = usual;
    byNumber.columns = {{ColumnRole::Person, "1"},
                        {ColumnRole::Start, "2"},
                        {ColumnRole::End, "3"},
                        {ColumnRole::Coefficient, "4"}};
    SCOPED_TRACE(described(variant) + (quotedHeader ? ", quoted header" : ""));
    expectRunsAlike(variant, byNumber, usual, input);
}

TEST(PersonRows, ReadAsTheTableReaderReadsThem)
{
    forEveryVariant({';', '\t', ','}, {32, 97, 1 << 16},
                    [](const Variant& variant) { expectPersonRowsAlike(variant, variant.blockBytes != 97); });
}

// A table of more people than one thread counts: their lines and warnings
// come out as one thread writes them, whatever thread counted them. Some
// people's periods overlap, one person's period is too long to count, the
// names need quoting in messages, and the output keeps a byte order mark.
TEST(ManyPeople, CountedOnSeveralThreadsAsOnOne)
{
    std::string table = std::string(kUtf8ByteOrderMark) + "ФИО;Начало;Конец;Коэф.\n";
    constexpr int kPeople = 12'345;
    for (int row = 0; row < 2 * kPeople; ++row) {
        const int person = row % kPeople;
        table += "\"Сотрудник \"\"" + std::to_string(person) + "\"\"\";";
        if (row == kPeople + 11'111)
            table += "0001-01-01;9999-12-31;99999999\n";
        else if (row < kPeople)
            table += "2001-01-01;2005-06-30;\n";
        else
            table += person % 3 == 0 ? "2004-01-01;2008-01-01;1,5\n" : "2006-01-01;2007-02-03;\n";
    }
    const CalculationSettings settings{.locale = RegionalSettings{}, .currentYear = 2025, .today = CivilDate{2025, 6, 1}};
    TableOptions summary;
    summary.summary = true;
    TableOptions total;
    total.withTotal = true;
    TableOptions merged = summary;
    merged.mergeOverlaps = true;
    for (const TableOptions& options : {summary, total, merged}) {
        SCOPED_TRACE(options.summary ? (options.mergeOverlaps ? "summary, overlaps merged" : "summary") : "total");
        const Outcome one = run(settings, options, table, 1 << 16, {.countingThreads = 1});
        EXPECT_NE(one.err, "");
        for (const unsigned threads : {2U, 3U}) {
            const Outcome several = run(settings, options, table, 1 << 16, {.countingThreads = threads});
            EXPECT_EQ(several.out, one.out);
            EXPECT_EQ(several.err, one.err);
            EXPECT_EQ(several.status, one.status);
        }
    }
}

} // namespace
