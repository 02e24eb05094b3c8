#include "text_source.h"

#include "csv_reader.h"
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace srokoved::cli {

namespace {

// Windows-1251 takes up to three bytes of UTF-8 per byte.
constexpr std::size_t kMostUtf8PerByte = 3;

} // namespace

TextSource::TextSource(int fd, std::size_t blockSize, std::optional<TextEncoding> encoding,
                       std::function<void()> beforeWait)
    : fd_(fd), buffer_(blockSize), givenEncoding_(encoding), beforeWait_(std::move(beforeWait))
{
}

// The room one more input byte may need once decoded.
std::size_t TextSource::smallestRead() const
{
    return form_.encoding == TextEncoding::Windows1251 ? kMostUtf8PerByte : 1;
}

void TextSource::compact()
{
    if (begin_ == 0)
        return;
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    checked_ = checked_ > begin_ ? checked_ - begin_ : 0;
    base_ += begin_;
    begin_ = 0;
}

std::size_t TextSource::readSome(char* into, std::size_t room)
{
    if (beforeWait_)
        beforeWait_();
    while (true) {
        const std::ptrdiff_t got = cli::readSome(fd_, into, room);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "read");
    }
}

// The form comes from the first block; a first read that stops short of a
// line end (a pipe hands out what it has) is read on until one arrives,
// so that the first line's end is seen (a CR may yet be followed by an LF).
void TextSource::settleForm()
{
    const auto lineEndSeen = [this] {
        const char* end = buffer_.data() + end_;
        const char* lineEnd = findLineEnd(buffer_.data(), end);
        return lineEnd != end && !(*lineEnd == '\r' && lineEnd + 1 == end);
    };
    while (!atEnd_ && !lineEndSeen()) {
        if (end_ == buffer_.size()) {
            // A full first block whose first line end is its last byte, a
            // CR: one byte more tells CR from CRLF.
            const char* last = buffer_.data() + end_ - 1;
            if (*last != '\r' || findLineEnd(buffer_.data(), last + 1) != last)
                break;
            buffer_.resize(end_ + 1);
        }
        const std::size_t got = readSome(buffer_.data() + end_, buffer_.size() - end_);
        atEnd_ = got == 0;
        end_ += got;
    }
    const std::string_view head(buffer_.data(), end_);
    kind_ = fileKindOf(head);
    form_ = detectTextForm(head, atEnd_);
    const bool regularFile = regularFileOffset(fd_) >= 0;
    choice_ = regularFile ? EncodingChoice::WholeInput : EncodingChoice::FirstBlock;
    if (givenEncoding_) {
        form_.encoding = *givenEncoding_;
        form_.byteOrderMark = form_.encoding == TextEncoding::Utf8 && head.starts_with(kUtf8ByteOrderMark);
        choice_ = EncodingChoice::Given;
    } else if (regularFile && !form_.byteOrderMark) {
        decideFrom(begin_);
        formSettled_ = true;
        if (form_.encoding == TextEncoding::Utf8 && checkStrays_)
            noteUtf8Strays();
        return;
    } else {
        checkStrays_ = true;
    }
    if (form_.byteOrderMark)
        begin_ = checked_ = kUtf8ByteOrderMark.size();
    formSettled_ = true;
    if (form_.encoding == TextEncoding::Windows1251) {
        // What was read so far is raw; decode it in place of itself.
        raw_.assign(buffer_.data() + begin_, buffer_.data() + end_);
        begin_ = end_ = 0;
        decodeRaw(std::min(raw_.size(), buffer_.size() / kMostUtf8PerByte));
    } else {
        afterUtf8Read();
    }
}

// Text just read in a UTF-8 input: bytes that contradict it are noted.
void TextSource::afterUtf8Read()
{
    if (checkStrays_)
        noteUtf8Strays();
}

// The encoding of a regular file, from its bytes from `at` in the buffer to
// its end (read before any row is written, since rows written in one
// encoding cannot be taken back).
void TextSource::decideFrom(std::size_t at)
{
    EncodingEvidence evidence;
    evidence.add({buffer_.data() + at, end_ - at}, atEnd_);
    if (!atEnd_)
        restOfFileInto(evidence);
    form_.encoding = evidence.encoding();
    // A file that is all one encoding needs no look at its rows.
    checkStrays_ = form_.encoding == TextEncoding::Utf8 ? evidence.invalidBytes() > 0
                                                        : evidence.multibyteCharacters() > 0;
    if (form_.encoding == TextEncoding::Windows1251) {
        raw_.assign(buffer_.data() + at, buffer_.data() + end_);
        end_ = at;
        decodeRaw(std::min(raw_.size(), (buffer_.size() - end_) / kMostUtf8PerByte));
    }
}

