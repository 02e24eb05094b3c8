/*
 * The POSIX side of the platform layer, where each function wraps one system or C library call and
 * returns that call's result as the header describes. Arguments arrive as UTF-8 bytes already, so
 * they are copied as given, and the standard streams need no preparation.
 */
#include "platform.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace srokoved::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    // With argc of 1 or less the range argv + 1 to argv + argc would be empty or reversed, so an
    // empty vector is returned instead.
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

int openForReading(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int openForWriting(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

void closeFile(int fd)
{
    ::close(fd);
}

std::int64_t regularFileOffset(int fd)
{
    struct stat status {};
    // A failed fstat and a file that is not regular both give -1, so a pipe or terminal is never
    // taken for something seekFile can go back in.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return ::lseek(fd, 0, SEEK_CUR);
}

bool seekFile(int fd, std::int64_t offset)
{
    // lseek returns the offset it reached, so anything but the requested offset, its -1 failure
    // included, gives false.
    return ::lseek(fd, offset, SEEK_SET) == offset;
}

bool isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

CivilDate localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void* allocateHugePages(std::size_t bytes, std::size_t pageSize)
{
    // aligned_alloc takes the alignment first and needs bytes to be a multiple of it, which the
    // header asks of callers.
    void* memory = std::aligned_alloc(pageSize, bytes);
    // Only advice: without transparent huge pages it changes nothing.
    if (memory != nullptr)
        ::madvise(memory, bytes, MADV_HUGEPAGE);
    return memory;
}

void freeHugePages(void* memory)
{
    std::free(memory);
}

} // namespace srokoved::cli
