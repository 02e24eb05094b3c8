#pragma once
// The periods of each person of a table, gathered row by row and then
// grouped person by person in the order people first appear, each period
// with the line it came from.

#include "service_period.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace srokoved::cli {

class PeopleRecords {
public:
    void add(std::string_view person, const ServicePeriod& period, std::size_t line);
    // A person named by a row that could not be counted: listed all the same.
    void mention(std::string_view person);

    // Puts each person's periods together, in the order they were added;
    // call once, after the last add().
    void group();

    std::size_t size() const { return names_.size(); }
    const std::string& name(std::size_t person) const { return names_[person]; }
    std::span<const ServicePeriod> periods(std::size_t person) const;
    std::span<const std::size_t> lines(std::size_t person) const;

private:
    struct Entry {
        ServicePeriod period;
        std::size_t line;
        std::uint32_t person;
    };
    std::uint32_t indexOf(std::string_view person);
    // Looked up by the view of a row's cell, without a string made for it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> index_;
    std::vector<std::string> names_;
    std::vector<Entry> entries_;
    // After group(): every period and line, person by person, and where
    // each person's run begins (one more entry than people).
    std::vector<ServicePeriod> periods_;
    std::vector<std::size_t> lines_;
    std::vector<std::size_t> starts_;
};

} // namespace srokoved::cli
