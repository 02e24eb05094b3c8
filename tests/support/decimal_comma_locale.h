#pragma once
// A locale with a decimal comma for the test process: the system's
// ru_RU.UTF-8, or one built from the locale sources (the locales package)
// into a temporary folder that LOCPATH then names. False when neither works.

#include <clocale>
#include <cstdlib>
#include <string>

inline bool useDecimalCommaLocale(const std::string& temporaryFolder)
{
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr)
        return true;
    const std::string folder = temporaryFolder + "/locales";
    const std::string command =
        "mkdir -p '" + folder + "' && localedef -i ru_RU -f UTF-8 '" + folder + "/ru_RU.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
}
