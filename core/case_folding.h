#pragma once
// Comparing words people type in either case: Latin and Russian letters
// folded to lower case in UTF-8; every other byte is kept as it is.

#include <string>
#include <string_view>

namespace srokoved {

std::string lowerCaseRussian(std::string_view text);

} // namespace srokoved
