#pragma once
// A table's text read from a file descriptor in large blocks and handed out
// as UTF-8. The encoding is the user's, or decided on evidence: a regular
// file on its whole content (looked over once before it is read), a pipe
// on its first block. Bytes that contradict the decision are noted, one a
// line, for the run to fail their rows. A Windows-1251 input is decoded block by block; the byte order mark
// is dropped. The caller takes whole records off the front of text().

#include "file_kind.h"
#include "text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace srokoved::cli {

// How the encoding came to be what it is.
enum class EncodingChoice : std::uint8_t {
    Given,       // --encoding
    WholeInput,  // a regular file, on all its bytes
    FirstBlock,  // a pipe or terminal, on what came first
};

// A byte that does not belong to the encoding the input is read in: one
// that is not UTF-8 in a UTF-8 input, or the first of UTF-8 Cyrillic text
// in a Windows-1251 one.
struct StrayByte {
    std::size_t offset = 0;  // from the start of the text taken with it, from 0
    unsigned char byte = 0;
};

class TextSource {
public:
    // blockSize: the most text held at once.
    // beforeWait runs before every read that may block, so output that is
    // still buffered can go out first (someone may be typing the lines).
    TextSource(int fd, std::size_t blockSize, std::optional<TextEncoding> encoding,
               std::function<void()> beforeWait);

    // The text read and not yet taken; valid until take() or fill().
    std::string_view text() const { return {buffer_.data() + begin_, end_ - begin_}; }
    void take(std::size_t size)
    {
        begin_ += size;
        if (!strays_.empty())
            dropStraysTaken();
    }
    // The first stray byte in the next `size` bytes of text().
    std::optional<StrayByte> strayIn(std::size_t size) const;

    // Reads more. False when nothing could be added: the input has ended
    // (atEnd()) or the text already fills the block (full()). Throws
    // std::system_error on a read error.
    bool fill();
    bool atEnd() const { return atEnd_; }
    bool full() const { return begin_ == 0 && buffer_.size() - end_ < smallestRead(); }

    // Known once the first fill() has returned: the form of the input, how
    // its encoding was chosen, and what its first bytes look like.
    const TextForm& form() const { return form_; }
    EncodingChoice encodingChoice() const { return choice_; }
    FileKind kind() const { return kind_; }

private:
    struct Stray {
        std::uint64_t at;  // in the whole decoded text
        unsigned char byte;
    };

    void compact();
    std::size_t smallestRead() const;
    std::size_t readSome(char* into, std::size_t room);  // 0 at the end of the input
    void settleForm();
    void afterUtf8Read();
    void decideFrom(std::size_t at);
    void restOfFileInto(EncodingEvidence& evidence);
    void decodeRaw(std::size_t size);
    void noteUtf8Strays();
    void dropStraysTaken();

    int fd_;
    std::vector<char> buffer_;
    std::vector<char> raw_;  // undecoded Windows-1251 bytes
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t base_ = 0;     // where buffer_ starts in the whole decoded text
    std::size_t checked_ = 0;    // UTF-8 text looked at for strays, up to here
    bool checkStrays_ = false;
    std::deque<Stray> strays_;
    bool atEnd_ = false;
    bool formSettled_ = false;
    std::optional<TextEncoding> givenEncoding_;
    TextForm form_;
    EncodingChoice choice_ = EncodingChoice::Given;
    FileKind kind_ = FileKind::Text;
    std::function<void()> beforeWait_;
};

} // namespace srokoved::cli
