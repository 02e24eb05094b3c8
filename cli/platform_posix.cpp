#include "platform.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return ::lseek(fd, 0, SEEK_CUR);
}

bool seekFile(int fd, std::int64_t offset)
{
    return ::lseek(fd, offset, SEEK_SET) == offset;
}

MappedFile mapRestOfFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const off_t offset = ::lseek(fd, 0, SEEK_CUR);
    // A file beyond what the address space can map is read instead.
    if (offset < 0 || offset >= status.st_size ||
        static_cast<std::uintmax_t>(status.st_size) > std::numeric_limits<std::size_t>::max() / 2)
        return {};
    const auto size = static_cast<std::size_t>(status.st_size);
    // Mapped from the start, where a mapping must begin. Its pages come in
    // as they are read, so a file larger than memory is read as it would be
    // through the descriptor.
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping == MAP_FAILED)
        return {};
    return {static_cast<const char*>(mapping) + offset, size - static_cast<std::size_t>(offset), mapping, size};
}

void unmapFile(const MappedFile& file)
{
    if (file.mapping != nullptr)
        ::munmap(file.mapping, file.mappingSize);
}

void releaseMappedPages(const MappedFile& file, std::size_t from, std::size_t to)
{
    static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(file.bytes + from) / pageSize * pageSize;
    const auto end = reinterpret_cast<std::uintptr_t>(file.bytes + to) / pageSize * pageSize;
    if (start < end)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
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
