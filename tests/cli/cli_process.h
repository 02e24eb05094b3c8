#pragma once
// Runs the real srokoved-cli binary with given arguments, standard input and
// environment (nothing inherited, so the machine's locale cannot leak in).

#include <stdexcept>
#include <string>
#include <vector>

struct CliRun {
    std::string out;
    std::string err;
    int status = -1;  // exit status; -1 when the process did not exit normally
};

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::string>& environment);

#ifndef _WIN32
struct NoTerminal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The same with standard output a terminal (a pseudo-terminal that passes
// the bytes as they are), as someone running the program in a console sees
// it. Throws NoTerminal where no pseudo-terminal can be had.
CliRun runCliOnTerminal(const std::vector<std::string>& arguments, const std::string& input,
                        const std::vector<std::string>& environment);
#endif
