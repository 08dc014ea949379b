/*
 * Defines the vombie, a night monster that the sun destroys. The definition from vombie_prototype
 * carries two handlers: one runs on activation and removes a vombie that stands in sunlight, the
 * other runs on each step and adds flames while it burns. Both read the map's light and compare it
 * with LIGHT_MAX. mod_info also passes register_entities, which registers the flame that the step
 * handler relies on.
 */
#include "animal_vombie/animal_vombie.h"

#include "animal_vombie/flame.h"
#include "default/default.h"
#include "zelk/compatibility.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::animal_vombie {
namespace {

using default_::LIGHT_MAX;

// A vombie never wakes in the sun, however it came there.
void vombie_on_activate_handler(zelk::Mob& mob) {
    const std::optional<int> light = mob.zelk_rtd.map.light(to_node(mob.position()));
    // Without a light value there is no telling whether the sun shines here, so the vombie stays
    // and the log gets an error.
    if (!light) {
        mob.zelk_rtd.log(LogLevel::error, "ANIMALS:Vombie Bug!!! didn't get a light value for ",
                         zelk::printpos(mob.position()));
    } else if (*light > LIGHT_MAX) {
        // Light of exactly LIGHT_MAX is still allowed. The removal comes last, so nothing here
        // uses the mob after it.
        zelk::spawning::remove(mob);
    }
}

// Shows the burning. The harm that the sun does is the framework's, as for every sun-sensitive kind.
void vombie_on_step_handler(zelk::Mob& mob, Seconds, Seconds) {
    zelk::Runtime& zelk_rtd = mob.zelk_rtd;
    // Either switch ends the step before the map is asked for light, which saves that lookup for
    // every vombie on every step.
    if (!zelk_rtd.switches.vombie_3d_burn_animation_enabled || zelk_rtd.switches.zelk_disable_3d_mode) return;
    const Vec3 base = mob.getbasepos();
    // Unknown light counts as 0, so as dark, and shows no flame. It is read at the base, where the
    // flame will appear, and not at position() as on activation.
    if (zelk_rtd.map.light(to_node(base)).value_or(0) <= LIGHT_MAX) return;
    // x and z shift by up to half a node each, so that the flames of successive steps spread about
    // the feet instead of piling up on one point.
    const Vec3 offset{zelk_rtd.random.between(-0.5, 0.5), 0, zelk_rtd.random.between(-0.5, 0.5)};
    zelk_rtd.objects.add_entity(base + offset, vombie_flame);
}

void register_entities(zelk::Runtime& zelk_rtd) {
    // The step handler adds the flame by name, so it has to be registered before a vombie can
    // burn.
    register_flame(zelk_rtd.host);
    zelk::register_compatibility_spawner(zelk_rtd, "animal_vombie:vombie", "_at_night");
}

}  // namespace

// This is a function because the bones are a matter of chance; a fixed drop, such as the sheep's,
// can be a plain string.
zelk::KillResult::Items vombie_drop(Random& random) {
    return zelk::draw_drop(random, {{0.05, "animalmaterials:bone 2", "animalmaterials:bone 1"}},
                           {"animalmaterials:meat_undead 1"});
}

// The combat state has a typical time of 9999, against 30 and 120 for the others, so in practice a
// fight does not run out. The name and modname have to agree with the "animal_vombie:vombie" in
// register_entities. Both spawners set a respawndelay, 10 at night and 300 in shadows, so losses
// are made good far sooner at night.
zelk::MobDefinition vombie_prototype() {
    const zelk::Graphics2d sprite{.sprite_scale = {4, 4}, .sprite_div = {6, 2}, .visible_height = 2.2};
    const zelk::Graphics3d model{
        .mesh = "animal_vombie_vombie.b3d",
        .textures = {"animal_vombie_vombie_mesh.png"},
        .collisionbox = {-0.3, -1.0, -0.3, 0.3, 0.7, 0.3},
    };
    // clang-format off
    return {
        .name = "vombie",
        .modname = "animal_vombie",
        .factions = {.member = {"monsters", "undead"}},
        .generic = {
            .description = "Vombie",
            .base_health = 8,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 95}, {"daemon", 30}},
            .groups = zelk::not_in_creative_inventory,
            .kill_result = vombie_drop,
            .custom_on_activate_handler = vombie_on_activate_handler,
            .custom_on_step_handler = vombie_on_step_handler,
        },
        .movement = {.min_accel = 0.3, .max_accel = 0.75, .max_speed = 1, .pattern = "stop_and_go",
                     .follow_speedup = 20},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 1,
            .sun_sensitive = true,
            .melee = {.maxdamage = 2, .range = 2, .speed = 1},
        },
        .spawning = {
            .primary_algorithms = {
                {.algorithm = "at_night_spawner", .rate = 0.05, .density = 20, .height = 2, .respawndelay = 10},
                {.algorithm = "shadows_spawner", .rate = 0.05, .density = 25, .height = 2, .respawndelay = 300},
            },
        },
        .sound = {
            .random = zelk::RandomSound{
                .sounds = {{.name = "animal_vombie_random_1", .gain = 0.05, .max_hear_distance = 5}},
                .min_delta = 10,
                .chance = 0.5,
            },
            .sun_damage = SoundSpec{.name = "animal_vombie_sun_damage", .gain = 0.25, .max_hear_distance = 7},
        },
        .animation = {
            {"stand", {.start_frame = 0, .end_frame = 80}},
            {"walk", {.start_frame = 168, .end_frame = 188}},
            {"attack", {.start_frame = 81, .end_frame = 110}},
        },
        .states = {
            {.name = "default", .movgen = "none", .typical_state_time = 30, .animation = "stand",
             .graphics = sprite, .graphics_3d = model},
            {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 120, .chance = 0.5,
             .animation = "walk"},
            {.name = "combat", .movgen = "mgen_path", .typical_state_time = 9999, .animation = "attack"},
        },
    };
    // clang-format on
}

// default is listed for LIGHT_MAX, and animalmaterials for the items that vombie_drop names.
ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "animal_vombie",
        .version = "0.0.26",
        .depends = {"animalmaterials", "default"},
        .log = {.loading = "MOD: loading animal_vombie ... ", .loaded = "MOD: animal_vombie mod          version "},
        .before_adding = register_entities,
        .kinds = {vombie_prototype()},
    });
}

}  // namespace orvane::animal_vombie
