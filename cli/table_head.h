#pragma once
// The first records of a table, kept as text of their own: the columns of a
// table without a header are found from them before any row is written,
// while the rows themselves are still read one by one as they come.

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

// The records a table's columns are judged on: enough to see what a column
// holds, few enough that a pipe still streams.
inline constexpr std::size_t kRecordsLookedAhead = 50;

// An empty or blank line, or a comment: no row, passed through as it is.
bool passesThrough(std::string_view line);

// `text` from its first line that is no pass-through line.
std::string_view fromFirstRecord(std::string_view text);

class TableHead {
public:
    TableHead() = default;
    // The whole records at the front of `text` (`atEnd` when it is all the
    // input), up to `most`; pass-through lines are left out.
    TableHead(std::string_view text, bool atEnd, char delimiter, std::size_t most = kRecordsLookedAhead);
    TableHead(const TableHead&) = delete;
    TableHead& operator=(const TableHead&) = delete;

    void add(std::span<const std::string_view> cells);
    std::span<const std::vector<std::string_view>> rows() const { return rows_; }

private:
    std::deque<std::string> cells_;  // a deque keeps the views of earlier cells valid
    std::vector<std::vector<std::string_view>> rows_;
};

} // namespace srokoved::cli
