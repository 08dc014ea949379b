/*
 * Times the voxel map by itself: reading, changing, lighting and encoding nodes, and running
 * periodic actions. Each benchmark builds a `Surroundings`, a hills world with one joined player,
 * and works on its map without stepping the rest of the world. Changing nodes and settling their
 * light are separate calls, so the loops that edit make both. They also restore what they changed
 * or alternate between two nodes, which leaves later iterations real work to do.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/map/voxel_map.h"
#include "tests/support/world.h"

namespace orvane {
namespace {

// One player's surroundings on hills.
struct Surroundings : test::World {
    explicit Surroundings(std::function<void(Host&)> load = {})
        : World({.load = std::move(load), .hills = true, .settings = {{"view_range", "80"}}}),
          home(to_node(join().position().value())),
          map(engine().voxel_map()) {
        map.settle_light();
    }

    ContentId id(std::string_view name) { return host().registry().content_id(name); }

    // Its initialiser is what makes the player join, so the land is there before the constructor
    // body settles the light.
    const NodePos home;
    engine::VoxelMap& map;
};

// As mobs read: a few nodes around each of many places, through the platform's interface.
void node_reads(benchmark::State& state) {
    Surroundings world;
    const Map& map = world.host().map();
    Random random(1);
    for (auto _ : state) {
        // With a view of 80 nodes, places up to 70 away and their neighbours stay within the
        // player's surroundings.
        const NodePos place = world.home + NodePos{random.range(-70, 70), random.range(-8, 8), random.range(-70, 70)};
        engine::for_each_pos(Area::around(place, 1), [&](NodePos pos) { benchmark::DoNotOptimize(map.content(pos)); });
    }
    // `Area::around(place, 1)` holds 3 × 3 × 3 nodes, so the rate counts single reads.
    state.SetItemsProcessed(state.iterations() * 27);
}
BENCHMARK(node_reads);

void light_of_a_torch(benchmark::State& state) {
    Surroundings world;
    const Node torch{world.id("basic:torch")};
    for (auto _ : state) {
        // The default node replaces the torch, so the next iteration has a torch to light again.
        // That makes two changes of light an iteration.
        for (const Node node : {torch, Node{}}) {
            world.map.set_node(world.home, node);
            world.map.settle_light();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(light_of_a_torch)->Unit(benchmark::kMicrosecond);

// A new chunk at ground level, from its generated nodes to its light and its bytes.
void new_chunk(benchmark::State& state) {
    Surroundings world;
    // Copied once before the loop, so that generating the terrain is not timed.
    engine::GeneratedChunk generated{.content = world.map.read_voxels(engine::ChunkPos{}.area()).data};
    for (auto _ : state) {
        world.map.remove_chunk({});
        world.map.add_generated({}, generated);
        world.map.settle_light();
        world.map.encode_unsaved({}, [](int, std::string_view bytes) { benchmark::DoNotOptimize(bytes); });
    }
}
BENCHMARK(new_chunk)->Unit(benchmark::kMillisecond);

// 130,000 nodes of ground, read and removed one by one.
void blast(benchmark::State& state) {
    constexpr double radius = 31.5;
    Surroundings world;
    // The sphere reaches 31.5 - 25 = 6.5 nodes above the player's position, so it breaks through
    // the surface there.
    const NodePos center = world.home.below(25);
    // A cube of 65 nodes a side, slightly wider than the sphere, so that writing it back restores
    // each removed node.
    const VoxelBuffer before = world.map.read_voxels(Area::around(center, 32));
    for (auto _ : state) {
        engine::for_each_pos(before.area, [&](NodePos pos) {
            if ((pos - center).center().length_squared() > radius * radius) return;
            if (world.map.get_node(pos).id != ContentId::air) world.map.remove_node(pos);
        });
        world.map.settle_light();

        // The light of the refilled ground is settled while the clock is paused; otherwise the
        // next iteration would pay for it.
        state.PauseTiming();
        world.map.write_voxels(before);
        world.map.settle_light();
        state.ResumeTiming();
    }
}
BENCHMARK(blast)->Unit(benchmark::kMillisecond);

void fill_of_four_million_nodes(benchmark::State& state) {
    Surroundings world;
    Node node{world.id("basic:stone")}, other;
    for (auto _ : state) {
        // 159 nodes a side, which is 4,019,679 in all.
        world.map.fill(Area::around(world.home, 79), node);
        world.map.settle_light();
        // Without the swap, later fills would write the node that is already there.
        std::swap(node, other);
    }
}
BENCHMARK(fill_of_four_million_nodes)->Unit(benchmark::kMillisecond);

// One step of actions like the base game's, which do nothing here.
void periodic_node_actions(benchmark::State& state) {
    Surroundings world([](Host& host) {
        const AbmDef actions[] = {
            {.nodenames = {"basic:chest"}},
            {.nodenames = {"basic:lava"}, .neighbors = {"basic:water"}},
            {.nodenames = {"basic:grass"}, .interval = 2, .chance = 20},
            {.nodenames = {"basic:dirt"}, .interval = 2, .chance = 200},
            {.nodenames = {"basic:dirt", "basic:grass"}, .neighbors = {"basic:water"}, .interval = 5, .chance = 10},
        };
        for (AbmDef def : actions) {
            // An empty action leaves the cost of finding the matching nodes.
            def.action = [](NodePos, Node) {};
            host.registry().register_abm(def);
        }
    });
    for (auto _ : state) world.map.step();
}
BENCHMARK(periodic_node_actions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane
