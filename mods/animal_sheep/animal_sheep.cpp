/*
 * Defines three kinds that are linked by change: shearing turns the sheep into sheep_naked, which
 * becomes a sheep again after its delay, as the lamb does after a longer one. sheep_prototype is
 * the base, and sheep_to_be passes it to grows_into for the other two, which then replace what
 * differs. All three take their states from sheep_states, so behaviour is changed in one place
 * while each kind supplies its own looks.
 */
#include "animal_sheep/animal_sheep.h"

#include "zelk/runtime.h"

namespace orvane::animal_sheep {
namespace {

constexpr Box sheep_box{-0.65, -0.8, -0.65, 0.65, 0.45, 0.65};
// The factor is the same 0.6 as in the lamb's visual_size, so that the box fits the smaller model:
// its floor moves from -0.8 to -0.48 and its top from 0.45 to 0.27.
constexpr Box lamb_box = sheep_box * 0.6;

// Five minutes for the wool, against half an hour for a lamb.
constexpr Seconds time_to_grow_wool = 300;
constexpr Seconds time_to_grow_up = 1800;

const zelk::Graphics2d sheep_sprite{.sprite_scale = {4, 4}, .sprite_div = {6, 1}, .visible_height = 1.5};

// Each animation named here has to be a key of the table in sheep_prototype. The first state
// carries the sprite and the model, and the others give none. Fleeing borrows the walk, as that
// table has no frames for running.
std::vector<zelk::State> sheep_states(const zelk::Graphics2d& sprite, const zelk::Graphics3d& model) {
    return {
        {.name = "default",
         .movgen = "none",
         .typical_state_time = 30,
         .animation = "stand",
         .graphics = sprite,
         .graphics_3d = model},
        {.name = "sleeping", .movgen = "none", .typical_state_time = 300, .animation = "sleep"},
        {.name = "eating", .movgen = "none", .typical_state_time = 20, .chance = 0.05, .animation = "eating"},
        {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.5, .animation = "walk"},
        {.name = "flee", .movgen = "flee_mov_gen", .typical_state_time = 10, .animation = "walk"},
    };
}

// The lamb, and the shorn sheep whose wool grows back.
zelk::MobDefinition sheep_to_be(std::string name, std::string description, Seconds delay) {
    // sheep_prototype builds a new definition on each call, so whatever the callers change
    // afterwards leaves the sheep itself alone.
    return zelk::grows_into(
        sheep_prototype(),
        {.name = std::move(name), .description = std::move(description), .delay = delay, .density = 50, .height = 2});
}

void register_scissors_recipe(zelk::Runtime& zelk_rtd) {
    const std::string steel = "default:steel_ingot", stick = "default:stick";
    // The shape counts: two ingots one above the other, with a stick at each lower corner, make
    // five scissors.
    zelk_rtd.registry.register_craft(ShapedRecipe{.output = "animalmaterials:scissors 5",
                                                  .rows = {{"", steel, ""}, {"", steel, ""}, {stick, "", stick}}});
}

}  // namespace

// transforms_to joins the mod's name and the kind's name with a colon, so renaming sheep_naked
// means changing it here too. The frame ranges follow one another without overlap and belong to
// the mesh that all three kinds use.
zelk::MobDefinition sheep_prototype() {
    return {
        .name = "sheep",
        .modname = "animal_sheep",
        .factions = {.member = {"animals", "grassland_animals"}},
        .generic = {.description = "Sheep",
                    .base_health = 10,
                    .envid = "meadow",
                    .armor_groups = Groups{{"fleshy", 85}},
                    .groups = zelk::not_in_creative_inventory.with("sheerable", 1).with("wool", 1),
                    .kill_result = "animalmaterials:meat_lamb 2"},
        .movement = {.min_accel = 0.05, .max_accel = 0.1, .min_speed = 0.1, .max_speed = 0.5, .pattern = "stop_and_go"},
        .catching = zelk::caught_with_lasso,
        .harvest = zelk::Harvest{.tool = "animalmaterials:scissors",
                                 .max_tool_usage = 10,
                                 .result = "wool:white 1",
                                 .transforms_to = "animal_sheep:sheep_naked"},
        .hunger =
            zelk::Hunger{.target_nodes = {"default:junglegrass", "default:sapling", "default:grass_1",
                                          "default:grass_2", "default:grass_3", "default:grass_4", "default:grass_5"},
                         .range = 10,
                         .chance = 0.2,
                         .typical_walk_time = 30},
        .spawning = {.primary_algorithms = {{.algorithm = "willow_mapgen", .rate = 0.002, .density = 50, .height = 2}},
                     .secondary_algorithms = {{.algorithm = "willow", .rate = 0.002, .density = 50, .height = 2}}},
        .sound = {.random =
                      zelk::RandomSound{.sounds = {{.name = "Mudchute_sheep_1", .gain = 0.5, .max_hear_distance = 10}},
                                        .min_delta = 30,
                                        .chance = 0.5},
                  .harvest = SoundSpec{.name = "animal_sheep_harvest", .gain = 0.8, .max_hear_distance = 5}},
        .animation = {{"walk", {.start_frame = 0, .end_frame = 60, .basevelocity = 0.25}},
                      {"stand", {.start_frame = 61, .end_frame = 120}},
                      {"eating", {.start_frame = 121, .end_frame = 180}},
                      {"sleep", {.start_frame = 181, .end_frame = 240}}},
        .states = sheep_states(
            sheep_sprite,
            {.mesh = "animal_sheep_sheep.b3d", .textures = {"animal_sheep_mesh.png"}, .collisionbox = sheep_box}),
    };
}

zelk::MobDefinition sheep_naked_prototype() {
    zelk::MobDefinition shorn = sheep_to_be("sheep_naked", "Naked sheep", time_to_grow_wool);
    // The list of states is replaced as a whole, not merged. Mesh, box and sprite are the woolly
    // sheep's, and the texture is what differs.
    shorn.states = sheep_states(
        sheep_sprite,
        {.mesh = "animal_sheep_sheep.b3d", .textures = {"animal_sheep_naked_mesh.png"}, .collisionbox = sheep_box});
    return shorn;
}

// Health carries over when a lamb grows up, so it is its thin coat that makes it weak.
zelk::MobDefinition lamb_prototype() {
    zelk::MobDefinition lamb = sheep_to_be("lamb", "Lamb", time_to_grow_up);
    // The value works as a percentage of the harm let through: a blow of 20 costs a lamb 20, but a
    // sheep with 85 only 17.
    lamb.generic.armor_groups = Groups{{"fleshy", 100}};
    lamb.generic.kill_result = "animalmaterials:meat_lamb 1";
    // Sprite, box and model shrink together, the sprite from 4 to 4 * 0.6 = 2.4. Whoever changes
    // one has to change the others, or the lamb is hit where it is not seen.
    lamb.states = sheep_states({.sprite_scale = {2.4, 2.4}, .sprite_div = {6, 1}, .visible_height = 1},
                               {.mesh = "animal_sheep_sheep.b3d",
                                .textures = {"animal_sheep_mesh.png"},
                                .collisionbox = lamb_box,
                                .visual_size = {0.6, 0.6, 0.6}});
    return lamb;
}

ModInfo mod_info() {
    // wool is listed for what shearing yields, animalmaterials for the meat and the scissors.
    // sheep_naked has to be among the kinds, because the sheep's harvest refers to it by name.
    return zelk::creature_mod({
        .name = "animal_sheep",
        .version = "0.1.3",
        .depends = {"animalmaterials", "wool"},
        .log = {.loading = "MOD: animal_sheep mod loading ...",
                .adding = "\tadding animal ",
                .loaded = "MOD: animal_sheep mod           version "},
        .before_adding = register_scissors_recipe,
        .kinds = {sheep_prototype(), sheep_naked_prototype(), lamb_prototype()},
    });
}

}  // namespace orvane::animal_sheep
