#pragma once
// Large-block writing on file descriptors, so that a batch of a million
// lines costs a few hundred system calls and no allocation per line.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace srokoved::cli {

// Gathers output and writes it in chunks. Text goes straight into the
// buffer: room() hands out space at its end, commit() takes what was written
// there, so a row is assembled in place without any string of its own.
class ChunkedWriter {
public:
    ChunkedWriter(int fd, std::size_t chunkSize);
    // A writer that only gathers, for text put together apart from the
    // stream it goes to (see gathered()); it writes nowhere itself.
    ChunkedWriter();
    ChunkedWriter(const ChunkedWriter&) = delete;
    ChunkedWriter& operator=(const ChunkedWriter&) = delete;
    ~ChunkedWriter();  // flushes what is left, ignoring errors

    // Space for at least `size` bytes, valid until commit().
    char* room(std::size_t size)
    {
        if (size > buffer_.size() - used_)
            grow(size);
        return buffer_.data() + used_;
    }
    // `end` is where the bytes written at room() end. A full chunk goes out.
    void commit(const char* end)
    {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        if (used_ >= chunkSize_)
            flush();
    }

    void append(std::string_view text)
    {
        // std::copy, not memcpy: an empty view may have no data pointer.
        commit(std::copy(text.begin(), text.end(), room(text.size())));
    }
    void append(char c)
    {
        char* out = room(1);
        *out = c;
        commit(out + 1);
    }

    // Throws std::system_error on a write error.
    void flush();

    // Text gathered by another writer: a piece of a chunk or more goes out
    // at once, after what is held, without being copied here first.
    void appendGathered(std::string_view text);

    // What a gathering writer holds, until clear().
    std::string_view gathered() const { return {buffer_.data(), used_}; }
    void clear() { used_ = 0; }

private:
    void grow(std::size_t size);
    void writeAll(const char* data, std::size_t size);

    int fd_;  // -1: gathering only
    std::size_t chunkSize_;
    std::vector<char> buffer_;  // its whole size is usable room
    std::size_t used_ = 0;
};

} // namespace srokoved::cli
