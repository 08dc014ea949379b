/*
 * Runs the state machine that each mob keeps in its dynamic data. prepare_states has to complete
 * the definition before initialize runs, because the machine holds a pointer into the vector of
 * states, which a later push_back could move. From then on callback counts the time down,
 * draw_next_state picks a successor when it has run out, and change_state carries out the switch.
 * Other code may call change_state directly, which skips the draw but not the precondition.
 */
#include "zelk/core/mob_state.h"

#include <algorithm>

#include "zelk/core/graphics.h"
#include "zelk/core/hunger.h"

namespace orvane::zelk::mob_state {
namespace {

// Each candidate is tried at most once, in random order, and the first to be accepted wins.
const State* draw_next_state(Mob& mob, Seconds now, Seconds dstep) {
    // Preconditions are asked here for every state, whatever its mode, and again in change_state
    // for the winner, so they must bear being called repeatedly.
    std::vector<const State*> candidates;
    for (const State& state : mob.data.states) {
        if (may_enter(mob, state) && state.state_mode == StateMode::auto_) candidates.push_back(&state);
    }
    Random& random = mob.zelk_rtd.random;
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + static_cast<std::ptrdiff_t>(random.index(candidates.size()));
        // A refused candidate is erased, so the loop ends after as many rounds as there are
        // candidates. With two of chance 0.5 each, a quarter of the draws accept neither and
        // return null, which change_state turns into "default".
        if (random.chance((*drawn)->chance(mob, now, dstep))) return *drawn;
        candidates.erase(drawn);
    }
    return nullptr;
}

void switch_movgen(Mob& mob, const State& state) {
    const MovementGenerator* generator = generator_of(mob, state);
    // States that share a generator keep its running data, since it is not initialized again. If
    // the generator is not found, the old one goes on.
    if (!generator || generator == mob.dynamic_data.current_movement_gen) return;
    mob.dynamic_data.current_movement_gen = generator;
    generator->init_dynamic_data(mob, mob.zelk_rtd.zelk_get_current_time(), nullptr);
}

// The polar method, which gives up after ten pairs that miss the unit circle.
std::optional<double> draw_standard_normal(Random& random) {
    for (int pair = 0; pair < 10; ++pair) {
        const double u1 = random.between(-1, 1);
        const double u2 = random.between(-1, 1);
        const double q = u1 * u1 + u2 * u2;
        // Zero is left out because its logarithm is infinite, and from 1 upwards the root would be
        // zero or undefined. For example, u1 = 0.6 and u2 = 0 give q = 0.36 and a factor of about
        // 2.38, so the result is about 1.43 or 0.
        if (q > 0 && q < 1) return (random.chance(0.5) ? u1 : u2) * std::sqrt(-2 * std::log(q) / q);
    }
    return std::nullopt;
}

}  // namespace

// A state that the kind defines under one of these names takes precedence over the built-in one.
void prepare_states(Registry& registry, MobDefinition& definition) {
    if (definition.combat && !get_state_by_name(definition, "combat")) {
        definition.states.push_back({.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = -1});
    }
    if (definition.hunger && !get_state_by_name(definition, hunger_state_name)) {
        definition.states.push_back(builtin_hunger_state(registry, *definition.hunger));
    }
}

const State* get_state_by_name(const MobDefinition& definition, std::string_view name) {
    const auto state = std::ranges::find(definition.states, name, &State::name);
    return state == definition.states.end() ? nullptr : &*state;
}

const State& default_state(const MobDefinition& definition) {
    const State* state = get_state_by_name(definition, "default");
    zelk_assert_backtrace(state != nullptr, "a mob needs a state named \"default\"");
    return *state;
}

const State& state_or_default(const MobDefinition& definition, std::string_view name) {
    const State* state = get_state_by_name(definition, name);
    return state ? *state : default_state(definition);
}

const MovementGenerator* generator_of(const Mob& mob, const State& state) {
    // A state that names no generator moves by that of the default state.
    return getMovementGen(mob.zelk_rtd, (state.movgen.empty() ? default_state(mob.data) : state).movgen);
}

bool may_enter(Mob& mob, const State& state) {
    return !state.HANDLER_precondition || state.HANDLER_precondition(mob, state);
}

void initialize(Mob& mob, Seconds) {
    StateData machine{.current = &default_state(mob.data), .time_to_next_change = default_state_time};
    double chances = 0;
    for (const State& state : mob.data.states) {
        chances += state.chance.fixed();
        // Only a state besides "default" and "combat" gives the machine something to draw. Without
        // one it stays disabled, and callback returns at once.
        machine.enabled = machine.enabled || (state.name != "default" && state.name != "combat");
    }
    if (chances > 1) {
        mob.zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: Warning sum of state chances for mob ", mob.data.name, " > 1");
    }
    mob.dynamic_data.state = machine;
}

bool callback(Mob& mob, Seconds now, Seconds dstep) {
    StateData& machine = mob.dynamic_data.state;
    // The clock stands still while the machine is locked, so after unlocking the remaining time
    // runs on from where it stopped.
    if (machine.locked || !machine.enabled) return true;
    machine.time_to_next_change -= dstep;
    if (machine.time_to_next_change < 0) change_state(mob, draw_next_state(mob, now, dstep));
    return true;
}

void change_state(Mob& mob, const State* wanted) {
    StateData& machine = mob.dynamic_data.state;
    // The default state is the last resort and is entered without asking its precondition.
    const State& next = wanted && may_enter(mob, *wanted) ? *wanted : default_state(mob.data);
    const State& previous = *machine.current;
    const bool is_other = next.name != previous.name;
    if (is_other) {
        mob.zelk_rtd.dbg_zelk.mob_state.lvl2("ZELK: ", mob.data.name, " changes from ", previous.name, " to ",
                                             next.name);
        // The leave handler and the new generator's setup still see the previous state as current,
        // as the pointer moves only further down.
        if (previous.HANDLER_leave_state) previous.HANDLER_leave_state(mob, next);
        switch_movgen(mob, next);
    }
    // Time, current state and animation are set before the enter handler runs, so whatever that
    // handler changes in them stays.
    machine.time_to_next_change = getTimeToNextState(mob.zelk_rtd, next.typical_state_time);
    if (is_other) {
        machine.current = &next;
        graphics::set_animation(mob, next.animation);
    }
    if (next.HANDLER_enter_state) next.HANDLER_enter_state(mob);
}

void change_state(Mob& mob, std::string_view name) {
    change_state(mob, get_state_by_name(mob.data, name));
}

Seconds getTimeToNextState(const Services& zelk_rtd, std::optional<Seconds> typical_state_time) {
    constexpr Seconds shortest = 2;
    if (!typical_state_time) zelk_rtd.zelk_bug_warning(LOGLEVEL_WARNING, "ZELK MOB BUG!!! missing typical state time!");
    const Seconds typical = typical_state_time.value_or(default_state_time);
    const auto deviation = draw_standard_normal(zelk_rtd.random);
    // With a typical time of 30, a deviation of -1 gives 15 s, while -2 gives 0 and is raised to 2
    // s. If no deviation could be drawn, the typical time is returned as it is, without that lower
    // bound.
    return deviation ? std::max(typical + *deviation * typical / 2, shortest) : typical;
}

}  // namespace orvane::zelk::mob_state
