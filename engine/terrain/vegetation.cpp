/*
 * Plants trees on a fixed grid of plots, then scatters jungle grass, both on the ground heights
 * and biomes that GroundMap holds. Trees are worked out for the whole map, margin included, but
 * grass only for the canvas's own columns. Each plot or column seeds its own Random from the seed
 * and its position, so chunks that share a tree agree on it without sharing any state.
 */
#include "engine/terrain/vegetation.h"

#include <array>

#include "engine/terrain/noise.h"

namespace orvane::engine {
namespace {

// Each plot holds at most one tree, and never on its far edges, so that no two trunks touch.
constexpr int plot_size = 4;
// Plots are counted from the map's edge, so these sizes must be multiples of the plot size, or
// neighbouring chunks would cut the land into different plots and grow different trees.
static_assert(GroundMap::margin % plot_size == 0 && chunk_size % plot_size == 0 && chunk_offset % plot_size == 0);

struct Species {
    ContentId trunk, leaves;
    int min_height, max_height;  // of the trunk
    std::array<int, 4> crown;    // the radius of each layer, from one below the trunk's top upwards
    int bearing_percent = 0;     // of the trees, which have apples
};

class Grower {
public:
    Grower(Canvas& canvas, const Materials& materials) : canvas_(canvas), materials_(materials) {}

    // What is drawn never depends on the canvas, so that every chunk grows the same tree.
    void grow(const Species& species, NodePos ground, Random random) {
        // The order of the draws is part of a tree's shape: one that is added, dropped or made to
        // depend on the canvas changes all that follow and splits trees at chunk borders.
        const int height = random.range(species.min_height, species.max_height);
        const bool bears = random.range(1, 100) <= species.bearing_percent;
        NodePos layer = ground.above(height - 1);
        for (const int radius : species.crown) {
            // Only the lowest crown layer can bear apples: with a height of 5 the layers lie 4, 5,
            // 6 and 7 above the ground, and only 4 is less than 5.
            grow_layer(species, layer, radius, bears && layer.y < ground.y + height, random);
            layer = layer.above();
        }
        canvas_.replace(ground, materials_.grass, materials_.dirt);
        // The trunk comes after the crown and overwrites the leaves at the centre of its two
        // lowest layers.
        for (int y = 1; y <= height; ++y) {
            if (canvas_.area.contains(ground.above(y))) canvas_[ground.above(y)] = species.trunk;
        }
    }

private:
    void grow_layer(const Species& species, NodePos center, int radius, bool with_apples, Random& random) {
        for (int dz = -radius; dz <= radius; ++dz) {
            for (int dx = -radius; dx <= radius; ++dx) {
                // With radius 2, the corner (2, 2) gives 8 - 4 = 4, more than 3, and is cut; (2,
                // 1) gives 1 and is left out one time in three, which makes the rim ragged.
                const int beyond_rim = dx * dx + dz * dz - radius * radius;
                if (beyond_rim > radius + 1 || (beyond_rim > 0 && random.one_in(3))) continue;
                const bool apple = with_apples && random.one_in(7);
                canvas_.replace(center + NodePos{dx, 0, dz}, ContentId::air, apple ? materials_.apple : species.leaves);
            }
        }
    }

    Canvas& canvas_;
    const Materials& materials_;
};

void grow_trees(Canvas& canvas, const GroundMap& map, const Materials& materials, std::uint64_t seed) {
    const Species broadleaf{materials.tree, materials.leaves, 5, 7, {2, 2, 2, 1}, 20};
    // The topmost crown layer lies two above the trunk, so a trunk of at most tallest_tree - 2 =
    // 13 keeps the whole tree within 15.
    const Species jungle{materials.jungle_tree, materials.jungle_leaves, 8, tallest_tree - 2, {2, 3, 3, 2}};

    Grower grower(canvas, materials);
    for (int plot_z = map.min_z; plot_z < map.min_z + GroundMap::edge; plot_z += plot_size) {
        for (int plot_x = map.min_x; plot_x < map.min_x + GroundMap::edge; plot_x += plot_size) {
            Random random(hash_at(seed, plot_x, 1, plot_z));
            // Offsets run from 0 to 2, so the plot at 0 has its trunk at 0 to 2 and the next one
            // at 4 to 6, with a free column between them.
            const int x = plot_x + random.range(0, plot_size - 2);
            const int z = plot_z + random.range(0, plot_size - 2);
            const Column& column = map.at(x, z);
            if (random.range(1, 100) > column.tree_percent) continue;
            grower.grow(column.biome == Biome::jungle ? jungle : broadleaf, {x, column.ground, z}, random);
        }
    }
}

void grow_jungle_grass(Canvas& canvas, const GroundMap& map, const Materials& materials, std::uint64_t seed) {
    for (int z = canvas.area.min.z; z <= canvas.area.max.z; ++z) {
        for (int x = canvas.area.min.x; x <= canvas.area.max.x; ++x) {
            const Column& column = map.at(x, z);
            // The 2 in the hash, where trees have 1, keeps the grass draws apart from the tree
            // draws at the same position.
            if (column.biome != Biome::jungle || !Random(hash_at(seed, x, 2, z)).one_in(7)) continue;
            canvas.replace({x, column.ground + 1, z}, ContentId::air, materials.jungle_grass);
        }
    }
}

}  // namespace

void grow_vegetation(Canvas& canvas, const GroundMap& map, const Materials& materials, std::uint64_t seed) {
    // Trees go first because grass is only put in place of air, and so leaves a column alone where
    // a trunk already stands.
    grow_trees(canvas, map, materials, seed);
    grow_jungle_grass(canvas, map, materials, seed);
}

}  // namespace orvane::engine
