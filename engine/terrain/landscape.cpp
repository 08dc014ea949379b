/*
 * Works out the ground height, biome, tree density and cave roof of the columns in and around a
 * chunk. ground_map samples climate_at and height_at at the lattice's columns, interpolates the
 * resulting Site, and lets column_of settle each single column. climate_at sums noise fields and
 * then pulls them towards the landmarks, which the constructor places from the seed. Nothing
 * changes after construction, so a seed and a position give the same column whichever chunk asks.
 */
#include "engine/terrain/landscape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/terrain/lattice.h"

namespace orvane::engine {
namespace {

using Climate = Landscape::Climate;

// The offsets lie far from the small ones that games choose.
constexpr NoiseParams inland_noise{.seed_offset = 1'000'001, .octaves = 5, .persistence = 0.5, .scale = 700};
constexpr NoiseParams rugged_noise{.seed_offset = 1'000'002, .octaves = 2, .scale = 330};
constexpr NoiseParams heat_noise{.seed_offset = 1'000'003, .octaves = 4, .persistence = 0.45, .scale = 800};
constexpr NoiseParams wooded_noise{.seed_offset = 1'000'004, .octaves = 3, .scale = 220};
constexpr NoiseParams sandy_noise{.seed_offset = 1'000'005, .octaves = 2, .scale = 170};
constexpr NoiseParams hill_noise{.seed_offset = 1'000'006, .octaves = 4, .persistence = 0.45, .scale = 110};
constexpr NoiseParams swell_noise{.seed_offset = 1'000'007, .octaves = 2, .persistence = 0.4, .scale = 70};
constexpr NoiseParams warp_x_noise{.seed_offset = 1'000'008, .octaves = 3, .scale = 130};
constexpr NoiseParams warp_z_noise{.seed_offset = 1'000'009, .octaves = 3, .scale = 130};

constexpr double land_bias = 0.2;  // makes two thirds of the world dry
constexpr double desert_heat = 0.42, jungle_heat = 0.2;
constexpr int shallows_floor = -10;

// What is interpolated between the lattice's columns.
struct Site {
    // Each field must appear in the operators below, as interpolation rebuilds a Site from them
    // alone.
    double height = 0, rugged = 0, heat = 0, wooded = 0, sandy = 0;

