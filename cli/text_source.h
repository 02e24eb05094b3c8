#pragma once
// A table's text read from a file descriptor in large blocks and handed out
// as UTF-8: the form of the text (encoding, byte order mark, line ends) is
// taken from the first block unless the user named the encoding; a
// Windows-1251 file is decoded block by block; the byte order mark is
// dropped. The caller takes whole records off the front of text().

#include "text_encoding.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace srokoved::cli {

class TextSource {
public:
    // blockSize: the most text held at once, so the longest record kept.
    // beforeWait runs before every read that may block, so output that is
    // still buffered can go out first (someone may be typing the lines).
    TextSource(int fd, std::size_t blockSize, std::optional<TextEncoding> encoding,
               std::function<void()> beforeWait);

    // The text read and not yet taken; valid until take() or fill().
    std::string_view text() const { return {buffer_.data() + begin_, end_ - begin_}; }
    void take(std::size_t size) { begin_ += size; }

    // Reads more. False when nothing could be added: the input has ended
    // (atEnd()) or the text already fills the block (full()). Throws
    // std::system_error on a read error.
    bool fill();
    bool atEnd() const { return atEnd_; }
    bool full() const { return begin_ == 0 && buffer_.size() - end_ < smallestRead(); }

    // The form of the input; known once the first fill() has returned.
    const TextForm& form() const { return form_; }

private:
    void compact();
    std::size_t smallestRead() const;
    std::size_t readSome(char* into, std::size_t room);  // 0 at the end of the input
    void settleForm();

    int fd_;
    std::vector<char> buffer_;
    std::vector<char> raw_;  // undecoded Windows-1251 bytes
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool formSettled_ = false;
    std::optional<TextEncoding> givenEncoding_;
    TextForm form_;
    std::function<void()> beforeWait_;
};

} // namespace srokoved::cli
