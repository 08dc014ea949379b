// Text for a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::server {

// One line that cannot steer a terminal: control characters and bytes that are not UTF-8 are shown as escapes.
std::string printable(std::string_view text);

// Printable, in double quotes, and shortened if it is long. Errors quote what was typed with it, since an exception's
// text would end at a NUL byte.
std::string quote(std::string_view text);

// Rows of printable cells in aligned columns, each row ending in a line break.
using Table = std::vector<std::vector<std::string>>;
std::string lay_out(const Table&, std::string_view indent = {});

// Each line of a text behind `prefix`.
std::string prefix_lines(std::string_view prefix, std::string_view text);

}  // namespace orvane::server
