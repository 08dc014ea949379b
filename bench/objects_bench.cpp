/*
 * Times a large herd of moving entities: stepping it, saving it and searching it by position.
 * `register_herd` supplies two entity types, and each `Walker` attaches a `Bar` to itself when
 * activated, so a herd of 1000 means about 2000 objects. `Pasture` starts the world, scatters the
 * walkers and lets them run for two seconds before a benchmark begins its loop. The long save
 * interval keeps periodic saves out of the timings.
 */
#include <benchmark/benchmark.h>

#include "tests/support/world.h"

namespace orvane {
namespace {

constexpr double pasture_size = 220;

// Moves as a mob does: it decides four times a second, and now and then takes a new direction.
class Walker final : public Entity {
public:
    explicit Walker(Host& host) : host_(host) {}

    void on_activate(std::string_view) override {
        object.set_step_interval(0.25);
        object.set_acceleration({0, -9.81, 0});
        host_.objects().add_entity(*object.position(), "test:bar").attach(object, {0, 10, 0});
    }

    void on_step(Seconds dtime) override {
        // Time left until the next turn. It starts at zero, so the first step picks a direction.
        // If 0.6 is then drawn, steps of 0.25 leave 0.35, 0.1 and -0.15, and the third one turns;
        // the overshoot is dropped.
        if ((until_turn_ -= dtime) > 0) return;
        Random& random = host_.random();
        until_turn_ = random.between(0, 4);
        // The vertical speed is kept, so a turn does not interrupt a fall.
        object.set_velocity({random.between(-1, 1), object.velocity().y, random.between(-1, 1)});
    }

    // Gives each walker 300 bytes of its own state to be written with a save.
    std::string get_staticdata() override { return std::string(300, 'x'); }

private:
    Host& host_;
    Seconds until_turn_ = 0;
};

class Bar final : public Entity {
public:
    // There is no `on_step` here, so a bar adds only what the engine spends on an attached object.
    void on_activate(std::string_view) override { object.set_step_interval(1); }
};

void register_herd(Host& host) {
    host.registry().register_entity({.name = "test:bar", .create = [] { return std::make_unique<Bar>(); }});
    host.registry().register_entity({.name = "test:walker",
                                     .physical = true,
                                     .collisionbox = {-0.4, -0.7, -0.4, 0.4, 0.9, 0.4},
                                     .stepheight = 0.6,
                                     .automatic_face_movement_dir = true,
                                     .create = [&host] { return std::make_unique<Walker>(host); }});
}

// Walkers with their bars, spread over nine chunks of flat land.
class Pasture : public test::World {
public:
    explicit Pasture(std::int64_t walkers) {
        start({.load = register_herd, .settings = {{"view_range", "80"}, {"save_interval", "1000000"}}});
        join();
        for (std::int64_t i = 0; i < walkers; ++i) spawn("test:walker", any_place());
        wait(2);
    }

    Vec3 any_place() {
        Random& random = host().random();
        // x and z run from 8 - 110 = -102 to 8 + 110 = 118. The collision box reaches 0.7 below
        // the position, so a height of 1.2 puts the feet at 0.5.
        return Vec3{random.fraction() - 0.5, 0, random.fraction() - 0.5} * pasture_size + Vec3{8, 1.2, 8};
    }
};

benchmark::Counter time_for_each(std::int64_t count) {
    using Counter = benchmark::Counter;
    // The flags multiply the count by the iterations, divide by the time and invert the result.
    // With 1000 walkers, 10 iterations in 2 s give 2 / 10,000 s, or 200 µs for each.
    return {static_cast<double>(count), Counter::kIsIterationInvariantRate | Counter::kInvert};
}

void herd_walks_for_a_second(benchmark::State& state) {
    Pasture pasture(state.range(0));
    for (auto _ : state) pasture.wait(1);
    state.counters["per_walker"] = time_for_each(state.range(0));
}
BENCHMARK(herd_walks_for_a_second)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void herd_is_saved(benchmark::State& state) {
    Pasture pasture(state.range(0));
    // The first save also has the new land to write, so it is done before timing.
    pasture.save();
    for (auto _ : state) {
        // Moves the herd between saves; this step is part of the measured time.
        pasture.step();
        pasture.save();
    }
    state.counters["per_walker"] = time_for_each(state.range(0));
}
BENCHMARK(herd_is_saved)->Arg(50000)->Unit(benchmark::kMillisecond);

void radius_query(benchmark::State& state, double radius) {
    Pasture pasture(state.range(0));
    Objects& objects = pasture.host().objects();
    // Kept across iterations, so that its storage can be reused.
    std::vector<Object> found;
    double total = 0;
    for (auto _ : state) {
        objects.inside_radius(pasture.any_place(), radius, found);
        total += static_cast<double>(found.size());
    }
    state.counters["found"] = {total, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(radius_query, touching, 0.25)->Arg(1000)->Arg(50000);
BENCHMARK_CAPTURE(radius_query, in_sight, 10)->Arg(1000)->Arg(50000);
// The pasture's diagonal is about 311 nodes, so this radius covers all of it from any place.
BENCHMARK_CAPTURE(radius_query, everything, 1000)->Arg(1000)->Arg(50000);

}  // namespace
}  // namespace orvane
