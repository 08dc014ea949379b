#pragma once

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {

// A flat world in a night without end, in which nothing spawns by itself.
class NightTest : public ZelkTest {
protected:
    static constexpr double midnight = 0, noon = 0.5;

    void open_world(std::vector<std::string> mods) {
        start({.mods = std::move(mods), .settings = {{"time_speed", "0"}}});
        zelk_rtd().settings.zelk_set_world_setting("zelk_disable_animal_spawning", true);
        restart();
        set_time(midnight);
        join();
    }
};

}  // namespace orvane::test
