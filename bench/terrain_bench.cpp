/*
 * Times terrain generation alone, by calling a generator directly instead of having a player load
 * the land. The world serves only to load the mod that fills the content registry, from which the
 * generator takes its nodes and ores. One chunk buffer is passed to each call.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/items/content_registry.h"
#include "engine/terrain/terrain.h"
#include "tests/support/world.h"

namespace orvane {
namespace {

using engine::TerrainKind;

// New chunks at one height, with the base game's ores and without light. The budget is 3 ms each.
void generate_chunk(benchmark::State& state, TerrainKind kind, int chunk_y) {
    test::World world({.mods = {"default"}});
    engine::ContentRegistry& registry = world.engine().content_registry();
    const auto terrain = engine::make_terrain(kind, 1, registry, registry.ores());
    engine::GeneratedChunk chunk;
    int count = 0;
    for (auto _ : state) {
        // Walks a grid of 32 × 32 chunk columns, from -16 to 15 both ways, and repeats after 1024.
        // Count 33, for example, gives x = -15 and z = -15.
        terrain->generate({count % 32 - 16, chunk_y, count / 32 % 32 - 16}, chunk);
        benchmark::DoNotOptimize(chunk.content.data());
        ++count;
    }
    state.SetItemsProcessed(count * engine::ChunkPos{}.area().volume());
}
BENCHMARK_CAPTURE(generate_chunk, hills_surface, TerrainKind::hills, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, hills_deep, TerrainKind::hills, -5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, hills_sky, TerrainKind::hills, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generate_chunk, flat_surface, TerrainKind::flat, 0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
