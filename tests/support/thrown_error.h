#pragma once
// The core failure a call ends in, for tests that check the kind and its data.

#include "errors.h"

#include <optional>

namespace srokoved::testing_support {

// The CoreError the call throws; empty when it returns normally.
template <class Call>
std::optional<CoreError> thrownError(Call&& call)
{
    try {
        call();
    } catch (const CoreError& error) {
        return error;
    }
    return std::nullopt;
}

template <class Call>
std::optional<ErrorKind> thrownKind(Call&& call)
{
    const auto error = thrownError(call);
    return error ? std::optional(error->kind()) : std::nullopt;
}

} // namespace srokoved::testing_support
