// runCli on Windows: CreateProcessW with the standard handles on temporary
// files and an environment block of exactly the given variables.
//
// The program takes its regional settings from the system there, not from
// the locale variables the tests name. So for each run the user's settings
// are set to what those variables would give on Linux, as a user would set
// them, and put back afterwards; a named mutex keeps tests that run at the
// same time from changing them under each other.

#include "cli_process.h"
#include "windows_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <windows.h>

namespace {

using srokoved::toWide;

// The value of a NAME=value variable; empty when unset or empty.
std::string variable(const std::vector<std::string>& environment, std::string_view name)
{
    for (const std::string& entry : environment)
        if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=')
            return entry.substr(name.size() + 1);
    return {};
}

// The locale the C library would pick for a category.
std::string posixLocale(const std::vector<std::string>& environment, std::string_view category)
{
    for (const std::string_view name : {std::string_view("LC_ALL"), category, std::string_view("LANG")})
        if (std::string value = variable(environment, name); !value.empty())
            return value;
    return "C";
}

// "ru_RU.UTF-8@euro" -> L"ru-RU"; empty for the C and POSIX locales.
std::wstring windowsLocaleName(const std::string& posixName)
{
    std::string name = posixName.substr(0, posixName.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    std::replace(name.begin(), name.end(), '_', '-');
    return toWide(name);
}

struct RegionalItem {
    LCTYPE type;
    const wchar_t* cLocaleValue;  // what the C locale reads as on Linux
};
constexpr RegionalItem kShortDate{LOCALE_SSHORTDATE, L"d MMM yyyy"};
constexpr RegionalItem kDateSeparator{LOCALE_SDATE, L"."};
constexpr RegionalItem kDecimalSeparator{LOCALE_SDECIMAL, L"."};

std::wstring userSetting(LCTYPE type)
{
    wchar_t value[LOCALE_NAME_MAX_LENGTH * 2];
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, static_cast<int>(std::size(value)));
    return length > 0 ? std::wstring(value) : std::wstring();
}

std::wstring localeDefault(const std::wstring& localeName, const RegionalItem& item)
{
    if (localeName.empty())
        return item.cLocaleValue;
    wchar_t value[LOCALE_NAME_MAX_LENGTH * 2];
    const int length = GetLocaleInfoEx(localeName.c_str(), item.type | LOCALE_NOUSEROVERRIDE, value,
                                       static_cast<int>(std::size(value)));
    return length > 0 ? std::wstring(value) : std::wstring(item.cLocaleValue);
}

// The user's date and number settings as the environment's locale variables
// say, for as long as the object lives; held under a mutex.
class RegionalSettingsFromEnvironment {
public:
    explicit RegionalSettingsFromEnvironment(const std::vector<std::string>& environment)
        : mutex_(CreateMutexW(nullptr, FALSE, L"srokoved-cli-tests-regional-settings"))
    {
        WaitForSingleObject(mutex_, INFINITE);
        const std::wstring time = windowsLocaleName(posixLocale(environment, "LC_TIME"));
        const std::wstring numeric = windowsLocaleName(posixLocale(environment, "LC_NUMERIC"));
        set(kShortDate, localeDefault(time, kShortDate));
        set(kDateSeparator, localeDefault(time, kDateSeparator));
        set(kDecimalSeparator, localeDefault(numeric, kDecimalSeparator));
    }
    RegionalSettingsFromEnvironment(const RegionalSettingsFromEnvironment&) = delete;
    RegionalSettingsFromEnvironment& operator=(const RegionalSettingsFromEnvironment&) = delete;
    ~RegionalSettingsFromEnvironment()
    {
        for (const auto& [type, value] : saved_)
            SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value.c_str());
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }

private:
    void set(const RegionalItem& item, const std::wstring& value)
    {
        saved_.emplace_back(item.type, userSetting(item.type));
        if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, item.type, value.c_str()))
            throw std::runtime_error("SetLocaleInfo failed");
    }

    HANDLE mutex_;
    std::vector<std::pair<LCTYPE, std::wstring>> saved_;
};

// Temporary files rather than pipes: no deadlock whatever the sizes are.
class TempFile {
public:
    explicit TempFile(const std::string& content)
    {
        wchar_t directory[MAX_PATH + 1];
        wchar_t name[MAX_PATH + 1];
        if (GetTempPathW(MAX_PATH + 1, directory) == 0 || GetTempFileNameW(directory, L"srk", 0, name) == 0)
            throw std::runtime_error("GetTempFileName failed");
        path_ = name;
        std::ofstream(path_, std::ios::binary) << content;
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ = CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("CreateFile failed");
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        CloseHandle(handle_);
        DeleteFileW(path_.c_str());
    }

    HANDLE handle() const { return handle_; }
    std::string content() const
    {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// One argument as the C runtime splits the command line back: in quotes,
// with a backslash before each quote and doubled backslashes before those.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

std::wstring commandLine(const std::vector<std::string>& arguments)
{
    std::wstring line = quoted(toWide(SROKOVED_CLI_PATH));
    for (const std::string& argument : arguments)
        line += L" " + quoted(toWide(argument));
    return line;
}

// Each variable ends in a NUL and the block in one more.
std::wstring environmentBlock(const std::vector<std::string>& environment)
{
    std::wstring block;
    for (const std::string& variable : environment)
        block += toWide(variable) + L'\0';
    return block + L'\0' + L'\0';
}

} // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::string>& environment)
{
    const RegionalSettingsFromEnvironment settings(environment);
    TempFile in(input);
    TempFile out("");
    TempFile err("");

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.handle();
    startup.hStdOutput = out.handle();
    startup.hStdError = err.handle();
    std::wstring line = commandLine(arguments);
    std::wstring block = environmentBlock(environment);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT, block.data(),
                        nullptr, &startup, &process))
        throw std::runtime_error("CreateProcess failed");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    CliRun run;
    run.out = out.content();
    run.err = err.content();
    run.status = static_cast<int>(exitCode);
    return run;
}
