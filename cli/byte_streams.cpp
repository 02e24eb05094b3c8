#include "byte_streams.h"

#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace srokoved::cli {

// A quarter over the chunk, so a row that crosses the chunk size still fits
// without growing.
ChunkedWriter::ChunkedWriter(int fd, std::size_t chunkSize)
    : fd_(fd), chunkSize_(chunkSize), buffer_(chunkSize + chunkSize / 4)
{
}

ChunkedWriter::ChunkedWriter() : fd_(-1), chunkSize_(SIZE_MAX), buffer_(64 * 1024) {}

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
    if (fd_ < 0)
        return;
    const std::size_t used = used_;
    used_ = 0;
    writeAll(buffer_.data(), used);
}

void ChunkedWriter::writeAll(const char* data, std::size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        const std::ptrdiff_t put = writeSome(fd_, data + written, size - written);
        if (put >= 0)
            written += static_cast<std::size_t>(put);
        else if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "write");
    }
}

void ChunkedWriter::appendGathered(std::string_view text)
{
    if (fd_ < 0 || text.size() < chunkSize_) {
        append(text);
        return;
    }
    flush();
    writeAll(text.data(), text.size());
}

} // namespace srokoved::cli
