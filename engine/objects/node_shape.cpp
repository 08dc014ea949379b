#include "engine/objects/node_shape.h"

#include <array>

namespace orvane::engine {
namespace {

constexpr int facings = 24;

// On the ceiling, on the floor, and on the wall at -x.
constexpr std::array<Box, 3> mounted_plates{{{-0.5, 0.4375, -0.5, 0.5, 0.5, 0.5},
                                             {-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5},
                                             {-0.5, -0.5, -0.5, -0.4375, 0.5, 0.5}}};

// A facing turns the node's back from +z towards +x, then tilts its top to +y, +z, -z, +x, -x or -y.
Vec3 turn(Vec3 p, int facing) {
    for (int quarter = 0; quarter < facing % 4; ++quarter) p = {p.z, p.y, -p.x};
    switch (facing / 4) {
        case 1: return {p.x, -p.z, p.y};
        case 2: return {p.x, p.z, -p.y};
        case 3: return {p.y, -p.x, p.z};
        case 4: return {-p.y, p.x, p.z};
        case 5: return {-p.x, -p.y, p.z};
        default: return p;
    }
}

Bounds turn(const Box& box, int facing) {
    const Bounds upright = Bounds::of(box);
    constexpr Bounds cube = Bounds::cube(0.5);
    return Bounds::between(cube.clamp(turn(upright.min, facing)), cube.clamp(turn(upright.max, facing)));
}

Bounds mounted_box(const std::vector<Box>& boxes, std::size_t side) {
    constexpr std::array facing_by_side{0, 0, 2, 0, 1, 3};
    if (side >= facing_by_side.size()) side = mounted_on_floor;
    const std::size_t which = std::min(side, mounted_plates.size() - 1);
    return turn(which < boxes.size() ? boxes[which] : mounted_plates[which], facing_by_side[side]);
}

}  // namespace

void append_node_boxes(const NodeDef& def, std::uint8_t param2, std::vector<Bounds>& boxes) {
    const NodeBox& shape = def.node_box;
    if (shape.type == NodeBox::Type::wallmounted) {
        boxes.push_back(mounted_box(shape.boxes, param2));
    } else if (shape.boxes.empty()) {
        boxes.push_back(Bounds::of(full_node_box));
    } else {
        const int facing = def.paramtype2 == ParamType2::facedir ? param2 % facings : 0;
        for (const Box& box : shape.boxes) boxes.push_back(turn(box, facing));
    }
}

}  // namespace orvane::engine
