#pragma once

#include "engine/core/json.h"

namespace orvane::server {

// On one line, and always valid: bytes that are not UTF-8 become U+FFFD.
inline std::string to_json(const Value& value) {
    return engine::to_json(value, engine::StrayBytes::replace);
}

}  // namespace orvane::server
