#include "barn/models.h"

#include <span>

namespace orvane::barn {
namespace {

// The models are drawn on a grid of 160 units to the node: x and z from 0 to 160, y from 0 down to -160.
// Each box runs from its top front left corner to the opposite one.
constexpr Box floor{0, -150, 160, 160, -160, 0};

constexpr Box big_frame[] = {
    floor,
    // The front posts.
    {0, 0, 160, 20, -150, 140},
    {47, 0, 160, 66, -150, 140},
    {94, 0, 160, 113, -150, 140},
    {140, 0, 160, 160, -150, 140},
    // The back posts.
    {0, 0, 20, 20, -150, 0},
    {47, 0, 20, 66, -150, 0},
    {94, 0, 20, 113, -150, 0},
    {140, 0, 20, 160, -150, 0},
    // The right and the left posts.
    {140, 0, 66, 160, -160, 47},
    {140, 0, 113, 160, -150, 94},
    {0, 0, 66, 20, -150, 47},
    {0, 0, 113, 20, -150, 94},
    // Two plates on each side.
    {10, -50, 150, 150, -70, 140},
    {10, -130, 150, 150, -150, 140},
    {10, -50, 20, 150, -70, 10},
    {10, -130, 20, 150, -150, 10},
    {10, -50, 150, 20, -70, 10},
    {10, -130, 150, 20, -150, 10},
    {140, -50, 150, 150, -70, 10},
    {140, -130, 150, 150, -150, 10},
};
constexpr Box big_hay{20, -30, 140, 140, -130, 20};

constexpr Box small_frame[] = {
    floor,
    // The walls.
    {0, -120, 160, 160, -150, 150},
    {0, -120, 10, 160, -150, 0},
    {0, -120, 160, 10, -150, 0},
    {150, -120, 160, 160, -150, 0},
};
constexpr Box small_hay{10, -125, 150, 150, -150, 10};

// With the lower corner first, as the engine expects.
Box in_nodes(const Box& box) {
    return Box{box.x1 - 80, box.y2 + 80, box.z2 - 80, box.x2 - 80, box.y1 + 80, box.z1 - 80} * (1.0 / 160);
}

NodeDef model(std::string name, std::vector<Tile> tiles, std::span<const Box> frame, std::optional<Box> hay = {}) {
    NodeDef node{.name = std::move(name), .drawtype = DrawType::nodebox, .tiles = std::move(tiles)};
    for (const Box& box : frame) node.node_box.boxes.push_back(in_nodes(box));
    if (hay) node.node_box.boxes.push_back(in_nodes(*hay));
    return node;
}

}  // namespace

void register_models(Registry& registry) {
    const Tile bottom = "barn_3d_bottom.png";
    registry.register_node(
        model("barn:box_empty", {bottom, "barn_3d_empty_top.png", "barn_3d_empty_side.png"}, big_frame));
    registry.register_node(
        model("barn:box_filled", {"barn_3d_filled_top.png", bottom, "barn_3d_filled_side.png"}, big_frame, big_hay));
    registry.register_node(model("barn:box_small_empty", {bottom}, small_frame));
    registry.register_node(model("barn:box_small_filled", {"barn_3d_small_top.png", bottom}, small_frame, small_hay));
}

}  // namespace orvane::barn
