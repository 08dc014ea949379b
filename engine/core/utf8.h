#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::engine {

struct Utf8Character {
    char32_t code;
    std::size_t size;  // in bytes
};

// The character that a text begins with, if that is well-formed. The text is not empty.
std::optional<Utf8Character> first_character(std::string_view text);

bool is_utf8(std::string_view text);

// Whether a character breaks a line or steers a terminal. A tab does neither.
bool is_control(char32_t code);

// Appends the character's bytes, for a code point that UTF-8 can give.
void append_utf8(std::string& text, char32_t code);

// Appends "\uXXXX" for a code below 0x10000.
void append_unicode_escape(std::string& text, char32_t code);

}  // namespace orvane::engine
