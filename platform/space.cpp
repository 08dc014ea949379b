/*
 * Turns positions into text and back, and directions into facings.
 */
#include "platform/space.h"

#include "platform/text.h"

namespace orvane {

void append(std::string& text, Vec3 pos) {
    text += str("(", pos.x, ",", pos.y, ",", pos.z, ")");
}

void append(std::string& text, NodePos pos) {
    append(text, pos.center());
}

std::optional<Vec3> parse_position(std::string_view text) {
    // Empty pieces are kept, so "1,,2,3" makes four and is refused.
    const std::vector<std::string_view> pieces = split(text, ',', EmptyPieces::keep);
    if (pieces.size() != 3) return std::nullopt;
    const auto x = parse_number(pieces[0]), y = parse_number(pieces[1]), z = parse_number(pieces[2]);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
}

int dir_to_facedir(Vec3 direction) {
    // A tie goes to z: (1, 0, 1) gives 0, as does the zero vector.
    if (std::abs(direction.x) > std::abs(direction.z)) return direction.x < 0 ? 3 : 1;
    return direction.z < 0 ? 2 : 0;
}

}  // namespace orvane
