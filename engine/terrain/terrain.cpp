/*
 * Generates chunks of flat or hilly worlds behind the Terrain interface. ShapedTerrain::generate
 * fixes the order: test for sky, fill with air or call the subclass's shape, then scatter ores.
 * HillsTerrain takes its heights from a Landscape through a small cache of ground maps, which
 * is_sky, shape and sky_level share. Calls on one object must not overlap, as even const ones may
 * write that cache.
 */
#include "engine/terrain/terrain.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/terrain/caves.h"
#include "engine/terrain/noise.h"
#include "engine/terrain/ores.h"
#include "engine/terrain/vegetation.h"

namespace orvane::engine {
namespace {

// What the kinds of terrain share: a shape made of the game's materials, then the ores.
class ShapedTerrain : public Terrain {
public:
    ShapedTerrain(std::uint64_t seed, Registry& registry, std::span<const OreDef> ores)
        : seed_(Random(seed).bits()), materials_(registry), ores_(registry, ores) {}

    void generate(ChunkPos pos, GeneratedChunk& chunk) final {
        Canvas canvas(pos, chunk);
        const bool all_air = is_sky(pos);
        if (all_air) {
            for (int z = canvas.area.min.z; z <= canvas.area.max.z; ++z) {
                canvas.fill_rows(z, canvas.area.min.y, canvas.area.max.y, ContentId::air);
            }
        } else {
            shape(pos, canvas);
        }
        // Chunks of pure air take part too, since an ore may have air as its host.
        ores_.scatter(canvas, chunk, chunk_seed(seed_, pos), all_air);
    }

    NodePos start_point() const final { return {0, sky_level(0, 0), 0}; }

protected:
    virtual bool is_sky(ChunkPos) const = 0;
    // It must write every node of the chunk, because Canvas only resizes the content, and a reused
    // chunk would show its old nodes.
    virtual void shape(ChunkPos, Canvas&) const = 0;

    const std::uint64_t seed_;  // scrambled, so that worlds with neighbouring seeds share nothing
    const Materials materials_;

private:
    const Ores ores_;
};

class FlatTerrain final : public ShapedTerrain {
public:
    using ShapedTerrain::ShapedTerrain;

    int sky_level(int, int) const override { return 1; }

private:
    bool is_sky(ChunkPos pos) const override { return pos.area().min.y > 0; }

    void shape(ChunkPos, Canvas& canvas) const override {
        const Area& area = canvas.area;
        for (int z = area.min.z; z <= area.max.z; ++z) {
            // With a soil depth of 4, stone ends at -4, dirt fills -3 to -1 and grass lies at 0.
            // fill_rows clips each range to the chunk.
            canvas.fill_rows(z, area.min.y, -soil_depth, materials_.stone);
            canvas.fill_rows(z, 1 - soil_depth, -1, materials_.dirt);
            canvas.fill_rows(z, 0, 0, materials_.grass);
            canvas.fill_rows(z, 1, area.max.y, ContentId::air);
        }
    }
};

class HillsTerrain final : public ShapedTerrain {
public:
    using ShapedTerrain::ShapedTerrain;

    int sky_level(int x, int z) const override {
        // Over a sea bed at -20 this gives 2, the first node above the water. Trees and cave
        // mouths are not considered.
        return std::max<int>(ground_map(ChunkPos::of({x, 0, z})).at(x, z).ground, water_level) + 1;
    }

private:
    static constexpr int cache_edge = 4;
    static constexpr int desert_stone_depth = 14;

    struct CachedMap {
        ChunkPos pos;
        GroundMap map;
    };

    bool is_sky(ChunkPos pos) const override {
        const int clear_above = pos.area().min.y - tallest_tree;
        // The first test spares high chunks the cost of a map. The second needs one, but finds far
        // more sky over low land.
        return clear_above > Landscape::highest || clear_above > ground_map(pos).highest;
    }

