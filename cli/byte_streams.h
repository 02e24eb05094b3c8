#pragma once
// Large-block reading and writing on file descriptors, so that a batch of a
// million lines costs a few hundred system calls and no allocation per line.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

struct InputLine {
    std::string_view text;   // without the line feed; valid until the next call
    bool overlong = false;   // longer than the block: text is empty, the line skipped
};

class LineSource {
public:
    // beforeWait runs before every read that may block, so output that is
    // still buffered can go out first (someone may be typing the lines).
    LineSource(int fd, std::size_t blockSize, std::function<void()> beforeWait);

    // False at the end of the input. Throws std::system_error on a read error.
    bool next(InputLine& line);

private:
    bool fill();  // false at the end of the input

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::function<void()> beforeWait_;
};

class ChunkedWriter {
public:
    ChunkedWriter(int fd, std::size_t chunkSize);
    ChunkedWriter(const ChunkedWriter&) = delete;
    ChunkedWriter& operator=(const ChunkedWriter&) = delete;
    ~ChunkedWriter();  // flushes what is left, ignoring errors

    void append(std::string_view text)
    {
        buffer_.append(text);
        if (buffer_.size() >= chunkSize_)
            flush();
    }
    void append(char c)
    {
        buffer_.push_back(c);
        if (buffer_.size() >= chunkSize_)
            flush();
    }

    // Throws std::system_error on a write error.
    void flush();

private:
    int fd_;
    std::size_t chunkSize_;
    std::string buffer_;
};

} // namespace srokoved::cli
