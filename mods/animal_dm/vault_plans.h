// What vaults look like and what their chests hold.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace orvane::animal_dm::vault {

enum class Material { untouched, air, cobble, torch, chest, books, lava };

// What one cell of a layout stands for. Heights count from the level of the entrance.
struct Part {
    char code;
    int top;
    std::array<Material, 6> column;  // from `top` downward
    bool dungeon_master = false;
};

inline constexpr char door_code = 'd';

// A cell with any other code is left as it is.
inline constexpr auto parts = [] {
    using enum Material;
    // clang-format off
    return std::to_array<Part>({
        {.code = 'w', .top = 2, .column =         {cobble,    cobble, cobble, cobble}},          // low wall
        {.code = 'W', .top = 3, .column = {cobble, cobble,    cobble, cobble, cobble, cobble}},  // high wall
        {.code = 'c', .top = 2, .column =         {cobble,    air,    air,    cobble}},          // low room
        {.code = 'd', .top = 2, .column =         {cobble,    air,    air,    cobble}},          // door
        {.code = 'T', .top = 2, .column =         {cobble,    torch,  air,    cobble}},          // torch
        {.code = 't', .top = 2, .column =         {cobble,    air,    chest,  cobble}},          // treasure
        {.code = 'f', .top = 2, .column =         {air,       air,    air,    cobble}},          // floor, open above
        {.code = 'l', .top = 3, .column = {cobble, air,       air,    air,    air,    lava}},    // lava pit
        {.code = 'C', .top = 3, .column = {cobble, air,       air,    air,    cobble}},          // high room
        {.code = 'm', .top = 3, .column = {cobble, air,       air,    air,    cobble}, .dungeon_master = true},
        {.code = 'S', .top = 3, .column = {cobble, air,       books,  books,  cobble}},          // shelves
        {.code = 'A', .top = 2, .column =         {untouched, air,    air,    air,    cobble}},  // approach
    });
    // clang-format on
}();

// A vault seen from above, with +z up and +x to the right. Its rows are equally long, and one cell is the door.
using Layout = std::span<const std::string_view>;

// clang-format off
inline constexpr std::string_view winding_rooms[] = {
    "wwwwwwwwww",
    "wcccccCCcw",
    "wcCcccCCmw",
    "wCCCwwCCcw",
    "wCCCwwCCcw",
    "wTCcwwCwww",
    "wctcwwCwnn",
    "wwwwwwCwnn",
    "nnnnnwdwnn",
    "nnnnnnAnnn",
};

inline constexpr std::string_view small_rooms[] = {
    "wwwwwwww",
    "wcccmCcw",
    "wCccCCcw",
    "wCwwCCcw",
    "wCtwCCcw",
    "wCtwCwdw",
    "wTwwCwAn",
    "wcCCCwnn",
    "nnnwwwnn",
};

inline constexpr std::string_view lava_hall[] = {
    "WWWWWWWWWWWWWWWW",
    "WllllllttllllllW",
    "WllllllffllllllW",
    "WllllllffllllllW",
    "WmlllllfflllllmW",
    "WclllllfflllllcW",
    "WclllllfflllllcW",
    "WclllllfflllllcW",
    "WmlllllfflllllmW",
    "WllllllffllllllW",
    "WllllllffllllllW",
    "WllllllffllllllW",
    "WWWWWWWWdWWWWWWW",
    "nnnnnnnnAnnnnnnn",
};

inline constexpr std::string_view lava_maze[] = {
    "WWWWWWWWWWWWWWWW",
    "WfffflltlllllllW",
    "WflllllflllllllW",
    "WfllfllllllllllW",
    "WfllllllflffllmW",
    "WfllllflllllflcW",
    "WfflllllllllflcW",
    "WcflllllllllflcW",
    "WmflllllllllflmW",
    "WlfllllfflfffllW",
    "WltllllffllllllW",
    "WllllllffllllllW",
    "WWWWWWWWdWWWWWWW",
    "nnnnnnnnAnnnnnnn",
};

inline constexpr std::string_view library[] = {
    "nnnnnnnnnnnnwwwwnnnn",
    "nnnnnnnnwwwwwccwwwwn",
    "nnnnnnnwwccccccccwwn",
    "nnnnnnwwccccccccccWW",
    "nnnnnnwtcCCmccCCmccW",
    "nnnnnnwtcCCcccCCcccW",
    "nnnnnnwwcccccccccccW",
    "nnnnnnnwwcccCCCCCCCW",
    "nnnnnnnnwwcclllllllW",
    "nnnnnnnnWWlllllllllW",
    "wwwwWWWWWllllllllllW",
    "wwccCSSCCllllllllllW",
    "wcccCCCClllllllllllW",
    "wccCCCCCllllmClllllW",
    "wccCCCCCllllCtlllllW",
    "wccCCllllllllllllllW",
    "wcCClllllllllllllllW",
    "wWCCllllllllllllllWW",
    "nWdWWWWWWWWWWWWWWWWn",
    "nnAnnnnnnnnnnnnnnnnn",
};
// clang-format on

inline constexpr Layout vault_defs[] = {winding_rooms, small_rooms, lava_hall, lava_maze, library};

struct LootItem {
    std::string_view name;
    int max_count = 1;
};

// Each line has its own chance of being in a chest.
struct Loot {
    int one_in;
    LootItem item;
    LootItem companion = {};
};

inline constexpr Loot loot_table[] = {
    {.one_in = 4, .item = {"default:apple", 5}},
    {.one_in = 3, .item = {"bucket:bucket_empty"}},
    {.one_in = 4, .item = {"bucket:bucket_lava"}},
    {.one_in = 20, .item = {"bucket:bucket_water"}},
    {.one_in = 34, .item = {"default:nyancat"}, .companion = {"default:nyancat_rainbow", 6}},
    {.one_in = 2, .item = {"default:gravel", 10}},
    {.one_in = 3, .item = {"default:bookshelf", 2}},
    {.one_in = 8, .item = {"default:cactus", 2}},
    {.one_in = 4, .item = {"default:rail", 10}},
    {.one_in = 5, .item = {"default:ladder", 9}},
    {.one_in = 3, .item = {"default:sign_wall"}},
    {.one_in = 6, .item = {"default:steelblock", 6}},
};

}  // namespace orvane::animal_dm::vault