    Site operator+(const Site& o) const {
        return {height + o.height, rugged + o.rugged, heat + o.heat, wooded + o.wooded, sandy + o.sandy};
    }
    Site operator*(double f) const { return {height * f, rugged * f, heat * f, wooded * f, sandy * f}; }
    Site operator-(const Site& o) const { return *this + o * -1; }
};

// From 0 at `from` to 1 at `to`, level at both ends.
double ramp(double value, double from, double to) {
    // It also falls when `from` is the larger, as climate_at uses it: from 230 to 40, a distance
    // of 135 gives t = 0.5 and a result of 0.5. The two bounds must differ.
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The profile of a coast: sea floor, slope, shelf, shore, plain.
double base_height(double inland) {
    struct Point {
        double inland, height;
    };
    // The points must stay sorted by `inland` for the binary search.
    static constexpr std::array<Point, 7> profile{
        {{-0.5, -27}, {-0.32, -24}, {-0.16, -6}, {0, 1}, {0.12, 4}, {0.5, 8}, {1.2, 15}}};

    if (inland <= profile.front().inland) return profile.front().height;
    const auto next = std::ranges::lower_bound(profile, inland, {}, &Point::inland);
    if (next == profile.end()) return profile.back().height;
    // There is a point before `next`, because values up to the first point have returned above. An
    // inland of 0.06 falls halfway between heights 1 and 4 and gives 2.5.
    const Point& previous = next[-1];
    return blend(previous.height, next->height, (inland - previous.inland) / (next->inland - previous.inland));
}

double height_at(std::uint64_t seed, const Climate& climate, int x, int z) {
    // Hills grow in two stages, up to 20 at a rugged of 0.3 and up to 46 from 0.8 on.
    const double hill_size = 20 * ramp(climate.rugged, -0.15, 0.3) + 26 * ramp(climate.rugged, 0.35, 0.8);
    const double hill = std::max(0.0, 0.5 + noise_2d(seed, hill_noise, x, z));
    const double swell = 1.6 * noise_2d(seed, swell_noise, x, z);
    // The last ramp keeps hills out of the sea and lets them rise gradually behind the shore. With
    // inland at 0.5, rugged at 0.3 and hill noise at 0.5, the height is 8 + 20 plus the swell.
    const double height = base_height(climate.inland) + swell + hill * hill_size * ramp(climate.inland, -0.04, 0.25);
    // HillsTerrain relies on these bounds to tell sky and deep rock without looking at a map.
    return std::clamp<double>(height, Landscape::lowest, Landscape::highest);
}

// `jitter` lies within -1..1 and frays the borders.
Biome biome_of(const Site& site, int ground, double jitter) {
    // The tests run from the deep sea up to dry land, and each relies on the earlier ones having
    // returned.
    if (ground < shallows_floor) return site.sandy > 0 ? Biome::sand : Biome::gravel;
    const double heat = site.heat + 0.012 * jitter;
    if (ground < water_level) return site.sandy < -0.35 && heat < desert_heat ? Biome::mud : Biome::sand;
    const bool by_water = ground <= water_level + 1;
    if (heat > desert_heat) return by_water ? Biome::sand : Biome::desert;
    // The bar rises with the ground: at height 1 a sandy value above 0 makes a beach, at height 2
    // it takes more than 0.15, give or take the jitter.
    if (by_water && site.sandy + 0.03 * jitter > 0.15 * (ground - water_level)) return Biome::sand;
    return heat > jungle_heat && site.wooded + 0.03 * jitter > 0.05 ? Biome::jungle : Biome::grassland;
}

Column column_of(const Site& site, double jitter) {
    const int ground = to_node(site.height);
    // This roof of 7 keeps the 4 nodes of soil and 3 of rock beneath them.
    Column column{.ground = static_cast<std::int16_t>(ground),
                  .biome = biome_of(site, ground, jitter),
                  .cave_roof = soil_depth + 3};
    // Ground at the water level or below keeps 0 percent trees and the full roof, so no cave opens
    // into water from beneath.
    if (ground <= water_level) return column;

    if (column.biome == Biome::jungle) column.tree_percent = 40;
    if (column.biome == Biome::grassland) {
        const double lone_trees = site.wooded > -0.3 ? 1 : 0;
        // Woods thicken from 1 percent at a wooded value of 0 to 43 percent from 0.3 on. Below
        // -0.3 there are no trees at all.
        column.tree_percent = static_cast<std::uint8_t>(lone_trees + 42 * ramp(site.wooded, 0, 0.3));
        // Caves have their mouths in open hills, where they spoil no meadow and uproot no tree.
        if (site.rugged > 0.15 && site.wooded < 0 && ground > water_level + 6) {
            column.cave_roof = 0;
            column.tree_percent = 0;
        }
    }
    return column;
}

// A horizontal direction, made without trigonometry, whose last digits differ between machines.
Vec3 random_direction(Random& random) {
    while (true) {
        // Points outside the circle are drawn again, as the square's corners would make diagonals
        // likelier. Those near the centre are too, which also rules out dividing by 0.
        const Vec3 point{random.between(-1, 1), 0, random.between(-1, 1)};
        if (const double length = point.length(); length > 0.1 && length <= 1) return point / length;
    }
}

}  // namespace

Landscape::Landscape(std::uint64_t seed) : seed_(seed) {
    constexpr Climate sea{.inland = -0.55, .rugged = -0.3, .sandy = 0.4};
    constexpr Climate desert{.inland = 0.4, .rugged = 0.1, .heat = 0.9};
    constexpr Climate jungle{.inland = 0.3, .rugged = 0.1, .heat = 0.31, .wooded = 0.7};
    constexpr Climate homeland{.inland = 0.25, .rugged = -0.1, .heat = -0.2};
    constexpr Climate forest{.inland = 0.3, .rugged = 0.1, .heat = -0.2, .wooded = 0.6};
    constexpr Climate lake{.inland = -0.14, .rugged = -0.3, .heat = -0.2, .wooded = -0.1, .sandy = -0.2};
    constexpr Climate meadow{.inland = 0.22, .rugged = -0.4, .heat = -0.2, .wooded = -0.5};

    // The draws below happen in a fixed order, since braced lists are evaluated from left to
    // right. Adding or moving one shifts the landmarks of existing worlds.
    Random random(seed);
    const Vec3 ahead = random_direction(random);
    // The aside direction is at right angles to `ahead`, on a random side, so the whole layout is
    // turned and perhaps mirrored.
    const Vec3 aside = Vec3{-ahead.z, 0, ahead.x} * (random.one_in(2) ? 1 : -1);
    const auto near = [&](double forward, double sideways) {
        return (ahead * forward + aside * sideways) * random.between(0.95, 1.1);
    };
    // The order matters, because climate_at blends them in turn: the forest, lake and meadow come
    // after the homeland they lie in and override it.
    landmarks_ = {
        {near(330, 0), 40, 230, sea}, {near(-170, 270), 40, 170, desert}, {near(-150, -250), 40, 160, jungle},
        {{}, 70, 190, homeland},      {near(-60, 40), 25, 75, forest},    {near(45, -65), 10, 60, lake},
        {{}, 20, 60, meadow},
    };
}

Landscape::Climate Landscape::climate_at(int x, int z) const {
    const auto noise = [&](const NoiseParams& params) { return noise_2d(seed_, params, x, z); };
    Climate climate{.inland = noise(inland_noise) + land_bias,
                    .rugged = noise(rugged_noise),
                    .heat = noise(heat_noise),
                    .wooded = noise(wooded_noise),
                    .sandy = noise(sandy_noise)};

    // Bending space keeps landmarks from being round. It leaves the origin in place, and so the start in its meadow.
    const Vec3 pos = NodePos{x, 0, z}.center();
    // The bend grows with the distance and stops at 55, reached about 157 nodes out.
    const double bend = std::min(pos.length() * 0.35, 55.0);
    const Vec3 bent = pos + Vec3{noise(warp_x_noise), 0, noise(warp_z_noise)} * bend;
    for (const Landmark& landmark : landmarks_) {
        const double share = ramp((bent - landmark.center).length(), landmark.reach, landmark.core);
        // A field added to Climate must be listed here, or landmarks leave it to the noise.
        for (const auto field :
             {&Climate::inland, &Climate::rugged, &Climate::heat, &Climate::wooded, &Climate::sandy}) {
            climate.*field = blend(climate.*field, landmark.climate.*field, share);
        }
    }
    return climate;
}

GroundMap Landscape::ground_map(ChunkPos chunk) const {
    GroundMap map(chunk);
    const auto sample = [&](int x, int z) {
        const Climate climate = climate_at(x, z);
        return Site{height_at(seed_, climate, x, z), climate.rugged, climate.heat, climate.wooded, climate.sandy};
    };
    // The margin is one lattice step, so the maps of neighbouring chunks share sample points and
    // agree where they overlap.
    interpolate_square<GroundMap::edge>(map.min_x, map.min_z, sample, [&](int x, int z, const Site& site) {
        // Biomes are settled per column after interpolation, so borders fray node by node. The
        // jitter hashes only the seed and the column, and is therefore the same in overlapping
        // maps.
        const Column& column = map.at(x, z) = column_of(site, Random(hash_at(seed_, x, 0, z)).between(-1, 1));
        // The margin counts too, so that trees rooted outside the chunk are allowed for when it is
        // tested for sky.
        map.highest = std::max<int>(map.highest, column.ground);
    });
    return map;
}

}  // namespace orvane::engine
