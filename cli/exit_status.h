#pragma once

namespace srokoved::cli {

enum ExitStatus : int {
    kExitOk = 0,          // everything calculated; warnings allowed
    kExitFailedInput = 1, // some line or argument could not be calculated
    kExitBadUsage = 2,    // the command line itself is wrong
};

} // namespace srokoved::cli
