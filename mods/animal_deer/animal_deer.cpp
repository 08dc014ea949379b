/*
 * Builds a male and a female deer from one definition, and makes them flee from what they notice.
 * deer_m_prototype holds the shared values; deer_f_prototype copies it, then replaces name,
 * description, drop and states. The attention settings carry deer_watch_callback, which moves a
 * deer into the flee state that deer_states sets up. An entity under an old name is registered
 * before the two kinds are added.
 */
#include "animal_deer/animal_deer.h"

#include "zelk/compatibility.h"
#include "zelk/core/mob_state.h"

namespace orvane::animal_deer {
namespace {

// Mesh and size are what differ between the sexes. The size scales the model alone: the collision
// box is the same at 1 and at 0.9.
std::vector<zelk::State> deer_states(std::string mesh, double size) {
    const zelk::Graphics2d sprite{.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 2};
    const zelk::Graphics3d model{
        .mesh = std::move(mesh),
        .textures = {"animal_deer_mesh_m.png"},
        .collisionbox = {-0.7, -1.25, -0.7, 0.7, 0.8, 0.7},
        .visual_size = {size, size, size},
    };
    // Sleeping, eating and walking have chances of 0.1, 0.25 and 0.5, together 0.85. Flee gives
    // none; deer_watch_callback enters it by that name, so the two must agree.
    return {
        {.name = "default",
         .movgen = "none",
         .typical_state_time = 30,
         .animation = "stand",
         .graphics = sprite,
         .graphics_3d = model},
        {.name = "sleeping", .movgen = "none", .typical_state_time = 300, .chance = 0.1, .animation = "sleep"},
        {.name = "eating", .movgen = "none", .typical_state_time = 20, .chance = 0.25, .animation = "eating"},
        {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.5, .animation = "walk"},
        {.name = "flee", .movgen = "flee_mov_gen", .typical_state_time = 20, .animation = "walk"},
    };
}

// Old versions had only one kind of deer.
void register_old_deer(zelk::Runtime& zelk_rtd) {
    // Forwards to deer_m, so an old deer becomes a male, and the data kept with it is thrown away.
    zelk::register_forwarding_entity(zelk_rtd, {.name = "animal_deer:deer__default"}, "animal_deer:deer_m",
                                     zelk::OldData::discard);
}

}  // namespace

zelk::KillResult::Items deer_m_drop(Random& random) {
    return zelk::draw_drop(random, {{0.25, "animalmaterials:meat_venison 3", "animalmaterials:meat_venison 2"},
                                    {0.25, "animalmaterials:deer_horns 1"},
                                    {0.25, "animalmaterials:fur_deer 1"},
                                    {0.1, "animalmaterials:bone 1"}});
}

zelk::KillResult::Items deer_f_drop(Random& random) {
    // Unlike the male's, this list has no horns, and its venison entry has 0.05 in place of 0.25.
    return zelk::draw_drop(random, {{0.05, "animalmaterials:meat_venison 3", "animalmaterials:meat_venison 2"},
                                    {0.25, "animalmaterials:fur_deer 1"},
                                    {0.1, "animalmaterials:bone 1"}});
}

void deer_watch_callback(zelk::Mob& deer, Object target) {
    // The state changes first so that the target goes to the movement generator that is current
    // after the change; set earlier, it could go to the one being left. The generator is used
    // without a null test, so there must be one by then.
    zelk::mob_state::change_state(deer, "flee");
    deer.dynamic_data.current_movement_gen->set_target(deer, target);
}

zelk::MobDefinition deer_m_prototype() {
    // The watch_threshold of 10 lies below the attention_max of 25, so attention has room to reach
    // it. The hearing distance of 10 is shorter than the attention distance of 15, and pi / 2 is a
    // view angle of 90 degrees.
    return {
        .name = "deer_m",
        .modname = "animal_deer",
        .factions = {.member = {"animals", "forrest_animals"}},
        .generic = {.description = "Deer (m)",
                    .base_health = 25,
                    .envid = "meadow",
                    .armor_groups = Groups{{"fleshy", 75}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = deer_m_drop},
        .movement = {.min_accel = 0.2, .max_accel = 0.4, .min_speed = 0.02, .max_speed = 2, .pattern = "stop_and_go"},
        .catching = zelk::caught_with_lasso,
        .attention = zelk::Attention{.hear_distance = 10,
                                     .hear_distance_value = 20,
                                     .view_angle = zelk::pi / 2,
                                     .own_view_value = 0.2,
                                     .attention_distance = 15,
                                     .attention_distance_value = 0.2,
                                     .attention_max = 25,
                                     .watch_threshold = 10,
                                     .watch_callback = deer_watch_callback},
        .spawning =
            {.primary_algorithms = {{.algorithm = "forrest_mapgen", .rate = 0.002, .density = 200, .height = 2}},
             .secondary_algorithms = {{.algorithm = "forrest", .rate = 0.002, .density = 200, .height = 2}}},
        .animation = {{"walk", {.start_frame = 0, .end_frame = 60, .basevelocity = 0.225}},
                      {"stand", {.start_frame = 61, .end_frame = 120}},
                      {"eating", {.start_frame = 121, .end_frame = 180}},
                      {"sleep", {.start_frame = 181, .end_frame = 240}}},
        .states = deer_states("animal_deer_m.b3d", 1),
    };
}

zelk::MobDefinition deer_f_prototype() {
    // Starts as a full copy, so health, spawning and attention follow any change to the male.
    zelk::MobDefinition hind = deer_m_prototype();
    hind.name = "deer_f";
    hind.generic.description = "Deer (f)";
    hind.generic.kill_result = deer_f_drop;
    hind.states = deer_states("animal_deer_f.b3d", 0.9);
    return hind;
}

ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "animal_deer",
        .version = "0.1.3",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: animal_deer mod loading ... ", .loaded = "MOD: animal_deer mod            version "},
        .before_adding = register_old_deer,
        .kinds = {deer_m_prototype(), deer_f_prototype()},
    });
}

}  // namespace orvane::animal_deer
