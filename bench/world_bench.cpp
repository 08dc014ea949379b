/*
 * Times whole worlds: travelling over hills, standing idle, starting up, and serializing a value.
 * The hills benchmarks share one setup, whose ores are registered while the world loads. Travel
 * saves after each jump, so its time covers both the land that arrives and the land left behind.
 */
#include <benchmark/benchmark.h>

#include "engine/core/chunk_pos.h"
#include "engine/engine.h"
#include "tests/support/world.h"

namespace orvane::test {
namespace {

constexpr double chunk_volume = engine::ChunkPos{}.area().volume();

void register_ores(Host& host) {
    for (const int scarcity : {8, 9, 12, 13, 15, 17, 18, 24}) {
        const std::string name = str("test:ore_", scarcity);
        host.registry().register_node({.name = name});
        host.registry().register_ore({.ore = name,
                                      .wherein = "basic:stone",
                                      .clust_scarcity = scarcity * scarcity * scarcity,
                                      .clust_num_ores = 5,
                                      .clust_size = 3});
    }
}

WorldSetup hills() {
    return {.load = register_ores, .hills = true, .settings = {{"view_range", "80"}}};
}

// Each jump is wider than the view, so that every chunk in it arrives and is later unloaded and saved.
void jump(benchmark::State& state, int places) {
    World world(hills());
    world.join();
    std::size_t chunks = 0;
    int jumps = 0;
    for (auto _ : state) {
        // Places form rows of 100, so jump 205 goes to x = 5 × 240 = 1200 and z = 2 × 240 = 480.
        // With two places the player alternates between x = 240 and x = 0, and after the first
        // visits the chunks come from storage.
        const int place = ++jumps % places;
        world.go_to({place % 100 * 240.0, 10, place / 100 * 240.0});
        world.save();
        chunks += world.engine().status().chunks;
    }
    state.counters["chunks"] = {static_cast<double>(chunks), benchmark::Counter::kIsRate};
    state.counters["nodes"] = {static_cast<double>(chunks) * chunk_volume, benchmark::Counter::kIsRate};
}
BENCHMARK_CAPTURE(jump, to_new_chunks, 10'000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(jump, to_stored_chunks, 2)->Unit(benchmark::kMillisecond)->MinTime(2);

void idle_step(benchmark::State& state) {
    World world(hills());
    world.join();
    // Writes the newly made land first, so that its save does not fall into the timed steps.
    world.save();
    for (auto _ : state) world.step();
}
BENCHMARK(idle_step)->Unit(benchmark::kMicrosecond);

void start_flat_world_and_join(benchmark::State& state) {
    // The world is a temporary, so its destruction is timed too.
    for (auto _ : state) World(WorldSetup{}).join();
}
BENCHMARK(start_flat_world_and_join)->Unit(benchmark::kMillisecond);

void serialize_record(benchmark::State& state) {
    World world(WorldSetup{});
    Value record = Value::Record{{"spawnpoint", Vec3{12.5, 3, -40.25}}, {"state", "default"}};
    // Multiples of 1.37 give the serializer fractions to write, not just whole numbers.
    for (int i = 0; i < 8; ++i) record.set(str("field_", i), i * 1.37);
    for (auto _ : state) benchmark::DoNotOptimize(world.host().serialize(record));
}
BENCHMARK(serialize_record);

}  // namespace
}  // namespace orvane::test
