/*
 * Words the count of overlaps left out of a shortened list, with the noun form for that count
 * chosen by countWithNoun.
 */
#include "overlap_list.h"

#include "period_words.h"

namespace srokoved::messages {

std::string moreOverlaps(std::uint64_t count)
{
    return "и ещё " + countWithNoun(static_cast<long long>(count), {"пересечение", "пересечения", "пересечений"});
}

} // namespace srokoved::messages
