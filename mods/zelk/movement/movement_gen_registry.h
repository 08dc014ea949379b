#pragma once

#include <string>
#include <string_view>

#include "zelk/core/dynamic_data.h"

namespace orvane::zelk {

class Runtime;
struct PermanentData;

// A way of moving, which states name. All mobs share it; what it keeps for each is in that mob's dynamic data.
struct MovementGenerator {
    std::string name;

    // When a mob takes it up. `restored` is given at activation only.
    void (*init_dynamic_data)(Mob&, Seconds now, const PermanentData* restored) = nullptr;

    // One step, about four times a second. It may remove the mob.
    void (*callback)(Mob&, Seconds now) = nullptr;

    // False when the generator has no use for the target.
    bool (*set_target)(Mob&, Target) = [](Mob&, Target) { return false; };

    // Optional: once, at registration.
    void (*initialize)(Runtime&) = nullptr;
};

// The temperament of a wandering mob.
struct MovementPattern {
    std::string name;
    double random_jump_chance = 0;          // in each step, of a hop, or for a flyer of a change of level
    Seconds random_jump_delay = 0;          // after a hop has landed
    double random_jump_initial_speed = 0;   // of a hop
    double random_acceleration_change = 0;  // in each second, of a new heading
    double jump_up = 0;                     // in each second, of jumping onto what it cannot steer around
};

// Refuses a name that is taken, and a generator without its initialiser or its step.
bool registerMovementGen(Runtime&, MovementGenerator);

// Null, with an error line, for a name that is not registered.
const MovementGenerator* getMovementGen(const Runtime&, std::string_view name);

}  // namespace orvane::zelk
