/*
 * Decodes and encodes UTF-8 one character at a time. first_character decides what is well-formed;
 * its callers remove the size it returns and go on, and choose for themselves what becomes of a
 * byte that begins no character.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace orvane::engine {

std::optional<Utf8Character> first_character(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return Utf8Character{lead, 1};
    // The leading one bits give the length: 0xe2 is 11100010, so 3. A continuation byte has one
    // and is turned away.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || size > text.size()) return std::nullopt;

    char32_t code = lead & 0x7f >> size;
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        // For e2 82 ac the code goes 0x2, 0x82, 0x20ac.
        code = code << 6 | (byte & 0x3f);
    }
    constexpr std::array<char32_t, 5> lowest_of_size{0, 0, 0x80, 0x800, 0x10000};
    const bool is_surrogate = code >= 0xd800 && code <= 0xdfff;
    // Refuses longer forms than needed: c0 80 would give 0, but two bytes start at 0x80.
    if (code < lowest_of_size[size] || code > 0x10ffff || is_surrogate) return std::nullopt;
    return Utf8Character{code, size};
}

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        const auto character = first_character(text);
        if (!character) return false;
        text.remove_prefix(character->size);
    }
    return true;
}

bool is_control(char32_t code) {
    constexpr char32_t line_separator = 0x2028, paragraph_separator = 0x2029;
    return (code < ' ' && code != '\t') || (code >= 0x7f && code <= 0x9f) || code == line_separator ||
           code == paragraph_separator;
}

void append_utf8(std::string& text, char32_t code) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        text += byte(code);
    } else if (code < 0x800) {
        // 0xe9 becomes c3 a9.
        text += {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
        text += {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
    } else {
        text += {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
                 byte(0x80 | (code & 0x3F))};
    }
}

void append_unicode_escape(std::string& text, char32_t code) {
    text += "\\u";
    // Writes exactly four digits, so the code must not exceed 0xffff.
    for (int shift = 12; shift >= 0; shift -= 4) text += "0123456789abcdef"[code >> shift & 0xf];
}

}  // namespace orvane::engine
