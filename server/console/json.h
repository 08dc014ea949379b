#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace orvane::server {

// On one line, and always valid: bytes that are not UTF-8 become U+FFFD. Whole numbers have no fraction.
std::string to_json(const Value&);

// The text of a JSON string, which is given with its quotes.
std::optional<std::string> parse_json_string(std::string_view quoted);

}  // namespace orvane::server
