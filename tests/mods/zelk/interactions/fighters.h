// Kinds that fight, after the shipped ones, and a world to set them on each other.
#pragma once

#include "tests/mods/zelk/test_kinds.h"
#include "zelk/interactions/combat_target.h"

namespace orvane::test {

// Attacks what it hears, and runs when it is hit.
inline zelk::MobDefinition wolf() {
    // hear_distance_value equals attack_threshold, so change them together: a test expects this
    // kind to be fighting within a second of a player coming to 4 nodes, inside hear_distance.
    return {
        .name = "wolf",
        .modname = "test",
        .generic = {.base_health = 5, .envid = "on_ground_1", .kill_result = {"default:stick 2", "default:dirt"}},
        .movement = {.min_accel = 0.5, .max_accel = 0.9, .max_speed = 1.5, .guardspawnpoint = true},
        .combat = zelk::Combat{.starts_attack = true, .melee = {.maxdamage = 5, .range = 2}},
        .attention = zelk::Attention{.hear_distance = 5,
                                     .hear_distance_value = 20,
                                     .attention_distance = 10,
                                     .attention_distance_value = 0.2,
                                     .attention_max = 25,
                                     .watch_threshold = 10,
                                     .attack_threshold = 20},
        .states = {{.name = "default",
                    .movgen = "follow_mov_gen",
                    .typical_state_time = 9999,
                    .graphics_3d = model({-0.5, -0.7, -0.5, 0.5, 0.7, 0.5})}},
    };
}

// Attacks what it sees. Every blow takes 1.
inline zelk::MobDefinition monster(std::string chasing_generator = "follow_mov_gen") {
    // The generator goes to the combat state alone; the default state keeps "none", so
    // monster("none") stands still both in peace and in a fight.
    return {
        .name = "monster",
        .modname = "test",
        .generic = {.base_health = 20, .envid = "on_ground_1", .kill_result = "default:stick 2"},
        .movement = {.min_accel = 0.3, .max_accel = 0.75, .max_speed = 1, .follow_speedup = 20},
        .combat = zelk::Combat{.starts_attack = true, .angryness = 1, .melee = {.range = 2}},
        .sound = {.hit = SoundSpec{"hit"}, .die = SoundSpec{"die"}},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 9999,
                    .graphics_3d = model({-0.3, -1, -0.3, 0.3, 0.7, 0.3})},
                   {.name = "combat", .movgen = std::move(chasing_generator), .typical_state_time = 9999}},
    };
}

// The explicit state_mode is what NoOrderOfEventsLeavesACombatStateWithoutATarget compares with
// the target, so a state built here must be held only while there is one.
inline zelk::State combat_state(std::string name, std::string movgen) {
    return {.name = std::move(name),
            .movgen = std::move(movgen),
            .typical_state_time = 9999,
            .state_mode = zelk::StateMode::combat};
}

inline zelk::MobDefinition guard() {
    // Starts as a copy of follower() and keeps its states, with the two combat states added behind
    // them. The new name lets both kinds be registered in one world.
    zelk::MobDefinition kind = follower();
    kind.name = "guard";
    kind.combat = {.starts_attack = true, .angryness = 1, .attack_hostile_mobs = true, .melee = {2, 2}};
    kind.states.push_back(combat_state("combat_melee", "none"));
    kind.states.push_back(combat_state("combat", "follow_mov_gen"));
    return kind;
}

// Shoots from where it stands.
inline zelk::MobDefinition shooter(std::string name, std::string projectile, bool balistic = false) {
    // Built on monster("none"), so its plain combat state does not chase either. That base also
    // sets combat, which the distance line below dereferences.
    zelk::MobDefinition kind = monster("none");
    kind.name = std::move(name);
    kind.combat->distance = {.attack = std::move(projectile), .range = 17, .min_range = 5, .balistic = balistic};
    kind.states.push_back(combat_state("combat_distance", "none"));
    return kind;
}

// Fixture for fights near the origin: start_with parks the player far off, then a test spawns mobs
// and brings the player in with go_to or provokes them with strike.
class FightTest : public ZelkTest {
protected:
    // About 56 nodes from the origin. Tests that want the player at hand from the start put their
    // mobs near x 38, z 40 instead, about two nodes from here.
    static constexpr Vec3 far_away{40, 0.5, 40};

    // Ground nodes are centred on y 0, so their upper face lies at 0.5.
    static Vec3 on_ground(double x, double z = 0) { return {x, 0.5, z}; }

    // "alice" is out of every mob's reach.
    void start_with(std::vector<zelk::MobDefinition> kinds, WorldSetup setup = {}) {
        // Has to precede the base call, which takes the setup over; it replaces any view_range a
        // caller passed.
        setup.settings["view_range"] = "6";
        ZelkTest::start_with(std::move(kinds), std::move(setup));
        go_to(far_away);
    }

    // A mob that nobody owns.
    Object wild(const std::string& name, double x, double z = 0) {
        // y1 is the box's lower edge, below the origin. A monster's is -1, so it spawns at 0.5 + 1
        // = 1.5 with its feet on the ground. The kind must have been given to start_with.
        const Box& box = host().registry().entity_def("test:" + name)->collisionbox;
        return spawn("test:" + name, on_ground(x, z).above(-box.y1));
    }

    // Punches directly with a made-up tool, so neither the wielded item nor the distance to the
    // hitter matters.
    static void strike(Object victim, Object hitter, double damage = 1) {
        victim.punch({.hitter = hitter, .tool = {.damage_groups = {{"fleshy", damage}}}});
    }

    // Without a target the name of an empty Object is asked for. Like is_fighting, this needs a
    // kind that has combat.
    static std::string target_of(Object object) {
        return zelk::fighting::get_target_name(mob(object).dynamic_data.combat->target.value_or(Object()));
    }

    static bool is_fighting(Object object) { return mob(object).dynamic_data.combat->target.has_value(); }
    static bool is_locked(Object object) { return mob(object).dynamic_data.state.locked; }
};

}  // namespace orvane::test
