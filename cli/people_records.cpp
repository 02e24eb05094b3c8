#include "people_records.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace srokoved::cli {

namespace {

template <typename Packed>
Packed packed(const CivilDate& date)
{
    return {static_cast<std::int16_t>(date.year), static_cast<std::int8_t>(date.month),
            static_cast<std::int8_t>(date.day)};
}

template <typename Packed>
CivilDate unpacked(const Packed& date)
{
    return {date.year, date.month, date.day};
}

} // namespace

std::uint32_t PeopleRecords::hashOf(std::string_view person)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(person));
}

std::string_view PeopleRecords::nameFrom(std::size_t at) const
{
    std::uint32_t size = 0;
    std::memcpy(&size, names_.data() + at, sizeof size);
    return {names_.data() + at + sizeof size, size};
}

void PeopleRecords::prefetch(std::string_view person) const
{
    __builtin_prefetch(&slots_[hashOf(person) & (slots_.size() - 1)]);
}

std::uint32_t PeopleRecords::indexOf(std::string_view person)
{
    if (lastPerson_ != kNone && name(lastPerson_) == person)
        return lastPerson_;
    const std::uint32_t hash = hashOf(person);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].person != kNone) {
        if (slots_[at].hash == hash && nameFrom(slots_[at].nameAt) == person)
            return lastPerson_ = slots_[at].person;
        at = (at + 1) & mask;
    }
    lastPerson_ = static_cast<std::uint32_t>(nameAt_.size());
    const std::size_t nameAt = names_.size();
    const auto size = static_cast<std::uint32_t>(person.size());  // a line is far below 4 GiB
    const char* sizeBytes = reinterpret_cast<const char*>(&size);
    names_.insert(names_.end(), sizeBytes, sizeBytes + sizeof size);
    names_.insert(names_.end(), person.begin(), person.end());
    nameAt_.push_back(nameAt);
    slots_[at] = {hash, lastPerson_, nameAt};
    if (nameAt_.size() * 2 > slots_.size())
        growIndex();
    return lastPerson_;
}

void PeopleRecords::growIndex()
{
    Table<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.person == kNone)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].person != kNone)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

const PeopleRecords::Entry& PeopleRecords::entry(std::uint32_t index) const
{
    return blocks_[index >> kBlockBits][index & ((1U << kBlockBits) - 1)];
}

void PeopleRecords::add(std::string_view person, const ServicePeriod& period, std::size_t line)
{
    const std::uint32_t owner = indexOf(person);
    if ((entries_ >> kBlockBits) == blocks_.size())
        blocks_.emplace_back().reserve(std::size_t{1} << kBlockBits);
    ++entries_;
    const auto kept = static_cast<std::uint32_t>(std::min<std::size_t>(line, std::numeric_limits<std::uint32_t>::max()));
    blocks_.back().push_back({packed<PackedDate>(period.start), packed<PackedDate>(period.end), period.coefficient,
                              kept, owner});
}

void PeopleRecords::mention(std::string_view person)
{
    indexOf(person);
}

void PeopleRecords::periodsOf(std::size_t person, std::vector<ServicePeriod>& periods,
                              std::vector<std::size_t>& lines) const
{
    periods.clear();
    lines.clear();
    for (std::uint32_t at = firstOf_[person]; at != firstOf_[person + 1]; ++at) {
        const Entry& kept = entry(byPerson_[at]);
        periods.push_back({unpacked(kept.start), unpacked(kept.end), kept.coefficient});
        lines.push_back(kept.line);
    }
}

void PeopleRecords::groupByPerson()
{
    firstOf_.assign(nameAt_.size() + 1, 0);
    for (std::uint32_t index = 0; index < entries_; ++index)
        ++firstOf_[entry(index).person + 1];
    for (std::size_t person = 0; person < nameAt_.size(); ++person)
        firstOf_[person + 1] += firstOf_[person];
    Table<std::uint32_t> next(firstOf_.begin(), firstOf_.end() - 1);
    byPerson_.resize(entries_);
    for (std::uint32_t index = 0; index < entries_; ++index)
        byPerson_[next[entry(index).person]++] = index;
}

} // namespace srokoved::cli
