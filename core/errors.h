#pragma once
// The failures the core reports: a kind and the data that goes with it, never
// a sentence. Each caller words them in its own language (see messages/).

#include <exception>
#include <string>

namespace srokoved {

enum class ErrorKind {
    NotANumber,           // coefficient text that does not convert; text() holds it
    BeyondDoubleRange,    // a coefficient that converts but does not fit a double
    CoefficientTooLarge,  // a scaled span beyond exact computation
    TotalTooLarge,        // a sum of periods beyond the period's counts
    DateOutOfRange,       // a date value outside years 1..9999
};

class CoreError : public std::exception {
public:
    explicit CoreError(ErrorKind kind, std::string text = {}) : kind_(kind), text_(std::move(text)) {}

    ErrorKind kind() const noexcept { return kind_; }
    // The offending text, for the kinds that have one; empty otherwise.
    const std::string& text() const noexcept { return text_; }
    // The kind's name, for logs and debuggers; users see the caller's words.
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
    std::string text_;
};

} // namespace srokoved
