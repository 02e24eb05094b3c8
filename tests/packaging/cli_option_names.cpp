// Prints every option of srokoved-cli, long and short, one a line, from the
// table the program parses with, for the documentation check.

#include "command_line_options.h"

#include <cstdio>
#include <string>

int main()
{
    for (const srokoved::cli::OptionSpec& option : srokoved::cli::commandLineOptions()) {
        std::printf("%s\n", std::string(option.name).c_str());
        if (option.shortName != 0)
            std::printf("-%c\n", option.shortName);
    }
}
