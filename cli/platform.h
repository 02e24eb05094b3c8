#pragma once
// What the command line needs of the operating system beyond the standard
// library: its arguments as UTF-8, raw reads and writes on file descriptors,
// standard streams that pass bytes through unchanged, files opened for
// reading, and the local date. CMake builds one
// implementation: platform_posix.cpp or platform_windows.cpp.

#include "tdatetime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace srokoved::cli {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The arguments after the program's name, as the user typed them, in UTF-8.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Makes the standard streams carry bytes as they are (no line-end
// translation) and a console show UTF-8 text. Call once, first thing.
void prepareStandardStreams();

// One read or write system call: the number of bytes moved, 0 at the end of
// the input, -1 with errno set on failure.
std::ptrdiff_t readSome(int fd, char* buffer, std::size_t size);
std::ptrdiff_t writeSome(int fd, const char* data, std::size_t size);

// A file opened for reading as bytes: its descriptor, or -1 with errno set.
int openForReading(const std::string& path);
// A file created, or emptied, for writing bytes: its descriptor, or -1 with errno set.
int openForWriting(const std::string& path);
void closeFile(int fd);

// Where a regular file's descriptor stands, or -1 for a pipe, terminal or
// anything else that cannot be read again; seekFile goes back there.
std::int64_t regularFileOffset(int fd);
bool seekFile(int fd, std::int64_t offset);

// Whether the descriptor is a terminal (a console on Windows).
bool isTerminal(int fd);

CivilDate localToday();

// Memory of `bytes` (a multiple of `pageSize`) aligned to `pageSize`, backed
// by huge pages where the system offers them; nullptr when there is none.
// Given back with freeHugePages.
void* allocateHugePages(std::size_t bytes, std::size_t pageSize);
void freeHugePages(void* memory);

} // namespace srokoved::cli
