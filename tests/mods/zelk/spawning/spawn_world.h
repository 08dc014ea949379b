#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {

// What a player near the origin loads.
inline constexpr Area home_chunk{{-32, -32, -32}, {47, 47, 47}};

// "test:wild", a mob of one node that stays where it is spawned.
inline zelk::MobDefinition wild(std::vector<zelk::SpawnEntry> entries, std::string envid = "on_ground_1") {
    const bool canfly = envid != "on_ground_1";
    return {.name = "wild",
            .modname = "test",
            .generic = {.envid = std::move(envid)},
            .movement = {.canfly = canfly, .pattern = "stop_and_go"},
            .spawning = {.primary_algorithms = std::move(entries)},
            .states = {{.name = "default", .movgen = "none", .graphics_3d = model(full_node_box)}}};
}

}  // namespace orvane::test
