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
    while (!atEnd_ && end_ < buffer_.size() && !lineEndSeen()) {
        const std::size_t got = readSome(buffer_.data() + end_, buffer_.size() - end_);
        atEnd_ = got == 0;
        end_ += got;
    }
    const std::string_view head(buffer_.data(), end_);
    form_ = detectTextForm(head, atEnd_);
    if (givenEncoding_) {
        form_.encoding = *givenEncoding_;
        form_.byteOrderMark = form_.encoding == TextEncoding::Utf8 && head.starts_with(kUtf8ByteOrderMark);
    }
    if (form_.byteOrderMark)
        begin_ = kUtf8ByteOrderMark.size();
    if (form_.encoding == TextEncoding::Windows1251) {
        // What was read so far is raw; decode it in place of itself.
        raw_.assign(buffer_.data() + begin_, buffer_.data() + end_);
        const std::size_t fits = std::min(raw_.size(), buffer_.size() / kMostUtf8PerByte);
        const std::string_view first(raw_.data(), fits);
        end_ = static_cast<std::size_t>(decodeWindows1251(first, buffer_.data()) - buffer_.data());
        begin_ = 0;
        raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(fits));
    }
    formSettled_ = true;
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
    end_ = static_cast<std::size_t>(decodeWindows1251({raw_.data(), fits}, buffer_.data() + end_) - buffer_.data());
    raw_.erase(raw_.begin(), raw_.begin() + static_cast<std::ptrdiff_t>(fits));
    return fits > 0;
}

} // namespace srokoved::cli
