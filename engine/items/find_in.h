#pragma once

#include <string_view>

namespace orvane::engine {

// What a map holds under a name, or null.
auto* find_in(auto& by_name, std::string_view name) {
    const auto found = by_name.find(name);
    return found == by_name.end() ? nullptr : &found->second;
}

}  // namespace orvane::engine
