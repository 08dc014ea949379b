#include "zelk/movement/mgen_probab/main_probab.h"
#include "zelk/runtime.h"

namespace orvane::zelk::movement_gen {
namespace {

std::vector<MovementPattern> mov_patterns_defined() {
    return {
        {.name = "dont_move"},
        // Scurries, with sharp turns and little hops.
        {.name = "run_and_jump_low",
         .random_jump_chance = 0.15,
         .random_jump_delay = 1.5,
         .random_jump_initial_speed = 2.5,
         .random_acceleration_change = 0.8,
         .jump_up = 0.6},
        // Ambles in long, even stretches.
        {.name = "stop_and_go", .random_acceleration_change = 0.15, .jump_up = 0.4},
        // Cruises, mostly at one depth.
        {.name = "swim_pattern1", .random_jump_chance = 0.015, .random_acceleration_change = 0.1},
        // Darts up and down.
        {.name = "swim_pattern2", .random_jump_chance = 0.1, .random_acceleration_change = 0.6},
        // Soars, and now and then climbs or dives.
        {.name = "flight_pattern1", .random_jump_chance = 0.04, .random_acceleration_change = 0.3},
    };
}

}  // namespace

void initialize(Runtime& zelk_rtd) {
    for (MovementPattern& pattern : mov_patterns_defined()) register_pattern(zelk_rtd, std::move(pattern));
}

bool register_pattern(Runtime& zelk_rtd, MovementPattern pattern) {
    const std::string name = pattern.name;
    zelk_rtd.zelk_print("\tregistering pattern ", name);
    return zelk_rtd.movement_patterns.try_emplace(name, std::move(pattern)).second;
}

}  // namespace orvane::zelk::movement_gen
