#include "platform.h"
#include "windows_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

namespace srokoved::cli {

namespace {

bool isConsole(int fd)
{
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
}

constexpr std::size_t kConsoleBufferSize = 64 * 1024;

// The console is shared with the shell that started us: its code page goes
// back to what it was when we leave.
UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage()
{
    SetConsoleOutputCP(consoleCodePageBefore);
}

unsigned int clampedSize(std::size_t size)
{
    return size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
}

} // namespace

// argv holds the arguments in the ANSI code page, which loses every letter
// outside it; the UTF-16 command line has them all.
std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void prepareStandardStreams()
{
    // Text mode would turn every "\n" written into "\r\n" and stop reading at
    // a Ctrl+Z byte; files and pipes must carry exactly what Linux sees.
    for (int fd : {kStandardInput, kStandardOutput, kStandardError})
        _setmode(fd, _O_BINARY);
    const bool console = isConsole(kStandardOutput) || isConsole(kStandardError);
    if (!console)
        return;
    // Our text is UTF-8; a console shows it as such only in that code page.
    if (GetConsoleOutputCP() != CP_UTF8) {
        consoleCodePageBefore = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleCodePage);
    }
    // Unbuffered, the C runtime may hand a console one byte at a time, and
    // no byte of a Cyrillic letter shows as anything on its own.
    std::setvbuf(stdout, nullptr, _IOFBF, kConsoleBufferSize);
    std::setvbuf(stderr, nullptr, _IOFBF, kConsoleBufferSize);
}

std::ptrdiff_t readSome(int fd, char* buffer, std::size_t size)
{
    return _read(fd, buffer, clampedSize(size));
}

std::ptrdiff_t writeSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, clampedSize(size));
}

// Opened by its UTF-16 name, so a Cyrillic file name opens as typed.
int openForReading(const std::string& path)
{
    return _wopen(toWide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int openForWriting(const std::string& path)
{
    return _wopen(toWide(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

void closeFile(int fd)
{
    _close(fd);
}

std::int64_t regularFileOffset(int fd)
{
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK)
        return -1;
    return _lseeki64(fd, 0, SEEK_CUR);
}

bool seekFile(int fd, std::int64_t offset)
{
    return _lseeki64(fd, offset, SEEK_SET) == offset;
}

bool isTerminal(int fd)
{
    return isConsole(fd);
}

CivilDate localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Large pages on Windows need a privilege ordinary users lack; aligned
// memory alone keeps the tables' layout the same.
void* allocateHugePages(std::size_t bytes, std::size_t pageSize)
{
    return _aligned_malloc(bytes, pageSize);
}

void freeHugePages(void* memory)
{
    _aligned_free(memory);
}

} // namespace srokoved::cli
