#pragma once
// A property that does not hold ends the run the way a crash does, so the
// fuzzer keeps the input as an artifact and the run fails.

#include <cstdio>
#include <cstdlib>

namespace srokoved::fuzzing {

[[noreturn]] inline void propertyViolated(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, property);
    std::abort();
}

} // namespace srokoved::fuzzing

#define FUZZ_REQUIRE(property) \
    ((property) ? static_cast<void>(0) : ::srokoved::fuzzing::propertyViolated(#property, __FILE__, __LINE__))
