#pragma once
// The main window's fixed texts, the same on every edge: title, captions,
// the developer's address and the link to it.

#include "regional_settings.h"

#include <string>
#include <string_view>

namespace srokoved::desk {

inline constexpr std::string_view kTitleText = "Сроковед";
inline constexpr std::string_view kStartDateCaption = "Начальная дата";
inline constexpr std::string_view kEndDateCaption = "Конечная дата";
inline constexpr std::string_view kCoefficientCaption = "Коэффициент";
inline constexpr std::string_view kCalculateButtonText = "=";

// The address without a scheme stands in the caption; the link carries it
// with one.
inline constexpr std::string_view kWebAddress = "srokoved.example.org";
inline constexpr std::string_view kWebUrl = "https://srokoved.example.org";

// "Сроковед. 1.0": the caption of every message box.
std::string applicationTitle();
// The title, two blanks, the address.
std::string windowCaption();
// "перейти на сайт разработчика - " and the URL.
std::string linkText();

// The coefficient's default "1,0", written with the user's separator so that
// it converts in every locale.
std::string coefficientResetText(const RegionalSettings& settings);

} // namespace srokoved::desk
