#pragma once
// The failures the core reports. Each carries the message meant for the user.

#include <stdexcept>
#include <string>

namespace srokoved {

class CoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public CoreError {
public:
    using CoreError::CoreError;
};

// A number that does not fit a double: "Floating point overflow".
class OverflowError : public CoreError {
public:
    using CoreError::CoreError;
};

// Input outside what the period arithmetic can compute exactly.
class RangeError : public CoreError {
public:
    using CoreError::CoreError;
};

} // namespace srokoved
