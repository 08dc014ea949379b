#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/world.h"

namespace orvane::test::simulation {

// The settings that a run is about. Its players may change them, and every restart sets them again.
struct Scenario {
    std::string name;
    bool hills = false;
    bool creative = false;
    bool factions = false;
    bool singleplayer = false;
    Value::Record zelk_settings;
};

inline void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

std::vector<Scenario> scenarios();

// A kind with what no shipped one has: it can be ridden, and it drops things.
inline constexpr const char* pony = "test:pony";

// All shipped mods, and the pony.
WorldSetup setup_of(const Scenario&, std::uint64_t seed);

}  // namespace orvane::test::simulation
