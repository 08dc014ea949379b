// The state machine. A mob is always in one of its kind's states, which names its movement generator and animation.
#pragma once

#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk::mob_state {

inline constexpr Seconds default_state_time = 30;

// Completes a definition with the built-in states "combat" and "RSVD_hunger", where it needs and lacks them.
void prepare_states(Registry&, MobDefinition&);

const State* get_state_by_name(const MobDefinition&, std::string_view name);
const State& default_state(const MobDefinition&);
const State& state_or_default(const MobDefinition&, std::string_view name);

// Null, with an error line, if it is not registered.
const MovementGenerator* generator_of(const Mob&, const State&);

// Asks the state's precondition, which may search the map and leave data for the enter handler.
bool may_enter(Mob&, const State&);

// The step hook: when the state's time has run out it draws the next one.
void initialize(Mob&, Seconds now);
bool callback(Mob&, Seconds now, Seconds dstep);

// Switches to the state, locked or not; to "default" for null or if the precondition fails. A switch to the current
// state only draws a new time and runs the enter handler again.
void change_state(Mob&, const State*);
void change_state(Mob&, std::string_view name);

// Suspends or resumes the random changes.
inline void lock(Mob& mob, bool locked) {
    mob.dynamic_data.state.locked = locked;
}

// Normally distributed around the typical time, with half of it as the deviation, and at least 2 s.
Seconds getTimeToNextState(const Services&, std::optional<Seconds> typical_state_time);

}  // namespace orvane::zelk::mob_state
