#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/chunk_pos.h"

namespace orvane::engine {

inline constexpr int water_level = 1;  // of the topmost water
inline constexpr int soil_depth = 4;   // nodes of dirt, sand or gravel on the rock

enum class Biome : std::uint8_t { grassland, jungle, desert, sand, mud, gravel };

// One column of the world before caves and trees.
struct Column {
    std::int16_t ground = 0;  // y of its top node
    Biome biome = Biome::grassland;
    std::uint8_t tree_percent = 0;
    std::uint8_t cave_roof = 0;  // nodes that caves leave below the surface; at 0 they break through
};

// The columns of a chunk, and those around it whose trees may reach in.
class GroundMap {
public:
    static constexpr int margin = 4;
    static constexpr int edge = chunk_size + 2 * margin;

    explicit GroundMap(ChunkPos chunk)
        : min_x(chunk.area().min.x - margin), min_z(chunk.area().min.z - margin), columns_(edge * edge) {}

    const Column& at(int x, int z) const { return columns_[(z - min_z) * edge + x - min_x]; }
    Column& at(int x, int z) { return columns_[(z - min_z) * edge + x - min_x]; }

    int min_x, min_z;
    int highest = water_level;  // of ground and water

private:
    std::vector<Column> columns_;
};

// The heights and biomes of a hills world. They come from noise, except that a few landmarks around the origin
// bend it, so that every world has every habitat within a walk.
class Landscape {
public:
    // No ground lies outside these heights.
    static constexpr int lowest = -31, highest = 120;

    // The smooth fields that decide what a place is like, each roughly within -1..1.
    struct Climate {
        double inland = 0;  // the coast lies at 0
        double rugged = 0;
        double heat = 0;
        double wooded = 0;
        double sandy = 0;  // of shores
    };

    explicit Landscape(std::uint64_t seed);

    GroundMap ground_map(ChunkPos) const;

private:
    struct Landmark {
        Vec3 center;
        double core, reach;  // its climate holds fully within the one radius, and fades out towards the other
        Climate climate;
    };

    Climate climate_at(int x, int z) const;

    std::uint64_t seed_;
    std::vector<Landmark> landmarks_;  // a later one prevails
};

}  // namespace orvane::engine
