#include "csv_reader.h"

#include <algorithm>
#include <cstring>

namespace srokoved {

namespace {

constexpr char kQuote = '"';

// The first delimiter or line feed from `from` on, or `end`.
const char* fieldEnd(const char* from, const char* end, char delimiter)
{
    while (from != end && *from != delimiter && *from != '\n')
        ++from;
    return from;
}

// Where the text of a field or record stops when a line end follows: a CR
// right before the LF (or before the end of the input) belongs to the line end.
const char* beforeLineEnd(const char* first, const char* stop, const char* end)
{
    const bool lineEnds = stop == end || *stop == '\n';
    return lineEnds && stop != first && stop[-1] == '\r' ? stop - 1 : stop;
}

// The first `c` in [from, end), or `end`: memchr, as quoted fields are long
// stretches without the byte looked for.
const char* find(const char* from, const char* end, char c)
{
    const void* at = from == end ? nullptr : std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at == nullptr ? end : static_cast<const char*>(at);
}

// Line feeds in [from, end): quoted text rarely holds any.
std::size_t lineFeeds(const char* from, const char* end)
{
    std::size_t feeds = 0;
    for (const char* at = find(from, end, '\n'); at != end; at = find(at + 1, end, '\n'))
        ++feeds;
    return feeds;
}

} // namespace

// Fills one record, field by field; a quoted field whose quotes cannot be
// left as a plain view (doubled quotes, text after the closing quote) is
// gathered in the record's own storage and its view set once the storage
// stops growing.
struct CsvRecordBuilder {
    CsvRecord& record;
    const char* begin;
    const char* end;
    bool atEnd;
    char delimiter;
    const char* firstFeed = nullptr;  // the first line feed of the text, or `end`

    void start()
    {
        record.fields_.clear();
        record.unquoted_.clear();
        record.owned_.clear();
        record.lineCount_ = 1;
    }

    void own(std::size_t offset)
    {
        record.owned_.push_back({record.fields_.size(), offset, record.unquoted_.size() - offset});
        record.fields_.emplace_back();
    }

    CsvStep finish(CsvStatus status, const char* textEnd, const char* next)
    {
        for (const CsvRecord::OwnedField& field : record.owned_)
            record.fields_[field.index] = std::string_view(record.unquoted_).substr(field.offset, field.size);
        record.text_ = std::string_view(begin, static_cast<std::size_t>(textEnd - begin));
        return {status, static_cast<std::size_t>(next - begin)};
    }

    // A field opening with a quote at `p`. Returns where the field stops
    // (at a delimiter, a line feed or the end), or nullptr with `step` set
    // when the record cannot be finished here.
    const char* quotedField(const char* p, CsvStep& step)
    {
        const char* run = p + 1;
        const char* at = run;
        std::size_t owned = std::string::npos;  // offset in unquoted_ once owned
        while (true) {
            const char* quote = find(at, end, kQuote);
            if (quote > firstFeed)
                record.lineCount_ += lineFeeds(std::max(at, firstFeed), quote);
            if (quote == end) {
                if (!atEnd) {
                    step = {CsvStatus::Incomplete, 0};
                    return nullptr;
                }
                appendOrView(owned, run, end, {});
                step = finish(CsvStatus::UnclosedQuote, end, end);
                return nullptr;
            }
            if (quote + 1 == end && !atEnd) {
                step = {CsvStatus::Incomplete, 0};
                return nullptr;
            }
            if (quote + 1 != end && quote[1] == kQuote) {
                if (owned == std::string::npos)
                    owned = record.unquoted_.size();
                record.unquoted_.append(run, quote + 1);
                run = at = quote + 2;
                continue;
            }
            const char* stop = fieldEnd(quote + 1, end, delimiter);
            if (stop == end && !atEnd) {
                step = {CsvStatus::Incomplete, 0};
                return nullptr;
            }
            const char* trailing = beforeLineEnd(quote + 1, stop, end);
            appendOrView(owned, run, quote, std::string_view(quote + 1, static_cast<std::size_t>(trailing - quote - 1)));
            return stop;
        }
    }

    void appendOrView(std::size_t owned, const char* run, const char* runEnd, std::string_view after)
    {
        if (owned == std::string::npos && after.empty()) {
            record.fields_.emplace_back(run, static_cast<std::size_t>(runEnd - run));
            return;
        }
        if (owned == std::string::npos)
            owned = record.unquoted_.size();
        record.unquoted_.append(run, runEnd);
        record.unquoted_.append(after);
        own(owned);
    }

    // A line without a quote, the common record: its end and fields found
    // by memchr. Without a line feed the record ends only with the input.
    CsvStep read()
    {
        start();
        firstFeed = find(begin, end, '\n');
        if (firstFeed == end && !atEnd)
            return {CsvStatus::Incomplete, 0};
        if (find(begin, firstFeed, kQuote) == firstFeed)
            return unquotedLine(firstFeed);
        return quotedRecord();
    }

    CsvStep unquotedLine(const char* lineEnd)
    {
        for (const char* p = begin;; ) {
            const char* stop = find(p, lineEnd, delimiter);
            record.fields_.emplace_back(p, static_cast<std::size_t>(beforeLineEnd(p, stop, end) - p));
            if (stop == lineEnd)
                break;
            p = stop + 1;
        }
        return finish(CsvStatus::Record, beforeLineEnd(begin, lineEnd, end), lineEnd == end ? end : lineEnd + 1);
    }

    CsvStep quotedRecord()
    {
        const char* p = begin;
        while (true) {
            const char* stop = nullptr;
            if (p != end && *p == kQuote) {
                CsvStep step;
                stop = quotedField(p, step);
                if (stop == nullptr)
                    return step;
            } else {
                stop = fieldEnd(p, end, delimiter);
                if (stop == end && !atEnd)
                    return {CsvStatus::Incomplete, 0};
                record.fields_.emplace_back(p, static_cast<std::size_t>(beforeLineEnd(p, stop, end) - p));
            }
            if (stop == end)
                return finish(CsvStatus::Record, beforeLineEnd(begin, end, end), end);
            if (*stop == '\n')
                return finish(CsvStatus::Record, beforeLineEnd(begin, stop, end), stop + 1);
            p = stop + 1;
        }
    }
};

CsvStep readCsvRecord(std::string_view text, bool atEnd, char delimiter, CsvRecord& record)
{
    return CsvRecordBuilder{record, text.data(), text.data() + text.size(), atEnd, delimiter}.read();
}

char detectDelimiter(std::string_view firstLine)
{
    bool quoted = false;
    bool tab = false;
    bool comma = false;
    for (const char c : firstLine) {
        if (c == kQuote) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == ';') {
            return ';';
        } else if (c == '\n') {
            break;
        } else {
            tab = tab || c == '\t';
            comma = comma || c == ',';
        }
    }
    return tab ? '\t' : comma ? ',' : ';';
}

CsvReader::CsvReader(std::string_view text, char delimiter) : rest_(text), delimiter_(delimiter)
{
}

bool CsvReader::next(CsvRecord& record)
{
    if (rest_.empty())
        return false;
    const CsvStep step = readCsvRecord(rest_, true, delimiter_, record);
    unclosedQuote_ = step.status == CsvStatus::UnclosedQuote;
    lineNumber_ = nextLine_;
    nextLine_ += record.lineCount();
    rest_.remove_prefix(step.taken);
    return true;
}

} // namespace srokoved
