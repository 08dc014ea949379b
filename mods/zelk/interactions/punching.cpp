/*
 * Turns a punch into its consequences: hit lets the kind's callback step in, then applies sound,
 * push and lifebar, and ends in either kill or react. The direction worked out at the start steers
 * the push as well as the choice between fighting and fleeing. push_back and run_away use only its
 * horizontal part.
 */
#include "zelk/interactions/punching.h"

#include "zelk/core/lifebar.h"
#include "zelk/core/mob_state.h"
#include "zelk/core/sound.h"
#include "zelk/environments/environment.h"
#include "zelk/interactions/attacks.h"
#include "zelk/interactions/combat_target.h"
#include "zelk/interactions/death.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::fighting {
namespace {

// Health below this counts as dead: a mob at 0.4 dies, one at 0.5 lives on.
constexpr double least_health = 0.5;

// Absent when there is nobody to turn on or to run from: an explosion makes each victim its own attacker.
std::optional<Vec3> direction_from(Object attacker, const Mob& mob) {
    const auto pos = attacker.position();
    if (!pos || attacker == mob.object) return std::nullopt;
    return zelk_get_direction(*pos, mob.getbasepos());
}

Vec3 horizontally(Vec3 dir, double length) {
    return zelk_calc_vector_components(zelk_calc_yaw(dir.x, dir.z), length);
}

void react(Mob& mob, Vec3 dir, Object attacker) {
    const auto& combat = mob.data.combat;
    // An unset angryness counts as 0 here, but as 1 when attack in fighting.cpp decides whether to
    // break off a fight.
    const double angryness = combat ? combat->angryness.value_or(0) : 0;
    if (mob.is_owned_by(attacker)) {
        // An owner's punch never starts a fight or a flight; outside combat it turns the mob by 45
        // degrees.
        if (mob.current_state().name != "combat") mob.object.set_yaw(mob.object.yaw() + pi / 4);
    } else if (combat && (combat->can_fight || angryness > 0)) {
        face_opponent(mob, dir);
        if (mob.zelk_rtd.random.chance(angryness)) set_target(mob, attacker);
    } else {
        run_away(mob, dir, attacker);
    }
}

}  // namespace

bool hit(Mob& mob, const Punch& punch, Seconds) {
    const Object attacker = punch.hitter;
    const auto& on_hit = mob.data.generic.on_hit_callback;
    // The callback may itself have removed the mob, so this is tested even when it returns false.
    if ((on_hit && on_hit(mob, attacker)) || mob.removed) return false;

    const auto dir = direction_from(attacker, mob);
    sound::play(mob.zelk_rtd, mob.position(), mob.data.sound.hit);
    if (dir) push_back(mob, *dir);
    zelk_lifebar::show_health(mob);
    if (mob.object.hp() < least_health) {
        kill(mob, attacker);
    } else if (dir) {
        react(mob, *dir, attacker);
    }
    return false;
}

void push_back(Mob& mob, Vec3 dir) {
    const Vec3 delta = horizontally(dir, 0.5);
    const Vec3 mob_pos = mob.position();
    // The first test asks whether the body fits at the new place, the second whether the way there
    // is open, as a free spot may lie behind an obstacle.
    if (environment::possible_pos(mob.zelk_rtd, mob.body(), mob.getbasepos() + delta) &&
        zelk_line_of_sight(mob.zelk_rtd, mob_pos, mob_pos + delta)) {
        mob.object.set_position(mob_pos + delta);
    }
}

void run_away(Mob& mob, Vec3 dir, Object enemy) {
    end_fight(mob);
    // A flight overrides an order to patrol, whose lock would otherwise keep the mob running for ever.
    mob.dynamic_data.patrol_state_before = nullptr;
    mob_state::lock(mob, false);

    if (const State* flee = mob_state::get_state_by_name(mob.data, "flee")) {
        mob_state::change_state(mob, flee);
        // The target goes to the movement generator that is current after the state change, so
        // this cannot move above it.
        mob.dynamic_data.current_movement_gen->set_target(mob, enemy);
        return;
    }
    // Both are read before the state change, which may alter them. Their vertical parts are put
    // back below, so a falling mob keeps falling while its sideways motion starts afresh, away
    // from the attacker.
    const Vec3 velocity = mob.object.velocity(), acceleration = mob.object.acceleration();
    mob_state::change_state(mob, "walking");
    mob.object.set_velocity({0, velocity.y, 0});
    mob.object.set_acceleration(horizontally(dir, 2 * mob.data.movement.max_accel).with_y(acceleration.y));
}

}  // namespace orvane::zelk::fighting
