// Whom a mob fights, and how a fight begins and ends.
//
// A mob that fights has a target, is locked in a combat state, and has put aside what it was doing. The three come and
// go together, so whoever gives a mob something else to do calls end_fight() first.
#pragma once

#include <string>

#include "zelk/core/entity.h"

namespace orvane::zelk::fighting {

inline constexpr double ZELK_AGRESSION_FACTOR = 5;

// Targets are sought within it, and one that is farther away has escaped.
double aggression_radius(const Combat&);

// The nearest player or hostile mob in sight, never the mob's owner. A null handle if there is none.
Object get_target(const Mob&);

// A null handle is valid, as "no target". An object that is gone is not.
bool is_valid_target(Object);

// For log lines.
std::string get_target_name(Object);

// Starts a fight, or turns the running one against another target. A null handle ends it. Nothing happens for a target
// that is invalid or the mob itself, or to a kind that does not fight.
void set_target(Mob&, Object target);

// Starts a fight, for a mob that has a `combat` section and is in none.
void switch_to_combat_state(Mob&, Object target);

// Lets go of the target, and takes up again what the mob was doing. Does nothing to a mob that is not fighting.
void end_fight(Mob&);

// "combat_melee" or "combat_distance" where the kind has the state and the distance suits it, and otherwise "combat".
const State& identify_combat_state(const Mob&, double distance);

// The states that identify_combat_state() chooses from, found once for each kind.
CombatStates find_combat_states(const MobDefinition&);

// Sends the current movement generator after the target, on foot and heedless of any post that the mob guards.
void chase(Mob&, Object target);

}  // namespace orvane::zelk::fighting
