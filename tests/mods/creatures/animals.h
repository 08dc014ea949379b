#pragma once

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {

// A flat world with some of the shipped creature mods, whose wild animals roam it too.
class AnimalTest : public ZelkTest {
protected:
    void start_with_mods(std::vector<std::string> mods) { start_with({}, {.mods = std::move(mods)}); }

    // Those of a kind that were set down or bred.
    std::vector<Object> kept(std::string_view kind) {
        std::vector<Object> found = mobs(kind);
        std::erase_if(found, [](Object object) { return !mob(object).dynamic_data.spawning.player_spawned; });
        return found;
    }

    // Walls round the nodes that are at most `radius` from a piece of ground.
    void build_pen(NodePos center, int radius) {
        fill(center + NodePos{-radius - 1, 1, -radius - 1}, center + NodePos{radius + 1, 3, radius + 1},
             "default:wood");
        fill(center + NodePos{-radius, 1, -radius}, center + NodePos{radius, 3, radius}, "air");
    }

    static double distance(Object a, Object b) { return zelk::zelk_calc_distance(*a.position(), *b.position()); }
};

}  // namespace orvane::test