// The file's bytes not read yet, looked over without moving on in it.
void TextSource::restOfFileInto(EncodingEvidence& evidence)
{
    const std::int64_t resume = regularFileOffset(fd_);
    std::vector<char> block(buffer_.size());
    while (true) {
        const std::size_t got = readSome(block.data(), block.size());
        evidence.add({block.data(), got}, got == 0);
        if (got == 0)
            break;
    }
    if (resume < 0 || !seekFile(fd_, resume))
        throw std::system_error(errno, std::generic_category(), "lseek");
}

// Decodes the first `size` raw bytes to the end of the text, noting UTF-8
// Cyrillic among them, one a line.
void TextSource::decodeRaw(std::size_t size)
{
    std::string_view bytes(raw_.data(), size);
    char* out = buffer_.data() + end_;
    while (checkStrays_) {
        const std::size_t at = findUtf8Cyrillic(bytes);
        if (at == std::string_view::npos)
            break;
        out = decodeWindows1251(bytes.substr(0, at), out);
        strays_.push_back({base_ + static_cast<std::uint64_t>(out - buffer_.data()), static_cast<unsigned char>(bytes[at])});
        const char* lineEnd = findLineEnd(bytes.data() + at, bytes.data() + bytes.size());
        const auto skipped = static_cast<std::size_t>(lineEnd - bytes.data());
        out = decodeWindows1251(bytes.substr(at, skipped - at), out);
        bytes.remove_prefix(skipped);
    }
    out = decodeWindows1251(bytes, out);
    end_ = static_cast<std::size_t>(out - buffer_.data());
    raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(size));
}

// Notes bytes that are not UTF-8 in the text read since the last look, one
// a line; a character cut by the end of what was read waits for its rest.
void TextSource::noteUtf8Strays()
{
    checked_ = std::max(checked_, begin_);
    const std::string_view unchecked(buffer_.data() + checked_, end_ - checked_);
    const std::string_view whole = unchecked.substr(0, atEnd_ ? unchecked.size() : withoutCutCharacter(unchecked));
    std::size_t at = 0;
    while (at < whole.size()) {
        const std::size_t found = firstInvalidUtf8(whole.substr(at));
        if (found == std::string_view::npos)
            break;
        at += found;
        strays_.push_back({base_ + checked_ + at, static_cast<unsigned char>(whole[at])});
        at = static_cast<std::size_t>(findLineEnd(whole.data() + at, whole.data() + whole.size()) - whole.data());
    }
    checked_ += whole.size();
}

void TextSource::dropStraysTaken()
{
    const std::uint64_t taken = base_ + begin_;
    while (!strays_.empty() && strays_.front().at < taken)
        strays_.pop_front();
}

std::optional<StrayByte> TextSource::strayIn(std::size_t size) const
{
    const std::uint64_t from = base_ + begin_;
    if (strays_.empty() || strays_.front().at >= from + size)
        return std::nullopt;
    return StrayByte{static_cast<std::size_t>(strays_.front().at - from), strays_.front().byte};
}

bool TextSource::fill()
{
    if (!formSettled_) {
        settleForm();
        return end_ > begin_;
    }
    compact();
    if (full() || atEnd_)
        return false;
    if (form_.encoding == TextEncoding::Utf8) {
        const std::size_t got = readSome(buffer_.data() + end_, buffer_.size() - end_);
        atEnd_ = got == 0;
        end_ += got;
        afterUtf8Read();
        return got > 0;
    }
    // Raw bytes left over from the first block go first.
    const std::size_t room = (buffer_.size() - end_) / kMostUtf8PerByte;
    if (raw_.empty()) {
        raw_.resize(room);
        raw_.resize(readSome(raw_.data(), room));
        atEnd_ = raw_.empty();
    }
    const std::size_t fits = std::min(raw_.size(), room);
    decodeRaw(fits);
    return fits > 0;
}

} // namespace srokoved::cli
