// Reading CSV records, against a plain character-by-character reading of
// the same rules: any bytes, any delimiter, quotes anywhere, CR, LF and
// CRLF line ends. The text is read whole (as a file opened at once), fed in
// growing pieces (as a stream through a small buffer), and read through a
// block of fixed size, where a record longer than the block is followed to
// its end by the scanner and then read whole; all must give the
// reference's records.
//
// Input: byte 0 picks the delimiter (any byte but a quote, CR or LF), byte 1
// the piece and block size; the rest is the text.

#include "csv_reader.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace srokoved;

struct Record {
    std::vector<std::string> fields;
    std::string text;
    std::size_t lines = 1;
    bool unclosed = false;
    friend bool operator==(const Record&, const Record&) = default;
};

// The rules, one character at a time: a field opening with a quote runs to
// the next lone quote, doubled quotes inside standing for one; what follows
// a closing quote up to the delimiter joins the field; a record ends at LF,
// CR or CRLF outside quotes, which inside quotes are text and count a line
// each; a quote inside an unquoted field is a plain character.
std::vector<Record> referenceRecords(std::string_view text, char delimiter)
{
    std::vector<Record> records;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        const std::size_t begin = i;
        std::string field;
        bool quoted = false;
        bool fieldStart = true;
        while (true) {
            if (i == text.size()) {
                record.unclosed = quoted;
                record.text = std::string(text.substr(begin, i - begin));
                record.fields.push_back(field);
                break;
            }
            const char c = text[i];
            if (quoted) {
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (c == '"') {
                    quoted = false;
                    ++i;
                } else {
                    record.lines += c == '\r' || (c == '\n' && text[i - 1] != '\r') ? 1 : 0;
                    field += c;
                    ++i;
                }
                continue;
            }
            if (fieldStart && c == '"') {
                quoted = true;
                fieldStart = false;
                ++i;
            } else if (c == delimiter) {
                record.fields.push_back(field);
                field.clear();
                fieldStart = true;
                ++i;
            } else if (c == '\n' || c == '\r') {
                record.fields.push_back(field);
                record.text = std::string(text.substr(begin, i - begin));
                i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
                break;
            } else {
                field += c;
                fieldStart = false;
                ++i;
            }
        }
        records.push_back(record);
        if (record.unclosed)
            break;
    }
    return records;
}

Record recordOf(const CsvRecord& read, bool unclosed)
{
    Record record;
    for (const std::string_view field : read.fields())
        record.fields.emplace_back(field);
    record.text = std::string(read.text());
    record.lines = read.lineCount();
    record.unclosed = unclosed;
    return record;
}

std::vector<Record> wholeReading(std::string_view text, char delimiter)
{
    std::vector<Record> records;
    CsvReader reader(text, delimiter);
    CsvRecord record;
    while (reader.next(record))
        records.push_back(recordOf(record, reader.unclosedQuote()));
    return records;
}

// As a stream: the text arrives `piece` bytes at a time; an incomplete
// record waits for more.
std::vector<Record> streamedReading(std::string_view text, char delimiter, std::size_t piece)
{
    std::vector<Record> records;
    CsvRecord record;
    std::size_t begin = 0;
    std::size_t available = std::min(piece, text.size());
    while (begin < text.size()) {
        const bool atEnd = available == text.size();
        const CsvStep step = readCsvRecord(text.substr(begin, available - begin), atEnd, delimiter, record);
        if (step.status == CsvStatus::Incomplete) {
            FUZZ_REQUIRE(!atEnd);
            available = std::min(available + piece, text.size());
            continue;
        }
        FUZZ_REQUIRE(step.taken > 0 && step.taken <= available - begin);
        records.push_back(recordOf(record, step.status == CsvStatus::UnclosedQuote));
        begin += step.taken;
        available = std::max(available, begin);
    }
    return records;
}

// Through a block of `block` bytes, as the command line reads: a record
// that does not fit is followed across blocks by the scanner, then read
// whole from the bytes the scanner took.
std::vector<Record> blockReading(std::string_view text, char delimiter, std::size_t block)
{
    std::vector<Record> records;
    CsvRecord record;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t available = std::min(begin + block, text.size());
        const bool atEnd = available == text.size();
        const CsvStep step = readCsvRecord(text.substr(begin, available - begin), atEnd, delimiter, record);
        if (step.status != CsvStatus::Incomplete) {
            records.push_back(recordOf(record, step.status == CsvStatus::UnclosedQuote));
            begin += step.taken;
            continue;
        }
        FUZZ_REQUIRE(!atEnd);
        CsvRecordScanner scanner(delimiter);
        std::size_t at = begin;
        while (!scanner.ended()) {
            const std::size_t size = std::min(block, text.size() - at);
            at += scanner.scan(text.substr(at, size), at + size == text.size());
        }
        FUZZ_REQUIRE(scanner.bytes() == at - begin && at > begin);
        const std::string held(text.substr(begin, at - begin));
        const CsvStep whole = readCsvRecord(held, true, delimiter, record);
        FUZZ_REQUIRE(whole.taken == held.size());
        FUZZ_REQUIRE(scanner.unclosedQuote() == (whole.status == CsvStatus::UnclosedQuote));
        FUZZ_REQUIRE(scanner.lineCount() == record.lineCount());
        FUZZ_REQUIRE(scanner.lineEndBytes() == held.size() - record.text().size());
        records.push_back(recordOf(record, scanner.unclosedQuote()));
        begin = at;
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char delimiter = static_cast<char>(data[0]);
    if (delimiter == '"' || delimiter == '\r' || delimiter == '\n')
        return 0;
    const std::size_t piece = 1 + data[1] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::vector<Record> expected = referenceRecords(text, delimiter);
    FUZZ_REQUIRE(wholeReading(text, delimiter) == expected);
    FUZZ_REQUIRE(streamedReading(text, delimiter, piece) == expected);
    FUZZ_REQUIRE(blockReading(text, delimiter, piece) == expected);
    return 0;
}
