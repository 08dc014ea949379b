// Values as JSON on one line.
#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"

namespace orvane::engine {

// JSON holds only well-formed Unicode, and a Value any bytes.
enum class StrayBytes {
    // A byte B travels as the private character U+F700 + B. Where a text has such a character itself, each of its bytes
    // travels that way.
    keep,
    // For other programs: each is written as U+FFFD, and every character stands for itself.
    replace,
};

inline constexpr char32_t stray_byte_base = 0xf700;

constexpr bool stands_for_stray_byte(char32_t code) {
    return code >= stray_byte_base + 0x80 && code <= stray_byte_base + 0xff;
}

// What is absent or not finite is written as null.
std::string to_json(const Value&, StrayBytes = StrayBytes::keep);

// Absent for text that is not JSON or is nested too deeply. Of two fields with one key the later counts.
Value from_json(std::string_view text, StrayBytes = StrayBytes::keep);

}  // namespace orvane::engine
