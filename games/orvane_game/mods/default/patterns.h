// The patterns of shaped recipes.
#pragma once

#include <string>
#include <vector>

namespace orvane::default_ {

using Rows = std::vector<std::vector<std::string>>;

inline Rows filled(int columns, int rows, const std::string& item) {
    return Rows(rows, std::vector(columns, item));
}

}  // namespace orvane::default_
