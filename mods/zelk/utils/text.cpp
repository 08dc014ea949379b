/*
 * Formats positions, names and texts for people to read, and parses the event text of a form's
 * list.
 */
#include "zelk/utils/text.h"

#include <cmath>

namespace orvane::zelk {

std::string printpos(std::optional<Vec3> pos) {
    if (!pos) return "nil";
    const auto rounded = [](double c) { return std::round(c * 100) / 100; };
    return str(Vec3{rounded(pos->x), rounded(pos->y), rounded(pos->z)});
}

std::string zelk_fixed_size_string(std::string_view text, std::size_t width) {
    std::string fitted;
    std::size_t characters = 0;
    for (const char byte : text) {
        const bool continues_character = (byte & 0xc0) == 0x80;
        // The width counts UTF-8 characters, not bytes. Stopping only at the first byte of a
        // further character keeps the last one whole, and `characters` never exceeds `width`, so
        // the filling below cannot wrap.
        if (!continues_character && characters == width) break;
        characters += !continues_character;
        fitted += byte;
    }
    return fitted.append(width - characters, ' ');
}

std::string identity(Object object) {
    return str("#", object.serial());
}

std::string dump(std::optional<std::string_view> text) {
    return text ? str("\"", *text, "\"") : "nil";
}

std::optional<std::size_t> TextlistEvent::entry_of(std::size_t length) const {
    // The index comes from a form, so it is checked against the list: of 3 entries, index 3 gives
    // 2, while 0 and 4 give nothing.
    if (!index || *index < 1 || static_cast<std::size_t>(*index) > length) return std::nullopt;
    return *index - 1;
}

TextlistEvent explode_textlist_event(std::string_view text) {
    const auto parts = split(text, ':', EmptyPieces::keep);  // "DCL::3" has two separators, and means nothing
    const auto index = parts.size() == 2 ? parse_int(parts[1]) : std::nullopt;
    if (!index) return {};
    return {std::string(trim(parts[0])), index};
}

}  // namespace orvane::zelk
