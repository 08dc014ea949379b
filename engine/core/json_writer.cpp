/*
 * Appends a Value to one string in a single pass. write_value calls itself for what records and
 * lists hold, and sends keys and texts to write_text. That copies runs of plain ASCII whole and
 * hands each other character to write_unusual. With StrayBytes::keep, from_json gets back the very
 * bytes of a text.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace orvane::engine {
namespace {

void write_number(std::string& json, double number) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) {
        json += "null";
        return;
    }
    std::array<char, 32> digits;
    char *const first = digits.data(), *const last = first + digits.size();
    // Whole numbers go out as integers, since the shortest form of 100000.0 would be 1e+05. The
    // limit is tested first because converting a double beyond the range of the integer is
    // undefined.
    const bool is_whole = std::abs(number) < 1e15 && static_cast<double>(static_cast<std::int64_t>(number)) == number;
    const auto written =
        is_whole ? std::to_chars(first, last, static_cast<std::int64_t>(number)) : std::to_chars(first, last, number);
    // Without a given precision, to_chars writes the fewest digits that read back as the same
    // double.
    json.append(first, written.ptr);
}

// Writes the first character, or the first byte if that begins none, and returns the bytes used.
std::size_t write_unusual(std::string& json, std::string_view text, StrayBytes strays) {
    const auto character = first_character(text);
    if (!character && strays == StrayBytes::replace) {
        json += "\uFFFD";
        return 1;
    }
    if (!character || (strays == StrayBytes::keep && stands_for_stray_byte(character->code))) {
        append_unicode_escape(json, stray_byte_base + static_cast<unsigned char>(text.front()));
        return 1;
    }
    switch (character->code) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\t': json += "\\t"; break;
        default:
            // JSON forbids these raw inside a string.
            if (character->code < ' ') {
                append_unicode_escape(json, character->code);
            } else {
                json += text.substr(0, character->size);
            }
    }
    return character->size;
}

void write_text(std::string& json, std::string_view text, StrayBytes strays) {
    constexpr auto is_plain = [](unsigned char byte) {
        return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
    };
    json += '"';
    while (!text.empty()) {
        // The run may be empty, as when two unusual characters follow each other.
        const auto plain = static_cast<std::size_t>(std::ranges::find_if_not(text, is_plain) - text.begin());
        json.append(text.data(), plain);
        text.remove_prefix(plain);
        // The run may have ended the text, and write_unusual needs at least one byte.
        if (!text.empty()) text.remove_prefix(write_unusual(json, text, strays));
    }
    json += '"';
}

void write_value(std::string& json, const Value& value, StrayBytes strays) {
    if (const Value::Record* fields = value.record()) {
        json += '{';
        for (const auto& [key, field] : *fields) {
            // The address tells the first field from the others; comparing keys would go wrong
            // where one repeats.
            if (&key != &fields->front().first) json += ',';
            write_text(json, key, strays);
            json += ':';
            write_value(json, field, strays);
        }
        json += '}';
    } else if (const Value::List* elements = value.list()) {
        json += '[';
        for (const Value& element : *elements) {
            if (&element != &elements->front()) json += ',';
            write_value(json, element, strays);
        }
        json += ']';
    } else if (const auto number = value.number()) {
        write_number(json, *number);
    } else if (const auto text = value.text()) {
        write_text(json, *text, strays);
    } else if (const auto flag = value.boolean()) {
        json += *flag ? "true" : "false";
    } else {
        json += "null";
    }
}

}  // namespace

std::string to_json(const Value& value, StrayBytes strays) {
    // Saves the string from growing in many small steps; a longer result still fits, at the price
    // of a new allocation.
    constexpr std::size_t typical_size = 400;
    std::string json;
    json.reserve(typical_size);
    write_value(json, value, strays);
    return json;
}

}  // namespace orvane::engine
