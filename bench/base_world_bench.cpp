#include <benchmark/benchmark.h>

#include "default/default.h"
#include "tests/support/world.h"

namespace orvane::test {
namespace {

// One player standing on hills at the usual view range, with every periodic action of the shipped mods running.
// The budget is 0.5 ms a step.
void idle_step_with_all_mods(benchmark::State& state) {
    WorldSetup setup{
        .hills = true, .seed = static_cast<std::uint64_t>(state.range(0)), .settings = {{"view_range", "80"}}};
    for (const ModInfo& mod : linked_mods()) {
        if (mod.on_by_default) setup.mods.push_back(mod.name);
    }
    World world(std::move(setup));
    world.join();
    world.wait(20);  // until the new land has had its first save
    for (auto _ : state) world.step();
}

// Five minutes of play, so that slow actions and saves have their share.
BENCHMARK(idle_step_with_all_mods)->ArgName("seed")->DenseRange(1, 3)->Iterations(6000)->Unit(benchmark::kMillisecond);

// Papyrus, cacti and grass on a surface chunk, with the light that they change. Each chunk is new, and is decorated
// a second time from another seed.
void decorate_surface_chunk(benchmark::State& state) {
    World world({.mods = {"default"}, .hills = true});
    world.join();
    Area chunk{{-32, -32, -32}, {47, 47, 47}};
    for (auto _ : state) {
        state.PauseTiming();
        chunk.min.x += 80;
        chunk.max.x += 80;
        const NodePos middle = chunk.min + NodePos{40, 40, 40};
        world.go_to(middle.center());
        state.ResumeTiming();
        world.mod<default_::Default>().decoration.decorate(chunk, middle.x);
        benchmark::DoNotOptimize(world.light(middle));
    }
}
BENCHMARK(decorate_surface_chunk)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::test
