#include "byte_streams.h"

#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace srokoved::cli {

LineSource::LineSource(int fd, std::size_t blockSize, std::function<void()> beforeWait)
    : fd_(fd), buffer_(blockSize), beforeWait_(std::move(beforeWait))
{
}

bool LineSource::fill()
{
    if (atEnd_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (beforeWait_)
        beforeWait_();
    while (true) {
        const std::ptrdiff_t got = readSome(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got > 0) {
            end_ += static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "read");
    }
}

bool LineSource::next(InputLine& line)
{
    bool skipping = false;  // inside a line that did not fit the block
    while (true) {
        const char* start = buffer_.data() + begin_;
        const void* feed = std::memchr(start, '\n', end_ - begin_);
        if (feed != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
            begin_ += length + 1;
            line = {skipping ? std::string_view() : std::string_view(start, length), skipping};
            return true;
        }
        if (begin_ == 0 && end_ == buffer_.size()) {
            skipping = true;
            end_ = 0;
        }
        if (!fill()) {
            if (end_ == begin_ && !skipping)
                return false;
            // The last line may lack its line feed.
            const std::string_view rest(buffer_.data() + begin_, end_ - begin_);
            line = {skipping ? std::string_view() : rest, skipping};
            begin_ = end_;
            return true;
        }
    }
}

// A quarter over the chunk, so a row that crosses the chunk size still fits
// without growing.
ChunkedWriter::ChunkedWriter(int fd, std::size_t chunkSize)
    : fd_(fd), chunkSize_(chunkSize), buffer_(chunkSize + chunkSize / 4)
{
}

ChunkedWriter::~ChunkedWriter()
{
    try {
        flush();
    } catch (const std::system_error&) {
        // Too late to tell anyone; the exit status was settled before.
    }
}

void ChunkedWriter::grow(std::size_t size)
{
    buffer_.resize(std::max(buffer_.size() * 2, used_ + size));
}

void ChunkedWriter::flush()
{
    std::size_t written = 0;
    while (written < used_) {
        const std::ptrdiff_t put = writeSome(fd_, buffer_.data() + written, used_ - written);
        if (put >= 0) {
            written += static_cast<std::size_t>(put);
        } else if (errno != EINTR) {
            used_ = 0;
            throw std::system_error(errno, std::generic_category(), "write");
        }
    }
    used_ = 0;
}

} // namespace srokoved::cli
