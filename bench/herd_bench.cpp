#include <benchmark/benchmark.h>

#include "tests/support/world.h"
#include "zelk/api.h"
#include "zelk/core/lifebar.h"

namespace orvane {
namespace {

// A sheep that never rests.
void add_wanderer(Host& host) {
    zelk::zelk_add_mob(
        host.mod<zelk::Runtime>(),
        {.name = "wanderer",
         .modname = "test",
         .generic = {.base_health = 10, .envid = "meadow"},
         .movement =
             {.min_accel = 0.05, .max_accel = 0.1, .min_speed = 0.1, .max_speed = 0.5, .pattern = "stop_and_go"},
         .states = {{.name = "default",
                     .movgen = "probab_mov_gen",
                     .graphics_3d = zelk::Graphics3d{.collisionbox = {-0.65, -0.8, -0.65, 0.65, 0.45, 0.65}}}}});
}

// Placed by a player in rows over nine chunks of flat land, and in different steps, so that they do not think in
// unison.
void place_herd(test::World& world, int size) {
    constexpr int width = 200;
    const int per_row = static_cast<int>(std::ceil(std::sqrt(size)));
    for (int index = 0; index < size; ++index) {
        world.wield("test:wanderer");
        world.place({index % per_row * width / per_row - width / 2, 0, index / per_row * width / per_row - width / 2});
        if (index % (size / 5) == 0) world.step();
    }
}

// The stepped clock stands still within a step, so the step budget skips no mob.
void herd_wanders_for_a_second(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    test::World world(
        {.mods = {"zelk"}, .load = add_wanderer, .settings = {{"view_range", "80"}, {"save_interval", "1000000"}}});
    world.join();
    world.go_to({0, 10, 0});
    place_herd(world, size);
    world.wait(20);

    for (auto _ : state) world.wait(1);

    using Counter = benchmark::Counter;
    state.counters["per_mob"] = {static_cast<double>(size), Counter::kIsIterationInvariantRate | Counter::kInvert};
    if (std::ssize(world.objects("test:wanderer")) != size ||
        std::ssize(world.objects(zelk::zelk_lifebar::entity_name)) != size) {
        state.SkipWithError("the herd has lost mobs or lifebars");
    }
}
BENCHMARK(herd_wanders_for_a_second)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