    void shape(ChunkPos pos, Canvas& canvas) const override {
        const GroundMap& map = ground_map(pos);
        const Area& area = canvas.area;
        // The lowest soil starts at -34, so chunks that end at -35 or below are plain stone apart
        // from caves and ores.
        const bool at_surface = area.max.y > Landscape::lowest - soil_depth;
        for (int z = area.min.z; z <= area.max.z; ++z) {
            // Whole rows are cheap to fill, so most of the stone and air is laid this way, and
            // lay_ground corrects the rest by column.
            canvas.fill_rows(z, area.min.y, water_level, materials_.stone);
            canvas.fill_rows(z, water_level + 1, area.max.y, ContentId::air);
            if (!at_surface) continue;
            for (int x = area.min.x; x <= area.max.x; ++x) lay_ground(canvas, x, z, map.at(x, z));
        }
        // Caves come after the ground, as lay_ground would fill them in again.
        carve_caves(canvas, map, seed_);
        if (at_surface) grow_vegetation(canvas, map, materials_, seed_);
    }

    // Turns a column of stone up to the water level into the real one.
    void lay_ground(Canvas& canvas, int x, int z, const Column& column) const {
        // For ground at 20, stone reaches 16 and soil fills 17 to 20; in a desert, 3 to 16 turn to
        // desert stone. For ground at -5, the soil fills -8 to -5 and water replaces the stone
        // from -4 to 1.
        const int ground = column.ground, rock = ground - soil_depth;
        canvas.fill_column(x, z, water_level + 1, rock, materials_.stone);
        if (column.biome == Biome::desert) {
            canvas.fill_column(x, z, rock - desert_stone_depth + 1, rock, materials_.desert_stone);
        }
        const ContentId soil = soil_of(column.biome);
        canvas.fill_column(x, z, rock + 1, ground, soil);
        // Dirt below the water level stays bare. replace also skips a surface that lies outside
        // this chunk.
        if (soil == materials_.dirt && ground >= water_level) canvas.replace({x, ground, z}, soil, materials_.grass);
        canvas.fill_column(x, z, ground + 1, water_level, materials_.water);
    }

    ContentId soil_of(Biome biome) const {
        switch (biome) {
            case Biome::desert: return materials_.desert_sand;
            case Biome::sand: return materials_.sand;
            case Biome::gravel: return materials_.gravel;
            default: return materials_.dirt;
        }
    }

    // The chunks of a stack share their map, and light asks for the same columns right after generating.
    const GroundMap& ground_map(ChunkPos pos) const {
        pos.y = 0;
        // The cast keeps negative coordinates in range: -1 wraps to 3.
        const auto wrap = [](int coordinate) { return static_cast<unsigned>(coordinate) % cache_edge; };
        std::optional<CachedMap>& cached = cache_[wrap(pos.z) * cache_edge + wrap(pos.x)];
        // A new map overwrites the slot's old one, so a reference returned earlier holds only
        // until a chunk 4 or more away claims the same slot.
        if (!cached || cached->pos != pos) cached = CachedMap{pos, landscape_.ground_map(pos)};
        return cached->map;
    }

    // The base class is built first, so seed_ is already set here.
    const Landscape landscape_{seed_};
    mutable std::array<std::optional<CachedMap>, cache_edge * cache_edge> cache_;
};

}  // namespace

std::unique_ptr<Terrain> make_terrain(TerrainKind kind, std::uint64_t seed, Registry& registry,
                                      std::span<const OreDef> ores) {
    if (kind == TerrainKind::flat) return std::make_unique<FlatTerrain>(seed, registry, ores);
    return std::make_unique<HillsTerrain>(seed, registry, ores);
}

std::uint64_t chunk_seed(std::uint64_t world_seed, ChunkPos pos) {
    // generate passes a seed that is already scrambled. Scrambling once more keeps these hashes
    // apart from those that Landscape takes from the same seed.
    return hash_at(Random(world_seed).bits(), pos.x, pos.y, pos.z);
}

}  // namespace orvane::engine
