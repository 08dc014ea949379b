#include "llama/llama.h"

#include "barn/barn.h"
#include "zelk/api.h"
#include "zelk/creature_mod.h"

namespace orvane::llama {
namespace {

constexpr const char* tuft = "llama:tuft";

// A drop lies for half the delay, and goes to whoever punches it.
const zelk::RandomDrop shedding{.result = tuft, .chance = 0.05, .min_delay = 120};

// A punch with a saddle mounts, and the rider's next punch dismounts.
const zelk::Ride riding{
    .walkspeed = 5,
    .sneakspeed = 1,
    .attacheoffset = {0, 8, 0},
    .texturemod = "^llama_saddle.png",
    .walk_anim = "walk",
};

// It keeps the peace until it is hit, and then every other blow earns a kick.
const zelk::Combat temper{.angryness = 0.5, .melee = {.maxdamage = 1, .range = 2, .speed = 2}};

// Whenever a state's time is up the next is drawn by its chance, and "default" follows if none is.
std::vector<zelk::State> daily_round() {
    const zelk::Graphics2d sprite{.sprite_scale = {3, 3}, .sprite_div = {6, 1}, .visible_height = 1.8};
    const zelk::Graphics3d model{
        .mesh = "llama.b3d",
        .textures = {"llama.png"},
        .collisionbox = {-0.45, -0.9, -0.45, 0.45, 0.9, 0.45},
    };
    const auto is_night = [](zelk::Mob& llama, const zelk::State&) {
        const double time = llama.zelk_rtd.host.clock().time_of_day();
        return time < 0.2 || time > 0.8;
    };
    return {
        {.name = "default",
         .movgen = "none",
         .typical_state_time = 15,
         .animation = "stand",
         .graphics = sprite,
         .graphics_3d = model},
        {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 60, .chance = 0.5, .animation = "walk"},
        {.name = "sleeping",
         .typical_state_time = 120,
         .chance = 0.5,
         .animation = "sleep",
         .HANDLER_precondition = is_night},
    };
}

zelk::MobDefinition llama_prototype() {
    return {
        .name = "llama",
        .modname = "llama",
        .generic = {.description = "Llama", .base_health = 20, .envid = "meadow", .kill_result = "llama:tuft 2"},
        .movement = {.min_accel = 0.1, .max_accel = 0.3, .min_speed = 0.2, .max_speed = 0.8, .pattern = "stop_and_go"},
        .catching = zelk::caught_with_lasso,
        .combat = temper,
        .random_drop = shedding,
        .ride = riding,
        .spawning = {.primary_algorithms = {{.algorithm = "willow_mapgen", .density = 100, .height = 2}}},
        .animation = {{"stand", {.start_frame = 0, .end_frame = 40}},
                      {"walk", {.start_frame = 41, .end_frame = 80, .basevelocity = 0.8}},
                      {"sleep", {.start_frame = 81, .end_frame = 120}}},
        .states = daily_round(),
    };
}

// Born in a barn, it grows up in 3600 s of game time: three days, at the usual 20 minutes to a day.
zelk::MobDefinition cria_prototype() {
    return zelk::grows_into(llama_prototype(),
                            {.name = "cria", .description = "Young llama", .delay = 3600, .density = 100, .height = 2});
}

// A new item is registered under the mod's own name, before the kinds that drop it are added.
void register_tuft(zelk::Runtime& zelk_rtd) {
    Registry& registry = zelk_rtd.registry;
    registry.register_craftitem({.name = tuft, .description = "Tuft of wool", .inventory_image = "llama_tuft.png"});
    registry.register_craft(
        ShapedRecipe{.output = "animalmaterials:saddle", .rows = {{tuft, tuft, tuft}, {tuft, "", tuft}}});
}

// Two llamas beside a big barn that a player has filled with leaves have a cria.
void breed_in_barns(zelk::Runtime& zelk_rtd) {
    zelk_rtd.host.mod<barn::Barns>().add_breedpair(
        barn::BarnSize::big,
        {.parent_1 = "llama:llama", .parent_2 = "llama:llama", .children = {"llama:cria", "llama:cria"}});
}

}  // namespace

// An example, which a server loads only when it is started with `--with llama`.
ModInfo mod_info() {
    ModInfo info = zelk::creature_mod({
        .name = "llama",
        .version = "1.0",
        .depends = {"animalmaterials", "barn"},
        .log = {.loading = "MOD: llama loading ...", .loaded = "MOD: llama version "},
        .before_adding = register_tuft,
        .kinds = {llama_prototype(), cria_prototype()},
        .once_added = breed_in_barns,
    });
    info.on_by_default = false;
    return info;
}

}  // namespace orvane::llama
