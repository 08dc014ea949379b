#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Numbers by group name: {{"cracky", 3}, {"stone", 1}}. A group that is not listed reads 0.
template <typename Number>
class Ratings {
public:
    struct Entry {
        std::string name;
        Number value;
    };

    Ratings() = default;
    Ratings(std::initializer_list<Entry> entries) : entries_(entries) {}

    Number operator[](std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (entry.name == name) return entry.value;
        }
        return 0;
    }

    // A copy with one group added or changed.
    [[nodiscard]] Ratings with(std::string_view name, Number value) const {
        Ratings changed = *this;
        std::erase_if(changed.entries_, [name](const Entry& entry) { return entry.name == name; });
        changed.entries_.push_back({std::string(name), value});
        return changed;
    }

    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

using Groups = Ratings<int>;           // of nodes and items; as armour, the percentage of damage taken
using DamageGroups = Ratings<double>;  // hit points

}  // namespace orvane
