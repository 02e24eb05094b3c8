#include "platform.h"

#include <ctime>
#include <unistd.h>

namespace srokoved::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void prepareStandardStreams()
{
    // Standard streams already pass bytes through, and a terminal shows what
    // the locale says, which is UTF-8 for the text we write.
}

std::ptrdiff_t readSome(int fd, char* buffer, std::size_t size)
{
    return ::read(fd, buffer, size);
}

std::ptrdiff_t writeSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int currentLocalYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

} // namespace srokoved::cli
