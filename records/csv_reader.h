#pragma once
// Reading tables the way spreadsheet programs write them (RFC 4180): fields
// between delimiters, a field in double quotes may hold the delimiter, line
// breaks and doubled quotes; records end with LF, CRLF or CR. One record at
// a time from the front of a text, so a caller can stream a file of any
// length through a buffer of its own; a record longer than that buffer is
// followed across it by CsvRecordScanner.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved {

// The fields of one record. Kept by the caller and read into again and
// again, so a long table costs no allocation per record or field.
class CsvRecord {
public:
    CsvRecord() = default;
    // Its fields may point into its own storage: a copy would point into
    // the original's. Take the fields as strings to keep them.
    CsvRecord(const CsvRecord&) = delete;
    CsvRecord& operator=(const CsvRecord&) = delete;

    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t index) const { return fields_[index]; }
    std::span<const std::string_view> fields() const { return fields_; }
    // The record as written, quotes and all, without its line end.
    std::string_view text() const { return text_; }
    // Physical lines it spans: one more for each line end inside quotes.
    std::size_t lineCount() const { return lineCount_; }

private:
    friend struct CsvRecordBuilder;

    // Views into the text read, or into unquoted_ for a field whose quotes
    // had to be undone; valid until the record is read into again.
    struct OwnedField {
        std::size_t index;
        std::size_t offset;  // in unquoted_
        std::size_t size;
    };
    std::vector<std::string_view> fields_;
    std::string unquoted_;
    std::vector<OwnedField> owned_;
    std::string_view text_;
    std::size_t lineCount_ = 1;
};

enum class CsvStatus : std::uint8_t {
    Record,         // a whole record was read
    Incomplete,     // the text stops inside the record; read more and try again
    UnclosedQuote,  // the input ends inside quotes; the record holds what there was
};

struct CsvStep {
    CsvStatus status = CsvStatus::Record;
    std::size_t taken = 0;  // bytes of the record and its line end
};

// Reads the record at the front of `text`, which must not be empty; the
// delimiter is neither a quote, CR nor LF. `atEnd`
// says no more text follows: the last record needs no line end then.
// A quote inside an unquoted field is an ordinary character; text after a
// closing quote is joined to the field (`"a"b` reads as `ab`); CR, LF and
// CRLF each end a line.
CsvStep readCsvRecord(std::string_view text, bool atEnd, char delimiter, CsvRecord& record);

// The first CR or LF in [from, end), or `end`.
const char* findLineEnd(const char* from, const char* end);

// The delimiter a table uses, from its first records (`head`; `atEnd` when
// it is the whole table): the first of ';', tab and ',' that splits each
// of them into the same number of fields, two or more; failing that, the
// first that splits the first record; ';' when none does.
char detectDelimiter(std::string_view head, bool atEnd = true);

// Finds where a record ends when it is longer than the text held at once:
// fed the record's text piece by piece from its first byte, by the same
// rules as readCsvRecord, it tells where the record stops without keeping
// any of it.
class CsvRecordScanner {
public:
    explicit CsvRecordScanner(char delimiter) : delimiter_(delimiter) {}

    // Takes bytes from the front of `text` up to the record's end (its line
    // end included) and returns how many; `atEnd`: no more text follows.
    std::size_t scan(std::string_view text, bool atEnd);
    bool ended() const { return state_ == State::Ended; }
    // All bytes taken so far, the line end's among them, and the physical
    // lines they span.
    std::size_t bytes() const { return bytes_; }
    std::size_t lineEndBytes() const { return lineEndBytes_; }
    std::size_t lineCount() const { return lines_; }
    // The input ended inside quotes.
    bool unclosedQuote() const { return unclosedQuote_; }

private:
    enum class State : std::uint8_t { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterCr, Ended };
    // Moves on by one byte; false when the byte is to be looked at again in
    // the new state.
    bool consume(char c);

    char delimiter_;
    State state_ = State::FieldStart;
    bool afterCr_ = false;  // inside quotes: the last byte was a CR
    bool unclosedQuote_ = false;
    std::size_t bytes_ = 0;
    std::size_t lineEndBytes_ = 0;
    std::size_t lines_ = 1;
};

// A whole table held in memory, record by record: for a file opened or
// text pasted at once.
class CsvReader {
public:
    CsvReader(std::string_view text, char delimiter);

    // False once the text is used up. `unclosedQuote` tells whether the last
    // record ran into the end of the text inside quotes.
    bool next(CsvRecord& record);
    bool unclosedQuote() const { return unclosedQuote_; }
    // The physical line the last record read starts on, from 1.
    std::size_t lineNumber() const { return lineNumber_; }

private:
    std::string_view rest_;
    char delimiter_;
    std::size_t lineNumber_ = 0;
    std::size_t nextLine_ = 1;
    bool unclosedQuote_ = false;
};

} // namespace srokoved
