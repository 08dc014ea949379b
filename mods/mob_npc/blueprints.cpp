/*
 * Holds the houses as lists of boxes, with the mob that lives in each. The building spawner
 * resolves the materials and places the boxes in list order, so a list first clears the space with
 * air, then sets floor, walls and roof, and cuts doors and windows into them last. Materials and
 * names are views of string literals, which last as long as the program.
 */
#include "mob_npc/blueprints.h"

#include <numbers>

namespace orvane::mob_npc {
namespace {

// Where a torch is mounted.
constexpr std::uint8_t on_ceiling = 0, on_left_wall = 3, on_back_wall = 4, on_front_wall = 5;

// clang-format off
Blueprint blueprint_normalhouse() {
    // The air box reaches one node beyond the floor on each side, x from -1 to 9 and z from -1 to
    // 11, which is the area the spawner checks for this size. The roof rises in three shrinking
    // layers at heights 5, 6 and 7. The lava must come after the floor, as it replaces the stone
    // at (1, 0, 8); the cobble around it leaves (1, 1, 8) open as the hearth. The trader at (3, 1,
    // 5) stands in the corner formed by the two counters.
    return {
        .size = {.x = 8, .z = 10},
        .walls = {
            // material             from         to
            {"air",                 {-1, 1, -1}, {9, 9, 11}},
            {"default:stone",       { 0, 0,  0}, {8, 0, 10}},  // floor
            {"default:brick",       { 0, 1,  0}, {8, 4,  0}},  // walls
            {"default:brick",       { 0, 1, 10}, {8, 4, 10}},
            {"default:brick",       { 8, 1,  0}, {8, 4, 10}},
            {"default:brick",       { 0, 1,  0}, {0, 4, 10}},
            {"default:clay",        {-1, 5, -1}, {9, 5, 11}},  // roof
            {"default:clay",        { 1, 6,  1}, {7, 6,  9}},
            {"default:clay",        { 3, 7,  3}, {5, 7,  7}},
            {"doors:door_wood_t_1", { 2, 2,  0}, {2, 2,  0}},
            {"doors:door_wood_b_1", { 2, 1,  0}, {2, 1,  0}},
            {"default:glass",       { 4, 1,  0}, {7, 3,  0}},  // windows
            {"default:glass",       { 0, 2,  2}, {0, 3,  3}},
            {"default:glass",       { 8, 2,  4}, {8, 3,  5}},
            {"default:torch",       { 1, 3,  7}, {1, 3,  7}, on_left_wall},
            {"default:torch",       { 3, 3,  9}, {3, 3,  9}, on_back_wall},
            {"default:torch",       { 5, 3,  9}, {5, 3,  9}, on_back_wall},
            {"default:torch",       { 3, 4,  3}, {3, 4,  3}, on_ceiling},
            {"default:torch",       { 5, 4,  3}, {5, 4,  3}, on_ceiling},
            {"default:wood",        { 1, 1,  4}, {3, 1,  4}},  // counter
            {"default:wood",        { 4, 1,  4}, {4, 1,  8}},
            {"default:bookshelf",   { 7, 1,  7}, {7, 3,  9}},
            {"default:cobble",      { 1, 1,  7}, {1, 2,  7}},  // fireplace
            {"default:cobble",      { 1, 1,  9}, {1, 2,  9}},
            {"default:cobble",      { 1, 2,  8}, {1, 4,  8}},
            {"default:cobble",      { 0, 1,  7}, {0, 2,  9}},
            {"default:lava_source", { 1, 0,  8}, {1, 0,  8}},
        },
        .entities = {{.offset = {3, 1, 5}, .name = "mob_npc:npc_trader", .yaw = -1.14}},
    };
}

Blueprint blueprint_hut() {
    // The roof falls towards the back, from height 4 to 3, so the back wall is only 2 high. The
    // side walls are set 3 high and lose their top nodes at z = 3 and z = 4 to the roof rows that
    // follow. The trader's z of 1.5 puts him midway along the counter, which takes up z = 1 and z
    // = 2.
    return {
        .size = {.x = 5, .z = 4},
        .walls = {
            // material             from         to
            {"air",                 {-1, 1, -1}, {6, 6,  6}},
            {"default:cobble",      { 0, 0,  0}, {5, 0,  4}},  // floor
            {"default:cobble",      { 0, 0, -1}, {2, 0, -1}},  // doorstep
            {"default:tree",        { 0, 1,  0}, {5, 3,  0}},  // walls
            {"default:tree",        { 0, 1,  4}, {5, 2,  4}},
            {"default:tree",        { 5, 1,  0}, {5, 3,  4}},
            {"default:tree",        { 0, 1,  0}, {0, 3,  4}},
            {"stairs:slab_wood",    { 0, 4, -1}, {5, 4,  2}},  // roof
            {"default:wood",        { 0, 3,  3}, {5, 3,  3}},
            {"stairs:slab_wood",    { 0, 3,  4}, {5, 3,  4}},
            {"doors:door_wood_t_1", { 1, 2,  0}, {1, 2,  0}},
            {"doors:door_wood_b_1", { 1, 1,  0}, {1, 1,  0}},
            {"default:glass",       { 3, 2,  0}, {4, 2,  0}},  // window
            {"default:wood",        { 3, 1,  1}, {3, 1,  2}},  // counter
            {"default:torch",       { 2, 2,  1}, {2, 2,  1}, on_front_wall},
        },
        .entities = {{.offset = {4, 1, 1.5}, .name = "mob_npc:npc_trader", .yaw = -std::numbers::pi}},
    };
}
// clang-format on

}  // namespace

std::vector<Blueprint> mob_npc_houses() {
    // Add new houses at the end: the normal house is number 1 and the hut number 2, and an
    // insertion would shift them.
    return {blueprint_normalhouse(), blueprint_hut()};
}

}  // namespace orvane::mob_npc
