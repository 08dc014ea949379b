/*
 * Describes the blue and white fish as data for the framework. mod_info wraps the one definition
 * that fish_blue_white_prototype builds, and that definition hands over fish_blue_white_drop as a
 * function, so the drop is worked out from a random source instead of being fixed.
 */
#include "animal_fish_blue_white/animal_fish_blue_white.h"

namespace orvane::animal_fish_blue_white {

// Each scale is listed with a chance of 0.01, the three fish without one. The number after an
// item's name is its count.
zelk::KillResult::Items fish_blue_white_drop(Random& random) {
    return zelk::draw_drop(random, {{0.01, "animalmaterials:scale_blue 1"}, {0.01, "animalmaterials:scale_white 1"}},
                           {"animalmaterials:fish_bluewhite 3"});
}

zelk::MobDefinition fish_blue_white_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {2, 1}, .sprite_div = {1, 1}, .visible_height = 1};
    // The box is a cube with sides of 0.5, centred on the fish's position.
    const zelk::Graphics3d model{
        .mesh = "fish_blue_white.b3d",
        .textures = {"fish_blue_white_mesh.png"},
        .collisionbox = {-0.25, -0.25, -0.25, 0.25, 0.25, 0.25},
    };
    // Strings tie the parts together: a state's animation has to be a key of .animation, here
    // stand or swim, and the compiler cannot check that. The first state carries the graphics, and
    // the second gives none.
    return {
        .name = "fish_blue_white",
        .modname = "animal_fish_blue_white",
        .factions = {.member = {"animals", "fish"}},
        .generic = {.description = "Blue white fish",
                    .base_health = 5,
                    .envid = "shallow_waters",
                    .armor_groups = Groups{{"fleshy", 80}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = fish_blue_white_drop},
        .movement = {.canfly = true, .min_accel = 0.1, .max_accel = 0.3, .max_speed = 0.8, .pattern = "swim_pattern1"},
        .catching = zelk::caught_with_net,
        .hunger = zelk::Hunger{.target_entities = {"fishing:bobber_entity"},
                               .range = 15,
                               .chance = 0.5,
                               .typical_walk_time = 30,
                               .keep_food = true},
        .spawning = {.primary_algorithms = {{.algorithm = "in_shallow_water_spawner",
                                             .rate = 0.02,
                                             .density = 150,
                                             .height = -1,
                                             .respawndelay = 60}}},
        .animation = {{"swim", {.start_frame = 81, .end_frame = 155}}, {"stand", {.start_frame = 1, .end_frame = 80}}},
        .states = {{.name = "default",
                    .movgen = "none",
                    .typical_state_time = 5,
                    .animation = "stand",
                    .graphics = sprite,
                    .graphics_3d = model},
                   {.name = "swiming",
                    .movgen = "probab_mov_gen",
                    .typical_state_time = 30,
                    .chance = 0.45,
                    .animation = "swim"}},
    };
}

// animalmaterials is listed because the dropped items are its own. The bobber's mod is not, which
// keeps it optional: the hunger entry merely names the entity.
ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "animal_fish_blue_white",
        .version = "0.1.0",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: animal_fish_blue_white loading ...",
                .loaded = "MOD: animal_fish_blue_white mod version "},
        .kinds = {fish_blue_white_prototype()},
    });
}

}  // namespace orvane::animal_fish_blue_white
