#pragma once
// How long a list of overlaps gets, for one person on the command line and
// for one row in the window: periods that all share days make pairs by the
// million, and a list that long tells nobody anything.

#include <cstddef>
#include <cstdint>
#include <string>

namespace srokoved::messages {

inline constexpr std::size_t kOverlapsListed = 5;

// «и ещё 3 пересечения»: for those left out of the list.
std::string moreOverlaps(std::uint64_t count);

} // namespace srokoved::messages
