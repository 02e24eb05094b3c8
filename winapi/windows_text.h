#pragma once
// Conversions between our UTF-8 and the UTF-16 of the Windows API
// (Windows builds only).

#include <string>
#include <string_view>

namespace srokoved {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

} // namespace srokoved
