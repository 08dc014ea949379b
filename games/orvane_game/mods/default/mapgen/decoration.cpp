/*
 * Adds plants and nyancats to a freshly generated chunk. For the plants, scatter() proposes
 * columns as x and z, and the try_ methods look at the ground there and plant only where it suits.
 * Nyancats ignore the surface and are drawn from the chunk's volume with a Random of their own,
 * seeded from the chunk's seed. Node ids are looked up once in the constructor and shared by the
 * const methods.
 */
#include "default/mapgen/decoration.h"

#include <algorithm>

#include "default/mapgen/cells.h"
#include "default/mapgen/scatter.h"
#include "default/nodes/shapes.h"
#include "default/placing.h"

namespace orvane::default_ {
namespace {

// The density passes zero at a noise of about 0.44 and reaches 25 at a noise of 1.
constexpr Scatter papyrus_scatter{
    .noise = {.seed_offset = 354, .octaves = 3, .persistence = 0.7, .scale = 100},
    .density = [](double noise) { return 45 * noise - 20; },
    .division = 8,
};

// Much sparser than papyrus: zero at a noise of 0.5 and 3 at a noise of 1.
constexpr Scatter cactus_scatter{
    .noise = {.seed_offset = 230, .octaves = 3, .persistence = 0.6, .scale = 100},
    .density = [](double noise) { return 6 * noise - 3; },
};

constexpr Scatter grass_scatter{
    .noise = {.seed_offset = 329, .octaves = 3, .persistence = 0.6, .scale = 100},
    .density = meadow_density,
};

constexpr int bank_height = 1;  // level with the sea

constexpr int highest_nyancat = -32;
// A band of 80 by 80 by 80 nodes gets 512000 / 4096 = 125 tries.
constexpr int nodes_per_nyancat_try = 16 * 16 * 16;
constexpr std::uint64_t nyancat_seed_offset = 9324342;

}  // namespace

Decoration::Decoration(Host& host)
    : host_(host),
      map_(host.map()),
      water_source_(host.registry().node_set({"default:water_source"})),
      dirt_with_grass_(host.registry().content_id("default:dirt_with_grass")),
      desert_sand_(host.registry().content_id("default:desert_sand")),
      papyrus_(host.registry().content_id("default:papyrus")),
      cactus_(host.registry().content_id("default:cactus")),
      dry_shrub_(host.registry().content_id("default:dry_shrub")),
      nyancat_(host.registry().content_id("default:nyancat")),
      rainbow_(host.registry().content_id("default:nyancat_rainbow")) {
    for (int size = 1; size <= grass_sizes; ++size) {
        grasses_.push_back(host.registry().content_id(str("default:grass_", size)));
    }
}

void Decoration::decorate(const Area& chunk, std::uint64_t seed) const {
    scatter(map_, chunk, seed, papyrus_scatter, std::bind_front(&Decoration::try_papyrus, this));
    scatter(map_, chunk, seed, cactus_scatter, std::bind_front(&Decoration::try_cactus, this));
    scatter(map_, chunk, seed, grass_scatter, std::bind_front(&Decoration::try_grass, this));
    generate_nyancats(seed, chunk);
}

// Only the one height is tested, so papyrus needs grassy dirt exactly there, with water at most
// one node away.
void Decoration::try_papyrus(int x, int z, Random& random) const {
    const NodePos bank{x, bank_height, z};
    if (map_.content(bank) == dirt_with_grass_ && map_.has_node_near(bank, 1, water_source_)) {
        make_papyrus(bank.above(), random.range(2, 4));
    }
}

void Decoration::try_cactus(int x, int z, Random& random) const {
    const auto ground = find_ground(map_, x, z);
    if (ground && map_.content(*ground) == desert_sand_) make_cactus(ground->above(), random.range(3, 4));
}

// The node under the spot chooses the plant: a dry shrub on desert sand, a random size of grass on
// grassy dirt, and nothing on other ground.
void Decoration::try_grass(int x, int z, Random& random) const {
    const auto spot = find_planting_spot(host_, x, z);
    if (!spot) return;
    const ContentId soil = map_.content(spot->below());
    if (soil == desert_sand_) map_.set_node(*spot, {dry_shrub_});
    if (soil == dirt_with_grass_) map_.set_node(*spot, {random.pick(grasses_)});
}

// Nodes already set stay when the column is cut short, and a blocked first node means no plant at
// all.
void Decoration::make_column(NodePos pos, int size, ContentId plant) const {
    for (int y = 0; y < size && is_buildable_to(host_, pos.above(y)); ++y) map_.set_node(pos.above(y), {plant});
}

void Decoration::generate_nyancats(std::uint64_t seed, const Area& chunk) const {
    Area band = chunk;
    band.min.y = std::max(chunk.min.y, -world_limit);
    band.max.y = std::min(chunk.max.y, highest_nyancat);
    Random random(seed + nyancat_seed_offset);
    for (auto tries = band.volume() / nodes_per_nyancat_try; tries > 0; --tries) {
        // Few tries pass: one value in the range 0 to 1000 does.
        if (random.range(0, 1000) != 0) continue;
        const NodePos head = draw_cell(band, random);
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open, and the order of draws decides what a seed builds.
        const int facedir = random.range(0, 3);
        make_nyancat(head, facedir, random.range(3, 15));
    }
}

void Decoration::make_nyancat(NodePos pos, int facedir, int length) const {
    // The facing also indexes facing_directions, so it is brought into 0 to 3 first; 7 becomes 0.
    const auto facing = static_cast<std::uint8_t>(facedir >= 0 && facedir <= 3 ? facedir : 0);
    map_.set_node(pos, {nyancat_, facing});
    const NodePos tail = facing_directions[facing];
    // Steps start at 1 to keep the head, so a length of 3 sets four nodes in all. The tail may run
    // past the chunk's edge.
    for (int step = 1; step <= length; ++step) map_.set_node(pos + tail * step, {rainbow_, facing});
}

}  // namespace orvane::default_
