/*
 * Describes a mob whose harm comes from blowing up, and registers a compatibility spawner for it.
 * mod_info hands zelk::creature_mod the definition along with register_entities, which goes in as
 * a function to be called with the zelk runtime before the mob is added.
 */
#include "animal_creeper/animal_creeper.h"

#include "zelk/compatibility.h"

namespace orvane::animal_creeper {
namespace {

void register_entities(zelk::Runtime& zelk_rtd) {
    // The name is the prototype's modname and name joined by a colon, so renaming the mob means
    // changing it here as well.
    zelk::register_compatibility_spawner(zelk_rtd, "animal_creeper:creeper", "_at_night");
}

}  // namespace

// Melee has a maxdamage of 0, so the damage is left to self_destruct: 15 with a range of 5, after
// a delay of 5, and a smaller range of 1.5 for nodes. A single state both moves the mob and
// carries its graphics. There is no animation table, so that state names no animation.
zelk::MobDefinition creeper_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 1.5};
    const zelk::Graphics3d model{
        .mesh = "boombomb.b3d",
        .textures = {"boombomb_mesh.png"},
        .collisionbox = {-1, -1, -1, 1, 1, 1},
    };
    // clang-format off
    return {
        .name = "creeper",
        .modname = "animal_creeper",
        .factions = {.member = {"monsters"}},
        .generic = {
            .description = "BoomBomb",
            .base_health = 3,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"monster", 90}, {"fleshy", 45}},
            .groups = zelk::not_in_creative_inventory,
        },
        .movement = {.min_accel = 0.4, .max_accel = 0.6, .max_speed = 2, .pattern = "stop_and_go", .follow_speedup = 5},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.95,
            .sun_sensitive = true,
            .melee = {.maxdamage = 0, .range = 2, .speed = 1},
            .self_destruct = zelk::SelfDestruct{.damage = 15, .range = 5, .node_damage_range = 1.5, .delay = 5},
        },
        .spawning = {
            .primary_algorithms = {
                {.algorithm = "at_night_spawner", .rate = 0.02, .density = 500, .height = 2, .respawndelay = 60},
            },
        },
        .sound = {
            .random = zelk::RandomSound{
                .sounds = {{.name = "animal_creeper_random_1", .gain = 1, .max_hear_distance = 75}},
                .min_delta = 10,
                .chance = 0.5,
            },
            .self_destruct = SoundSpec{.name = "animal_creeper_bomb_explosion", .gain = 2, .max_hear_distance = 150},
        },
        .states = {
            {.name = "default", .movgen = "probab_mov_gen", .typical_state_time = 30,
             .graphics = sprite, .graphics_3d = model},
        },
    };
    // clang-format on
}

ModInfo mod_info() {
    // No dependency is listed, and the definition names no item of another mod.
    return zelk::creature_mod({
        .name = "animal_creeper",
        .version = "0.0.19",
        .log = {.loading = "MOD: animal_creeper mod loading ...", .loaded = "MOD: animal_creeper mod         version "},
        .before_adding = register_entities,
        .kinds = {creeper_prototype()},
    });
}

}  // namespace orvane::animal_creeper
