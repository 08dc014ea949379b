// Reading maps whose keys are names.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::engine {

// What a map holds under a name, or null.
auto* find_in(auto& by_name, std::string_view name) {
    const auto found = by_name.find(name);
    return found == by_name.end() ? nullptr : &found->second;
}

// Without the empty name, which is the hand's.
std::vector<std::string> sorted_names(const auto& by_name) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : by_name) {
        if (!name.empty()) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace orvane::engine
