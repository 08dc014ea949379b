/*
 * Digs vaults into the rock beside caves, chunk by chunk as the map is generated. on_generated
 * picks one level and one layout for a chunk, collects the entrances on that level and hands some
 * of them, drawn at random, to generate_vault, which turns the layout's characters into columns of
 * nodes, chests and mobs. The random choices come from the chunk's seed, but the record of earlier
 * vaults is shared by all chunks, so the result also depends on the order in which they are
 * generated.
 */
#include "animal_dm/vault.h"

#include <algorithm>
#include <memory>

#include "zelk/core/activation.h"

namespace orvane::animal_dm::vault {
namespace {

constexpr int highest_chunk_top = -10;
constexpr double vault_spacing = 200;
constexpr int scan_spacing = 4;
// A chunk of 80 by 80 nodes gets 6400 / 200 = 32 tries, provided it has that many entrances.
constexpr int columns_per_try = 200;
constexpr double noon = 0.5;
constexpr NoiseParams moss_noise{.seed_offset = 123, .octaves = 2, .persistence = 0.8, .scale = 2.0};

// Added to a chunk's seed, so that each choice has a generator of its own.
constexpr std::uint64_t level_seed = 932, entrance_seed = 9452, layout_seed = 9322;

// From a layout's lower left cell to its door.
NodePos door_offset(Layout layout) {
    const auto row = std::ranges::find_if(layout, [](auto cells) { return cells.find(door_code) != cells.npos; });
    check(row != layout.end(), "a vault needs a door");
    // Rows are listed from +z downward, so z is counted from the end. In winding_rooms the door is
    // in column 6 of row 8 out of 10: x = 6, z = 10 - 8 - 1 = 1.
    return {static_cast<int>(row->find(door_code)), 0, static_cast<int>(layout.end() - row) - 1};
}

void fill_chest(const Inventory& chest, Random random) {
    for (const Loot& loot : loot_table) {
        // A failed draw skips the companion too. Draws follow the table's order, so a new line in
        // the middle changes what the later ones give for the same seed.
        if (!random.one_in(loot.one_in)) continue;
        for (const auto& [name, max_count] : {loot.item, loot.companion}) {
            if (!name.empty()) chest.add_item("main", {name, max_count > 1 ? random.range(1, max_count) : 1});
        }
    }
}

}  // namespace

void initialize(zelk::Runtime& zelk_rtd) {
    // The handler owns the generator through the shared pointer, so the known vault positions last
    // from chunk to chunk.
    zelk_rtd.host.events().on_generated(
        std::bind_front(&Generator::on_generated, std::make_shared<Generator>(zelk_rtd)));
}

Generator::Generator(zelk::Runtime& zelk_rtd) : zelk_rtd_(zelk_rtd) {}

void Generator::on_generated(const Area& chunk, std::uint64_t seed) {
    if (chunk.max.y > highest_chunk_top) return;
    const int level = Random(seed + level_seed).range(chunk.min.y, chunk.max.y);
    const std::vector<Entrance> entrances = find_entrances(chunk, level);
    const Layout layout = Random(seed + layout_seed).pick(vault_defs);

    Random random(seed + entrance_seed);
    // Without entrances this is 0, which keeps pick away from an empty list.
    const int tries = std::min<int>(chunk.size().x * chunk.size().z / columns_per_try, entrances.size());
    for (int made = 0; made < tries; ++made) {
        // Layouts are never turned, so a try at an entrance that leads towards -z is lost.
        const Entrance& entrance = random.pick(entrances);
        if (entrance.dir_z == 1) generate_vault(layout, entrance.pos, seed);
    }
}

bool Generator::node_is_solid(NodePos pos) const {
    const NodeDef* def = zelk_rtd_.registry.node_def(map_.content(pos));
    return def && def->walkable;
}

bool Generator::is_usable(Entrance entrance) const {
    // Written for dir_z = 1 and mirrored for -1: an entrance at z = 40 that leads towards -z is
    // probed at z = 39, 32 and 38, and its light is taken at z = 41.
    constexpr NodePos rock_behind[] = {{0, 2, 1}, {0, 2, 8}, {-3, 1, 2}, {3, 1, 2}};
    const auto inward = [&](NodePos offset) {
        return entrance.pos + NodePos{offset.x, offset.y, offset.z * entrance.dir_z};
    };
    // Light is judged at noon, whatever the hour is now, and an unknown value counts as sunlight,
    // so the entrance is refused.
    return std::ranges::all_of(rock_behind, [&](NodePos offset) { return node_is_solid(inward(offset)); }) &&
           map_.light(inward({0, 0, -1}), noon).value_or(sunlight) < sunlight;
}

std::vector<Generator::Entrance> Generator::find_entrances(const Area& chunk, int y) const {
    std::vector<Entrance> entrances;
    for (int x = chunk.min.x + scan_spacing; x <= chunk.max.x - scan_spacing; x += scan_spacing) {
        bool in_rock = node_is_solid({x, y, chunk.min.z + 1});
        for (int z = chunk.min.z + 2; z < chunk.max.z; ++z) {
            // An entrance is the solid node of a pair: rock that starts at z = 20 gives z = 20 and
            // 1, rock that ends before z = 30 gives z = 29 and -1.
            if (node_is_solid({x, y, z}) == in_rock) continue;
            in_rock = !in_rock;
            const Entrance wall = in_rock ? Entrance{{x, y, z}, 1} : Entrance{{x, y, z - 1}, -1};
            if (is_usable(wall)) entrances.push_back(wall);
        }
    }
    return entrances;
}

void Generator::generate_vault(Layout layout, NodePos entrance, std::uint64_t seed) {
    if (!spawnpositions_.checkdistance(entrance, vault_spacing)) return;
    spawnpositions_.add(entrance);

    const NodePos corner = entrance - door_offset(layout);
    for (int dx = 0; dx < std::ssize(layout.front()); ++dx) {
        for (int dz = 0; dz < std::ssize(layout); ++dz) {
            // The last row has the lowest z, hence rbegin. The seed moves on with each cell, so
            // two chests in one vault are drawn separately.
            make_vault_part(corner + NodePos{dx, 0, dz}, layout.rbegin()[dz][dx], seed++);
        }
    }
}

void Generator::make_vault_part(NodePos cell, char code, std::uint64_t seed) {
    const auto part = std::ranges::find(parts, code, &Part::code);
    if (part == parts.end()) return;

    for (int depth = 0; depth < std::ssize(part->column); ++depth) {
        // Short columns are padded with untouched, the enum's zero value. For 'l' with top 3, the
        // lava at depth 5 lands at height 3 - 5 = -2.
        const Material material = part->column[depth];
        const NodePos pos = cell.above(part->top - depth);
        const ContentId old_node = map_.content(pos);
        if (material == Material::untouched || old_node == ContentId::air || old_node == ContentId::ignore) continue;

        map_.set_node(pos, {node_for(material, pos)});
        if (material == Material::chest) fill_chest(zelk_rtd_.host.node_inventory(pos), Random(seed));
    }
    if (part->dungeon_master) place_dungeon_master(cell.above());
}

ContentId Generator::node_for(Material material, NodePos pos) const {
    switch (material) {
        // The noise depends on the position, not on a draw, so moss forms patches that run on
        // across cells.
        case Material::cobble: return map_.noise_3d(moss_noise, pos.center()) >= 0 ? mossycobble_ : cobble_;
        case Material::torch: return torch_;
        case Material::chest: return chest_;
        case Material::books: return bookshelf_;
        case Material::lava: return lava_;
        default: return ContentId::air;
    }
}

void Generator::place_dungeon_master(NodePos pos) {
    // Beyond the loaded map his room has not been dug out, and he would wake up inside the rock.
    if (map_.content(pos) == ContentId::ignore) return;
    if (auto* mob = zelk_rtd_.objects.add_entity(pos.center(), "animal_dm:dm").entity<zelk::Mob>()) {
        zelk::record_placement(*mob, {.player_spawned = false, .spawner = "vault"});
    }
}

}  // namespace orvane::animal_dm::vault
