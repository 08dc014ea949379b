/*
 * Builds four related mobs with two helpers: cattle_states gives them a common set of behaviours,
 * and calf derives a young animal from its adult. The cow is written out in full, the steer is a
 * changed copy of it, and the calves start from the cow and the steer. An edit to cow_prototype
 * therefore reaches the steer, and can reach the calves through grows_into.
 */
#include "animal_cow/animal_cow.h"

namespace orvane::animal_cow {
namespace {

// Not centred: x runs from -1.5 to 0.8, 2.3 in all, so the animal reaches further to one side of
// its origin.
constexpr Box cow_box{-1.5, -1.5, -0.75, 0.8, 0.7, 0.75};
// The factor is the same as the steer's visual_size, so the two must change together or box and
// model drift apart.
constexpr Box steer_box = cow_box * 1.1;
constexpr Box calf_box{-0.8, -0.8, -0.5, 0.8, 0.8, 0.5};

// In seconds, so one hour.
constexpr Seconds time_to_grow_up = 3600;

std::vector<zelk::State> cattle_states(const zelk::Graphics2d& sprite, const zelk::Graphics3d& model) {
    // The chances of walking, eating and default add up to 1, and flee gives none. Sprite and
    // model sit on the default state alone. The animations walk, eat and stand must be in the
    // animation table of the mob that uses these states.
    return {
        {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.5, .animation = "walk"},
        {.name = "flee", .movgen = "flee_mov_gen", .typical_state_time = 30, .animation = "walk"},
        {.name = "eating", .movgen = "none", .typical_state_time = 45, .chance = 0.25, .animation = "eat"},
        {.name = "default",
         .movgen = "none",
         .typical_state_time = 45,
         .chance = 0.25,
         .animation = "stand",
         .graphics = sprite,
         .graphics_3d = model},
    };
}

// Health carries over when a calf grows up, so it is its thin hide that makes it weak.
zelk::MobDefinition calf(std::string name, std::string description, const zelk::MobDefinition& adult) {
    // grows_into supplies the base and the growth; the assignments below have to follow it,
    // because they replace parts of what it returned.
    zelk::MobDefinition young = zelk::grows_into(adult, {.name = std::move(name),
                                                         .description = std::move(description),
                                                         .delay = time_to_grow_up,
                                                         .density = 200,
                                                         .height = 2});
    young.generic.armor_groups = Groups{{"fleshy", 100}};
    // A fixed 2 beef, where the adults' drop is drawn at random.
    young.generic.kill_result = "animalmaterials:meat_beef 2";
    young.states = cattle_states({.sprite_scale = {2, 2}, .sprite_div = {6, 1}, .visible_height = 1},
                                 {.mesh = "animal_calf.b3d", .textures = {"calf_mesh.png"}, .collisionbox = calf_box});
    return young;
}

}  // namespace

zelk::KillResult::Items cattle_drop(Random& random) {
    // Beef is the one entry with two stacks, of 6 and of 5. The draw uses the caller's generator.
    return zelk::draw_drop(random, {{0.25, "animalmaterials:meat_beef 6", "animalmaterials:meat_beef 5"},
                                    {0.25, "animalmaterials:coat_cattle 1"},
                                    {0.1, "animalmaterials:bone 1"}});
}

// Milking takes a drinking glass and uses it up, with a min_delay of 60. The two spawning entries
// repeat the same rate, density and height, and nothing keeps them in step if one is edited.
zelk::MobDefinition cow_prototype() {
    return {
        .name = "cow",
        .modname = "animal_cow",
        .factions = {.member = {"animals", "grassland_animals"}},
        .generic = {.description = "Cow",
                    .base_health = 40,
                    .envid = "meadow",
                    .armor_groups = Groups{{"fleshy", 60}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = cattle_drop},
        .movement =
            {.min_accel = 0.05, .max_accel = 0.1, .min_speed = 0.025, .max_speed = 0.3, .pattern = "stop_and_go"},
        .catching = zelk::caught_with_lasso,
        .harvest = zelk::Harvest{.tool = "vessels:drinking_glass",
                                 .tool_consumed = true,
                                 .result = "animalmaterials:milk",
                                 .min_delay = 60},
        .spawning =
            {.primary_algorithms = {{.algorithm = "big_willow_mapgen", .rate = 0.001, .density = 200, .height = 2}},
             .secondary_algorithms = {{.algorithm = "big_willow", .rate = 0.001, .density = 200, .height = 2}}},
        .sound = {.random =
                      zelk::RandomSound{.sounds = {{.name = "Mudchute_cow_1", .gain = 1, .max_hear_distance = 10}},
                                        .min_delta = 30,
                                        .chance = 0.5}},
        .animation = {{"walk", {.start_frame = 170, .end_frame = 250, .basevelocity = 0.35}},
                      {"stand", {.start_frame = 0, .end_frame = 80}},
                      {"eat", {.start_frame = 81, .end_frame = 169}}},
        .states = cattle_states({.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 2},
                                {.mesh = "animal_cow.b3d", .textures = {"cow_mesh.png"}, .collisionbox = cow_box}),
    };
}

zelk::MobDefinition steer_prototype() {
    zelk::MobDefinition steer = cow_prototype();
    steer.name = "steer";
    steer.generic.description = "Steer";
    // Removes the copied harvest, so that a steer gives no milk. Health, armour, drops and
    // spawning stay the cow's.
    steer.harvest.reset();
    steer.states = cattle_states({.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 2},
                                 {.mesh = "animal_steer.b3d",
                                  .textures = {"steer_mesh.png"},
                                  .collisionbox = steer_box,
                                  .visual_size = {1.1, 1.1, 1.1}});
    return steer;
}

zelk::MobDefinition baby_calf_f_prototype() {
    return calf("baby_calf_f", "Baby Calf (f)", cow_prototype());
}

zelk::MobDefinition baby_calf_m_prototype() {
    return calf("baby_calf_m", "Baby Calf (m)", steer_prototype());
}

ModInfo mod_info() {
    // vessels is needed for the glass that milking takes, animalmaterials for the milk and the
    // drops.
    return zelk::creature_mod({
        .name = "animal_cow",
        .version = "0.1.3",
        .depends = {"animalmaterials", "vessels"},
        .log = {.loading = "MOD: animal_cow mod loading ...",
                .adding = "\tadding ",
                .loaded = "MOD: animal_cow mod             version "},
        .kinds = {baby_calf_f_prototype(), baby_calf_m_prototype(), cow_prototype(), steer_prototype()},
    });
}

}  // namespace orvane::animal_cow
