#include <benchmark/benchmark.h>

#include "tests/support/world.h"
#include "tnt/tnt.h"

namespace orvane::test {
namespace {

// Just enough TNT to reach the default cap, in solid stone, with the light made right. The budget is 100 ms.
void tnt_chain_at_the_cap(benchmark::State& state) {
    constexpr NodePos center{8, -72, 8};
    constexpr Area rock = Area::around(center, 27);
    World world({.mods = {"tnt"}, .settings = {{"save_interval", "3600"}}});
    world.join("alice", center.center() + Vec3{38, 0, 38});  // out of harm's way
    for (auto _ : state) {
        state.PauseTiming();
        world.wait(1);
        for (const Object& item : world.objects()) item.remove();
        world.fill(rock.min, rock.max, "default:stone");
        world.fill(center, center + NodePos{2, 2, 6}, "tnt:tnt");
        world.setnode(center, "tnt:tnt_burning");
        world.light(center);
        state.ResumeTiming();

        world.mod<tnt::Tnt>().boom(center, 0);
        world.step();
        benchmark::DoNotOptimize(world.light(center));
    }
    state.SetLabel(world.output.prints.back());
}
BENCHMARK(tnt_chain_at_the_cap)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::test
