// Kinds for the tests of the mob framework, and a world that holds them:
//
//     start_with({walker()});
//     const Object sheep = place_mob("test:walker", {4, 0, 0});
//     enter(sheep, "walking");
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/world_test.h"
#include "zelk/api.h"
#include "zelk/core/mob_state.h"

namespace orvane::test {

inline zelk::Graphics3d model(Box collisionbox) {
    return {.mesh = "test.b3d", .textures = {"test.png"}, .collisionbox = collisionbox};
}

// A grazer like the sheep.
inline zelk::MobDefinition walker() {
    return {
        .name = "walker",
        .modname = "test",
        .generic = {.description = "Walker", .base_health = 10, .envid = "meadow"},
        .movement = {.min_accel = 0.05, .max_accel = 0.1, .min_speed = 0.1, .max_speed = 0.5, .pattern = "stop_and_go"},
        .animation = {{"walk", {0, 60, 0.25}}, {"stand", {61, 120}}, {"eating", {121, 180}}},
        .states =
            {{.name = "default",
              .movgen = "none",
              .typical_state_time = 30,
              .animation = "stand",
              .graphics = zelk::Graphics2d{.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 1.5},
              .graphics_3d = model({-0.65, -0.8, -0.65, 0.65, 0.45, 0.65})},
             {.name = "eating", .movgen = "none", .typical_state_time = 20, .chance = 0.05, .animation = "eating"},
             {.name = "walking",
              .movgen = "probab_mov_gen",
              .typical_state_time = 180,
              .chance = 0.5,
              .animation = "walk"},
             {.name = "flee", .movgen = "flee_mov_gen", .typical_state_time = 10, .animation = "walk"}},
    };
}

// A fish of shallow water.
inline zelk::MobDefinition swimmer() {
    return {
        .name = "swimmer",
        .modname = "test",
        .generic = {.description = "Swimmer", .base_health = 5, .envid = "shallow_waters"},
        .movement = {.canfly = true, .min_accel = 0.1, .max_accel = 0.3, .max_speed = 0.8, .pattern = "swim_pattern1"},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 5,
                    .graphics_3d = model({-0.25, -0.25, -0.25, 0.25, 0.25, 0.25})},
                   {.name = "swiming", .movgen = "probab_mov_gen", .typical_state_time = 30, .chance = 0.45}},
    };
}

// A bird like the gull, which never rests.
inline zelk::MobDefinition flyer() {
    return {
        .name = "flyer",
        .modname = "test",
        .generic = {.description = "Flyer", .base_health = 5, .envid = "flight_1"},
        .movement = {.canfly = true, .min_accel = 0.5, .max_accel = 1, .max_speed = 4, .pattern = "flight_pattern1"},
        .states = {{.name = "default",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 100,
                    .graphics_3d = model({-1, -0.3, -1, 1, 0.3, 1})}},
    };
}

// A guard that does not fight: it keeps to its spawn point or its target, and can patrol.
inline zelk::MobDefinition follower() {
    return {
        .name = "follower",
        .modname = "test",
        .generic = {.description = "Follower", .base_health = 40, .envid = "on_ground_1"},
        .movement = {.min_accel = 0.3,
                     .max_accel = 0.7,
                     .min_speed = 0.01,
                     .max_speed = 1.5,
                     .pattern = "stop_and_go",
                     .guardspawnpoint = true,
                     .teleportdelay = 60,
                     .max_distance = 0.2},
        .patrol = zelk::Patrol{.state = "patrol", .cycle_path = true},
        .animation = {{"walk", {168, 188}}, {"stand", {0, 80}}},
        .states = {{.name = "default",
                    .movgen = "follow_mov_gen",
                    .typical_state_time = 180,
                    .chance = 1,
                    .animation = "stand",
                    .graphics_3d = model({-0.3, -1, -0.3, 0.3, 0.8, 0.3})},
                   {.name = "patrol",
                    .movgen = "mgen_path",
                    .typical_state_time = 9999,
                    .animation = "walk",
                    .state_mode = zelk::StateMode::user_def}},
    };
}

// A setup that also loads the framework and adds the kinds, after its own `load`.
inline WorldSetup with_kinds(std::vector<zelk::MobDefinition> kinds, WorldSetup setup = {}) {
    setup.mods.push_back("zelk");
    setup.load = [kinds = std::move(kinds), load = std::move(setup.load)](Host& host) {
        if (load) load(host);
        for (const zelk::MobDefinition& kind : kinds) zelk::zelk_add_mob(host.mod<zelk::Runtime>(), kind);
    };
    return setup;
}

// The names of a form's buttons, in its order.
inline std::vector<std::string> buttons_of(std::string_view form) {
    std::vector<std::string> names;
    for (const std::string_view element : split(form, ']')) {
        if (element.starts_with("button")) names.emplace_back(split(element, ';').at(2));
    }
    return names;
}

class ZelkTest : public WorldTest {
protected:
    // Starts the server, and "alice" joins.
    void start_with(std::vector<zelk::MobDefinition> kinds, WorldSetup setup = {}) {
        start(with_kinds(std::move(kinds), std::move(setup)));
        join();
    }

    // The same among the nodes of the base game, with the whole log, and with "alice" where no mob runs into her.
    void start_in_game(std::vector<zelk::MobDefinition> kinds, WorldSetup setup = {}) {
        setup.mods.push_back("default");
        setup.log_level = LogLevel::verbose;
        start_with(std::move(kinds), std::move(setup));
        go_to({0, 30, 0});
        set_switch("zelk_log_removed_entities", true);
    }

    void set_switch(std::string_view name, bool on) { set_switch(host(), name, on); }
    static void set_switch(Host& loading, std::string_view name, bool on) {
        loading.mod<zelk::Runtime>().settings.zelk_set_world_setting(name, on);
    }

    // Presses a button of the form that the acting player was last shown, counted from 0.
    void press(std::size_t button, FormFields fields = {}) {
        const Transcript::Form form = last_form();
        fields[buttons_of(form.text).at(button)] = "";
        submit(form.name, fields);
    }

    zelk::Runtime& zelk_rtd() { return mod<zelk::Runtime>(); }

    // The acting player puts the kind's item on top of a node. The handle is empty when no mob came of it.
    Object place_mob(const std::string& kind, NodePos ground) {
        const std::size_t before = mobs(kind).size();
        wield(ItemStack(kind));
        place(ground);
        const std::vector<Object> after = mobs(kind);
        return after.size() > before ? after.back() : Object();
    }

    // In the order of their creation, without the kind's spawners.
    std::vector<Object> mobs(std::string_view kind) {
        std::vector<Object> found = objects(kind);
        std::erase_if(found, [&](Object object) {
            const zelk::Mob* candidate = object.entity<zelk::Mob>();
            return !candidate || candidate->removed || candidate->kind.name != kind;
        });
        return found;
    }

    static zelk::Mob& mob(Object object) {
        zelk::Mob* found = zelk::active_mob(object);
        if (!found) throw std::logic_error("the object is not an active mob");
        return *found;
    }

    static const std::string& state_of(Object object) { return mob(object).current_state().name; }

    // Puts a mob into a state and keeps it there.
    static void enter(Object object, std::string_view state) {
        zelk::Mob& entering = mob(object);
        zelk::mob_state::change_state(entering, state);
        zelk::mob_state::lock(entering, true);
    }
};

}  // namespace orvane::test
