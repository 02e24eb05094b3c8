#include "people_records.h"

namespace srokoved::cli {

std::uint32_t PeopleRecords::indexOf(std::string_view person)
{
    auto found = index_.find(person);
    if (found == index_.end()) {
        found = index_.emplace(std::string(person), static_cast<std::uint32_t>(names_.size())).first;
        names_.emplace_back(person);
    }
    return found->second;
}

void PeopleRecords::add(std::string_view person, const ServicePeriod& period, std::size_t line)
{
    entries_.push_back({period, line, indexOf(person)});
}

void PeopleRecords::mention(std::string_view person)
{
    indexOf(person);
}

// A counting sort by person: stable, and linear in the rows.
void PeopleRecords::group()
{
    starts_.assign(names_.size() + 1, 0);
    for (const Entry& entry : entries_)
        ++starts_[entry.person + 1];
    for (std::size_t i = 1; i < starts_.size(); ++i)
        starts_[i] += starts_[i - 1];

    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    periods_.resize(entries_.size());
    lines_.resize(entries_.size());
    for (const Entry& entry : entries_) {
        const std::size_t at = next[entry.person]++;
        periods_[at] = entry.period;
        lines_[at] = entry.line;
    }
    entries_ = {};
    index_ = {};
}

std::span<const ServicePeriod> PeopleRecords::periods(std::size_t person) const
{
    return std::span(periods_).subspan(starts_[person], starts_[person + 1] - starts_[person]);
}

std::span<const std::size_t> PeopleRecords::lines(std::size_t person) const
{
    return std::span(lines_).subspan(starts_[person], starts_[person + 1] - starts_[person]);
}

} // namespace srokoved::cli
