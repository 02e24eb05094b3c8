#pragma once
// The periods of each person of a table, gathered row by row, each with the
// line it came from; people in the order they first appear.

#include "huge_page_allocator.h"
#include "service_period.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace srokoved::cli {

// A person's name and its hash, worked out once per row.
struct PersonKey {
    std::string_view name;
    std::uint32_t hash = 0;
};

class PeopleRecords {
public:
    // The key of a person named by a row. It also asks for the person's
    // slot of the name index to be brought into the cache, so that the
    // look-up of add() or mention() a little later does not wait for
    // memory: rows of a table name people in no useful order.
    PersonKey key(std::string_view person) const;
    void add(const PersonKey& person, const ServicePeriod& period, std::size_t line);
    // A person named by a row that could not be counted: listed all the same.
    void mention(const PersonKey& person);

    // Puts the periods in order of person, once all are added. The people
    // and their periods below are there from then on.
    void groupByPerson();
    std::size_t size() const { return nameAt_.size(); }
    std::string_view name(std::size_t person) const { return nameFrom(nameAt_[person]); }
    // The person's periods and their lines, in the order they were added;
    // after groupByPerson().
    void periodsOf(std::size_t person, std::vector<ServicePeriod>& periods, std::vector<std::size_t>& lines) const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // Periods are kept as they arrive, in blocks that never move, so adding
    // one writes nowhere but at the end and a million rows cost no copying;
    // once all are in, one counting pass puts their numbers in order of
    // person, so that a person's periods are read without a chain of
    // dependent loads across the whole table.
    // Dates packed to four bytes (years 1..9999): a million periods are
    // then 24 MB to fault in rather than 40.
    struct PackedDate {
        std::int16_t year;
        std::int8_t month;
        std::int8_t day;
    };
    struct Entry {
        PackedDate start;
        PackedDate end;
        double coefficient;
        std::uint32_t line;  // saturates beyond 2^32 - 1: far past any sheet
        std::uint32_t person;
    };
    // A slot of the name index: the name's hash, its number and where its
    // text is, so that a look-up reads the slot and the name and nothing
    // else, and compares names only when the hashes agree.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t person = kNone;
        std::size_t nameAt = 0;
    };
    // 2^18 entries of 24 bytes: three huge pages exactly.
    static constexpr std::size_t kBlockBits = 18;
    template <typename T>
    using Table = std::vector<T, HugePageAllocator<T>>;

    // Rows are looked up a few rows after they are added: by then the
    // slots asked for have come from memory, and the misses of several
    // rows overlap instead of each row waiting for its own. Rows are
    // taken in order, so people keep the order they first appear in.
    struct Pending {
        std::string name;  // the row's text is gone by the time it is looked up
        std::uint32_t hash = 0;
        bool counted = false;  // a period to keep, not a mention
        ServicePeriod period;
        std::size_t line = 0;
    };
    static constexpr std::size_t kRowsAhead = 8;

    void queue(const PersonKey& person, const ServicePeriod* period, std::size_t line);
    void take(const Pending& row);
    std::uint32_t indexOf(const PersonKey& person);
    static std::uint32_t hashOf(std::string_view person);
    std::string_view nameFrom(std::size_t at) const;
    void growIndex();
    const Entry& entry(std::uint32_t index) const;

    // An open-addressing index (linear probing, a power of two in size, at
    // most half full): a million look-ups among 100 000 names touch far
    // fewer cache lines than a table of nodes.
    Table<Slot> slots_ = Table<Slot>(1024);
    // Every name once, each after its length, in one block of text.
    Table<char> names_;
    Table<std::size_t> nameAt_;  // per person, in order of first appearance
    std::uint32_t lastPerson_ = kNone;  // rows of one person usually follow each other
    std::vector<Table<Entry>> blocks_;  // each reserved whole, so never moved
    std::uint32_t entries_ = 0;
    Table<std::uint32_t> firstOf_;  // per person, then the end: where its periods start in byPerson_
    Table<std::uint32_t> byPerson_; // entry numbers, grouped by person
    std::array<Pending, kRowsAhead> pending_;
    std::size_t pendingFirst_ = 0;
    std::size_t pendingCount_ = 0;
};

} // namespace srokoved::cli
