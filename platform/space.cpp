#include "platform/space.h"

#include "platform/text.h"

namespace orvane {

void append(std::string& text, Vec3 pos) {
    text += str("(", pos.x, ",", pos.y, ",", pos.z, ")");
}

void append(std::string& text, NodePos pos) {
    append(text, pos.center());
}

int dir_to_facedir(Vec3 direction) {
    if (std::abs(direction.x) > std::abs(direction.z)) return direction.x < 0 ? 3 : 1;
    return direction.z < 0 ? 2 : 0;
}

}  // namespace orvane
