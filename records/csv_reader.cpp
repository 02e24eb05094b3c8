#include "csv_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace srokoved {

namespace {

constexpr char kQuote = '"';

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The first delimiter, CR or LF from `from` on, or `end`.
const char* fieldEnd(const char* from, const char* end, char delimiter)
{
    while (from != end && *from != delimiter && !isLineEnd(*from))
        ++from;
    return from;
}

// The first `c` in [from, end), or `end`: memchr, as quoted fields are long
// stretches without the byte looked for.
const char* find(const char* from, const char* end, char c)
{
    const void* at = from == end ? nullptr : std::memchr(from, c, static_cast<std::size_t>(end - from));
    return at == nullptr ? end : static_cast<const char*>(at);
}

// Line ends in [from, end): CR, LF and CRLF each count once. Quoted text
// rarely holds any.
std::size_t lineEnds(const char* from, const char* end)
{
    std::size_t ends = 0;
    for (const char* at = findLineEnd(from, end); at != end; at = findLineEnd(at + 1, end))
        ends += *at == '\n' && at != from && at[-1] == '\r' ? 0 : 1;
    return ends;
}

} // namespace

const char* findLineEnd(const char* from, const char* end)
{
#ifdef __SSE2__
    // Sixteen bytes at a time: lines are short, so this beats two memchr.
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, feeds), _mm_cmpeq_epi8(bytes, returns)));
        if (hits != 0)
            return from + std::countr_zero(static_cast<unsigned>(hits));
        from += 16;
    }
#else
    // Eight bytes at a time: a byte equal to CR or LF is a zero byte of the
    // word XOR-ed with that byte repeated, and the lowest such byte is the
    // first (little-endian order).
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighs = 0x8080808080808080u;
        const auto zeroBytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
        while (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, sizeof word);
            const std::uint64_t hits = zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word ^ (kOnes * '\r'));
            if (hits != 0)
                return from + std::countr_zero(hits) / 8;
            from += 8;
        }
    }
#endif
    while (from != end && !isLineEnd(*from))
        ++from;
    return from;
}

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
    // The record's first line end (or `end`): a quoted field that closes
    // before it holds no line end, and is not searched for one.
    const char* firstLineEnd;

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

    // Whether the record cannot end at `stop` yet: the text stops there, or
    // right after a CR that an LF may follow, and more text may come.
    bool waitsForMore(const char* stop) const
    {
        return !atEnd && (stop == end || (*stop == '\r' && stop + 1 == end));
    }

    // After the line end at `stop`: CRLF is one line end.
    const char* afterLineEnd(const char* stop) const
    {
        return *stop == '\r' && stop + 1 != end && stop[1] == '\n' ? stop + 2 : stop + 1;
    }

    // A field opening with a quote at `p`. Returns where the field stops
    // (at a delimiter, a line end or the end), or nullptr with `step` set
    // when the record cannot be finished here.
    const char* quotedField(const char* p, CsvStep& step)
    {
        const char* run = p + 1;
        const char* at = run;
        std::size_t owned = std::string::npos;  // offset in unquoted_ once owned
        while (true) {
            const char* quote = find(at, end, kQuote);
            if (const char* from = std::max(at, firstLineEnd); from < quote)
                record.lineCount_ += lineEnds(from, quote);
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
            if (waitsForMore(stop)) {
                step = {CsvStatus::Incomplete, 0};
                return nullptr;
            }
            appendOrView(owned, run, quote, std::string_view(quote + 1, static_cast<std::size_t>(stop - quote - 1)));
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

    // A line without a quote, the common record: its end found eight bytes
    // at a time and its fields by memchr. Without a line end the record ends
    // only with the input.
    CsvStep read()
    {
        start();
        const char* lineEnd = findLineEnd(begin, end);
        if (waitsForMore(lineEnd))
            return {CsvStatus::Incomplete, 0};
        if (find(begin, lineEnd, kQuote) == lineEnd)
            return unquotedLine(lineEnd);
        firstLineEnd = lineEnd;
        return quotedRecord();
    }

    CsvStep unquotedLine(const char* lineEnd)
    {
        for (const char* p = begin;; ) {
            const char* stop = find(p, lineEnd, delimiter);
            record.fields_.emplace_back(p, static_cast<std::size_t>(stop - p));
            if (stop == lineEnd)
                break;
            p = stop + 1;
        }
        return finish(CsvStatus::Record, lineEnd, lineEnd == end ? end : afterLineEnd(lineEnd));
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
                if (waitsForMore(stop))
                    return {CsvStatus::Incomplete, 0};
                record.fields_.emplace_back(p, static_cast<std::size_t>(stop - p));
            }
            if (stop == end)
                return finish(CsvStatus::Record, end, end);
            if (isLineEnd(*stop))
                return finish(CsvStatus::Record, stop, afterLineEnd(stop));
            p = stop + 1;
        }
    }
};

