/*
 * Gathers each person's periods in two phases. In the first, key() hashes a name and prefetches
 * its index slot, and add() or mention() puts the row into a ring of kRowsAhead pending rows. Once
 * the ring is full, each new row first takes the oldest one. Taking a row finds or appends the
 * name in a linear-probing index and, for a counted row, appends an Entry to the last block. In
 * the second phase, groupByPerson() drains the ring and counting-sorts entry numbers by person.
 * periodsOf() may only be called after that.
 */
#include "people_records.h"

#include <algorithm>
#include <cstring>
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

// Eight bytes at a time, each word mixed in by a multiplication, the whole
// finished so that the low bits, which pick the slot, depend on every byte:
// names of one table differ mostly in their last characters.
std::uint32_t PeopleRecords::hashOf(std::string_view person)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    // The tail is zero-padded, so seeding with the length keeps "a" and "a\0" from sharing a hash.
    std::uint64_t hash = person.size() * kMultiplier;
    std::size_t at = 0;
    for (; person.size() - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, person.data() + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (at < person.size()) {
        std::uint64_t word = 0;
        // Only the 1..7 remaining bytes are copied; the rest of the word stays zero.
        std::memcpy(&word, person.data() + at, person.size() - at);
        hash = (hash ^ word) * kMultiplier;
    }
    // Folds the high bits down, because the slot is picked by masking the low bits.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    return static_cast<std::uint32_t>(hash);
}

std::string_view PeopleRecords::nameFrom(std::size_t at) const
{
    std::uint32_t size = 0;
    std::memcpy(&size, names_.data() + at, sizeof size);
    return {names_.data() + at + sizeof size, size};
}

PersonKey PeopleRecords::key(std::string_view person) const
{
    const PersonKey key{person, hashOf(person)};
    // The slot is masked from a power-of-two size. If the index grows before the queued look-up,
    // only the prefetch is wasted.
    __builtin_prefetch(&slots_[key.hash & (slots_.size() - 1)]);
    return key;
}

std::uint32_t PeopleRecords::indexOf(const PersonKey& key)
{
    const std::string_view person = key.name;
    // Consecutive rows of one person skip hashing and probing.
    if (lastPerson_ != kNone && name(lastPerson_) == person)
        return lastPerson_;
    const std::uint32_t hash = key.hash;
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    // The index is at most half full, so probing always reaches an empty slot.
    while (slots_[at].person != kNone) {
        if (slots_[at].hash == hash && nameFrom(slots_[at].nameAt) == person)
            return lastPerson_ = slots_[at].person;
        at = (at + 1) & mask;
    }
    // A new person's number is the count of people so far. Its text is stored as a 4-byte length
    // followed by the bytes.
    lastPerson_ = static_cast<std::uint32_t>(nameAt_.size());
    const std::size_t nameAt = names_.size();
    const auto size = static_cast<std::uint32_t>(person.size());  // a line is far below 4 GiB
    const char* sizeBytes = reinterpret_cast<const char*>(&size);
    names_.insert(names_.end(), sizeBytes, sizeBytes + sizeof size);
    names_.insert(names_.end(), person.begin(), person.end());
    nameAt_.push_back(nameAt);
    slots_[at] = {hash, lastPerson_, nameAt};
    // With 1024 slots, adding the 513th name doubles the index to 2048.
    if (nameAt_.size() * 2 > slots_.size())
        growIndex();
    return lastPerson_;
}

void PeopleRecords::growIndex()
{
    // The new, empty table is swapped in, and the old slots are reinserted under the wider mask.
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
    // The high bits pick the block and the low 18 bits pick the place within it.
    return blocks_[index >> kBlockBits][index & ((1U << kBlockBits) - 1)];
}

void PeopleRecords::add(const PersonKey& person, const ServicePeriod& period, std::size_t line)
{
    queue(person, &period, line);
}

void PeopleRecords::mention(const PersonKey& person)
{
    queue(person, nullptr, 0);
}

void PeopleRecords::queue(const PersonKey& person, const ServicePeriod* period, std::size_t line)
{
    // The ring is full, so the oldest row is taken first. This keeps rows taken in the order they
    // were added.
    if (pendingCount_ == kRowsAhead) {
        take(pending_[pendingFirst_]);
        pendingFirst_ = (pendingFirst_ + 1) % kRowsAhead;
        --pendingCount_;
    }
    Pending& row = pending_[(pendingFirst_ + pendingCount_++) % kRowsAhead];
    row.name.assign(person.name);
    row.hash = person.hash;
    row.counted = period != nullptr;
    if (period != nullptr)
        row.period = *period;
    row.line = line;
}

void PeopleRecords::take(const Pending& row)
{
    const std::uint32_t owner = indexOf({row.name, row.hash});
    if (!row.counted)
        return;
    // A block starts whenever entries_ reaches a multiple of 2^18. It is reserved whole, so
    // push_back never moves earlier entries.
    if ((entries_ >> kBlockBits) == blocks_.size())
        blocks_.emplace_back().reserve(std::size_t{1} << kBlockBits);
    ++entries_;
    const auto kept =
        static_cast<std::uint32_t>(std::min<std::size_t>(row.line, std::numeric_limits<std::uint32_t>::max()));
    blocks_.back().push_back({packed<PackedDate>(row.period.start), packed<PackedDate>(row.period.end),
                              row.period.coefficient, kept, owner});
}

void PeopleRecords::periodsOf(std::size_t person, std::vector<ServicePeriod>& periods,
                              std::vector<std::size_t>& lines) const
{
    periods.clear();
    lines.clear();
    // A person's entries lie in byPerson_ between firstOf_[person] and firstOf_[person + 1].
    for (std::uint32_t at = firstOf_[person]; at != firstOf_[person + 1]; ++at) {
        const Entry& kept = entry(byPerson_[at]);
        periods.push_back({unpacked(kept.start), unpacked(kept.end), kept.coefficient});
        lines.push_back(kept.line);
    }
}

void PeopleRecords::groupByPerson()
{
    // Takes the rows still waiting in the ring, in order.
    for (; pendingCount_ > 0; --pendingCount_, pendingFirst_ = (pendingFirst_ + 1) % kRowsAhead)
        take(pending_[pendingFirst_]);
    firstOf_.assign(nameAt_.size() + 1, 0);
    // Counts each person's entries one slot to the right. A prefix sum then turns the counts into
    // start positions.
    for (std::uint32_t index = 0; index < entries_; ++index)
        ++firstOf_[entry(index).person + 1];
    for (std::size_t person = 0; person < nameAt_.size(); ++person)
        firstOf_[person + 1] += firstOf_[person];
    // Places entries stably, so each person keeps the order of adding. For owners [1,0,1],
    // firstOf_ becomes [0,1,3], next starts as [0,1], and byPerson_ becomes [1,0,2].
    Table<std::uint32_t> next(firstOf_.begin(), firstOf_.end() - 1);
    byPerson_.resize(entries_);
    for (std::uint32_t index = 0; index < entries_; ++index)
        byPerson_[next[entry(index).person]++] = index;
}

} // namespace srokoved::cli
