/*
 * Describes one swimming creature that starts fights as plain data, and hands it to
 * zelk::creature_mod() with its log texts and its dependency. The definition keeps shark_drop as a
 * function instead of a finished list, so the draw is made anew at each call, with the caller's
 * random source. Nothing here keeps state between calls.
 */
#include "mob_shark/mob_shark.h"

namespace orvane::mob_shark {

zelk::KillResult::Items shark_drop(Random& random) {
    return zelk::draw_drop(random, {{0.01, "animalmaterials:shark_tooth 3"}, {0.01, "animalmaterials:shark_skin 1"}},
                           {"animalmaterials:fish_shark 3"});
}

zelk::MobDefinition shark_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {2, 1}, .sprite_div = {1, 1}, .visible_height = 1};
    // The box reaches 0.5 below the position. Activation passes the negated lower edge, here 0.5,
    // to fix_base_pos(), so a new lower edge also changes how the shark is set in place.
    const zelk::Graphics3d model{
        .mesh = "mob_shark.b3d",
        .textures = {"mob_shark_shark_mesh.png"},
        .collisionbox = {-0.75, -0.5, -0.75, 0.75, 0.5, 0.75},
    };
    // Registration needs the state named "default": its generator must be registered, and the
    // kind's looks and body are taken from it. The sprite and the model therefore stand there,
    // while the other two states name no graphics. An envid without a registered environment fails
    // an assertion in make_kind().
    return {
        .name = "shark",
        .modname = "mob_shark",
        .factions = {.member = {"animals", "fish", "sharks"}},
        .generic = {.description = "Shark",
                    .base_health = 5,
                    .envid = "deep_water",
                    .armor_groups = Groups{{"fleshy", 20}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = shark_drop},
        .movement = {.canfly = true,
                     .min_accel = 0.1,
                     .max_accel = 0.3,
                     .max_speed = 0.8,
                     .pattern = "swim_pattern1",
                     .follow_speedup = {20, 1.5, 20}},
        .combat =
            zelk::Combat{.starts_attack = true, .angryness = 1, .melee = {.maxdamage = 5, .range = 2, .speed = 1}},
        .spawning = {.primary_algorithms = {{.algorithm = "deep_water_spawner",
                                             .rate = 0.02,
                                             .density = 450,
                                             .height = -1,
                                             .respawndelay = 60}}},
        .animation = {{"swim", {.start_frame = 80, .end_frame = 160}}, {"stand", {.start_frame = 1, .end_frame = 80}}},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 30,
                    .animation = "stand",
                    .graphics = sprite,
                    .graphics_3d = model},
                   {.name = "swiming",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 180,
                    .chance = 0.9,
                    .animation = "swim"},
                   {.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = 9999, .animation = "swim"}},
    };
}

ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "mob_shark",
        .version = "0.0.1",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: mob_shark loading ...", .loaded = "MOD: mob_shark mod version "},
        .kinds = {shark_prototype()},
    });
}

}  // namespace orvane::mob_shark