CsvStep readCsvRecord(std::string_view text, bool atEnd, char delimiter, CsvRecord& record)
{
    return CsvRecordBuilder{record, text.data(), text.data() + text.size(), atEnd, delimiter, text.data()}.read();
}

namespace {

// The fields of the first records of `head` with `delimiter`; blank lines
// and comments are no records.
std::vector<std::size_t> fieldCounts(std::string_view head, bool atEnd, char delimiter)
{
    constexpr std::size_t kRecordsLookedAt = 20;
    std::vector<std::size_t> counts;
    CsvRecord record;
    while (!head.empty() && counts.size() < kRecordsLookedAt) {
        const CsvStep step = readCsvRecord(head, atEnd, delimiter, record);
        if (step.status == CsvStatus::Incomplete)
            break;
        const std::string_view text = record.text();
        if (text.find_first_not_of(" \t") != std::string_view::npos && !text.starts_with('#'))
            counts.push_back(record.size());
        head.remove_prefix(step.taken);
        if (step.status != CsvStatus::Record)
            break;
    }
    return counts;
}

} // namespace

char detectDelimiter(std::string_view head, bool atEnd)
{
    constexpr std::array<char, 3> kCandidates{';', '\t', ','};
    std::array<std::vector<std::size_t>, 3> counts;
    for (std::size_t i = 0; i < kCandidates.size(); ++i)
        counts[i] = fieldCounts(head, atEnd, kCandidates[i]);
    // A title above the header splits under no candidate: it says nothing
    // of the delimiter.
    std::size_t title = 0;
    while (std::all_of(counts.begin(), counts.end(),
                       [&](const auto& c) { return c.size() > title + 1 && c[title] == 1; }))
        ++title;
    for (auto& c : counts)
        c.erase(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(std::min(title, c.size())));
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < kCandidates.size(); ++i) {
        const auto& c = counts[i];
        const bool splitsAlike = !c.empty() && c.front() >= 2 &&
                                 std::all_of(c.begin(), c.end(), [&](std::size_t n) { return n == c.front(); });
        // Of two that split alike, the one giving more fields: the other
        // is then a decimal comma, or a delimiter inside quoted fields.
        if (splitsAlike && (!best || c.front() > counts[*best].front()))
            best = i;
    }
    if (best)
        return kCandidates[*best];
    // No delimiter splits every record alike: the first record decides.
    for (std::size_t i = 0; i < kCandidates.size(); ++i)
        if (!counts[i].empty() && counts[i].front() >= 2)
            return kCandidates[i];
    return ';';
}

bool CsvRecordScanner::consume(char c)
{
    switch (state_) {
    case State::FieldStart:
        state_ = c == kQuote ? State::Quoted : State::Unquoted;
        return c == kQuote;
    case State::Quoted:
        if (c == kQuote)
            state_ = State::QuoteInQuoted;
        else if (c == '\r' || (c == '\n' && !afterCr_))
            ++lines_;
        afterCr_ = c == '\r';
        return true;
    case State::QuoteInQuoted:
        afterCr_ = false;
        if (c == kQuote) {
            state_ = State::Quoted;  // a doubled quote
            return true;
        }
        state_ = State::Unquoted;  // text after a closing quote joins the field
        return false;
    case State::Unquoted:
        if (c == delimiter_)
            state_ = State::FieldStart;
        else if (c == '\n')
            state_ = State::Ended;
        else if (c == '\r')
            state_ = State::AfterCr;
        lineEndBytes_ = c == '\n' || c == '\r' ? 1 : 0;
        return true;
    case State::AfterCr:
        state_ = State::Ended;
        lineEndBytes_ += c == '\n' ? 1 : 0;
        return c == '\n';
    case State::Ended:
        break;
    }
    return false;
}

std::size_t CsvRecordScanner::scan(std::string_view text, bool atEnd)
{
    std::size_t i = 0;
    while (i < text.size() && state_ != State::Ended)
        i += consume(text[i]) ? 1 : 0;
    bytes_ += i;
    if (atEnd && i == text.size() && state_ != State::Ended) {
        unclosedQuote_ = state_ == State::Quoted;
        state_ = State::Ended;
    }
    return i;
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
