/*
 * Describes two villagers, a plain one and a trader, and hands both to zelk::creature_mod. They
 * share their movement, animation frames and mesh, and differ in texture, health and states. The
 * trader alone has goods and attention settings, and he asks for the "building_spawner" algorithm,
 * which this mod registers itself through its before_adding hook.
 */
#include "mob_npc/mob_npc.h"

#include "mob_npc/building_spawner.h"
#include "zelk/interactions/inventory.h"

namespace orvane::mob_npc {
namespace {

// Copied into both definitions, so a change here alters the trader too, although his only state
// has the movgen "none".
const zelk::Movement villager_movement{
    .min_accel = 0.3, .max_accel = 0.7, .min_speed = 0.01, .max_speed = 1.5, .pattern = "stop_and_go"};

// A villager's state can name only "walk" or "stand" unless a range is added here. The ranges
// count within the mesh that villager_model names.
const decltype(zelk::MobDefinition::animation) villager_animations{
    {"walk", {.start_frame = 168, .end_frame = 187}},
    {"stand", {.start_frame = 0, .end_frame = 79}},
};

// Both villagers use one mesh and collision box, so a new texture has to fit the same mesh.
zelk::Graphics3d villager_model(std::string texture) {
    return {
        .mesh = "npc_character.b3d",
        .textures = {std::move(texture)},
        .collisionbox = zelk::person_box,
    };
}

// Each entry is an item name and a count. Twenty fences, for example, cost 5 mese crystals or 25
// cobble, while a row without a third column, such as the archer's, has a single price. The
// hirelings' item names repeat the modname and name of their own definitions and must follow any
// change there.
std::vector<zelk::Offer> trader_goods() {
    // clang-format off
    return {
        // good                      price                      other price
        {"default:mese 1",           "default:iron_lump 30"},
        {"doors:door_wood 1",        "default:mese_crystal 1",  "default:cobble 10"},
        {"default:fence_wood 20",    "default:mese_crystal 5",  "default:cobble 25"},
        {"animalmaterials:saddle 1", "default:mese 1",          "default:cobble 50"},
        {"default:sword_steel 1",    "default:mese_crystal 4",  "default:stone 20"},
        {"default:iron_lump 1",      "default:dirt 99",         "default:cobble 50"},
        {"default:pick_mese 1",      "default:mese_crystal 12", "default:stone 60"},
        {"default:shovel_steel 1",   "default:mese_crystal 2",  "default:stone 10"},
        {"default:axe_steel 1",      "default:mese_crystal 2",  "default:stone 22"},
        {"default:torch 33",         "default:mese_crystal 2",  "default:stone 10"},
        {"default:ladder 12",        "default:mese 1",          "default:cobble 50"},
        {"default:paper 12",         "default:mese_crystal 2",  "default:stone 10"},
        {"default:chest_locked 1",   "default:mese_crystal 5",  "default:cobble 25"},
        {"mob_archer:archer 1",      "default:mese_crystal 10"},
        {"mob_guard:guard 1",        "default:mese_crystal 10"},
        {"doors:door_steel 1",       "default:mese_crystal 3",  "default:cobble 20"},
    };
    // clang-format on
}

}  // namespace

// The default state stands still and carries the model; "walking" has a chance of 0.5 and moves by
// "probab_mov_gen". The spawn algorithm is "none", so unlike the trader this villager does not ask
// for a house.
zelk::MobDefinition npc_prototype() {
    // clang-format off
    return {
        .name = "npc",
        .modname = "mob_npc",
        .factions = {.member = {"npc"}},
        .generic = {
            .description = "NPC",
            .base_health = 40,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 90}},
            .groups = zelk::not_in_creative_inventory,
        },
        .movement = villager_movement,
        .spawning = {.primary_algorithms = {{.algorithm = "none", .height = 2}}},
        .animation = villager_animations,
        .states = {
            {.name = "walking", .movgen = "probab_mov_gen", .typical_state_time = 180, .chance = 0.5,
             .animation = "walk"},
            {.name = "default", .movgen = "none", .typical_state_time = 180, .animation = "stand",
             .graphics_3d = villager_model("zombie.png")},
        },
    };
    // clang-format on
}

// The name and modname, joined as "mob_npc:npc_trader", also appear in both blueprints, and
// /build_house uses that text when no mob is given, so a renaming has to reach them. The density
// of 750 is what the building spawner hands to its distance check between recorded houses.
zelk::MobDefinition npc_trader_prototype() {
    // The default state carries this sprite as well as the mesh, so a change of the trader's looks
    // may concern both.
    const zelk::Graphics2d sprite{
        .visual = "upright_sprite", .sprite_scale = {1.5, 2}, .sprite_div = {1, 1}, .visible_height = 2};
    // clang-format off
    return {
        .name = "npc_trader",
        .modname = "mob_npc",
        .factions = {.member = {"npc"}},
        .generic = {
            .description = "Trader",
            .base_health = 200,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 60}},
            .groups = zelk::not_in_creative_inventory,
            .custom_on_activate_handler = zelk::mob_inventory::init_trader_inventory,
        },
        .movement = villager_movement,
        .attention = zelk::Attention{
            .hear_distance = 3,
            .hear_distance_value = 0.5,
            .attention_distance = 7.5,
            .attention_distance_value = 0.2,
            .attention_max = 10,
            .watch_threshold = 2,
        },
        .trader_inventory = zelk::TraderInventory{
            .goods = trader_goods(),
            .random_names = {"Hans", "Franz", "Xaver", "Fritz", "Thomas", "Martin"},
        },
        .spawning = {.primary_algorithms = {{.algorithm = "building_spawner", .density = 750, .height = 2}}},
        .animation = villager_animations,
        .states = {
            {.name = "default", .movgen = "none", .animation = "stand",
             .graphics = sprite, .graphics_3d = villager_model("mob_npc_trader_mesh.png")},
        },
    };
    // clang-format on
}

ModInfo mod_info() {
    // The hook registers "building_spawner", the algorithm that the trader's definition names, so
    // the two belong together. The dependencies on doors and stairs cover nodes that the
    // blueprints place, such as the hut's roof slabs; the one on animalmaterials covers the saddle
    // among the goods.
    return zelk::creature_mod({
        .name = "mob_npc",
        .version = "0.0.14",
        .depends = {"animalmaterials", "doors", "stairs"},
        .log = {.loading = "MOD: mob_npc mod loading ...", .loaded = "MOD: mob_npc mod                version "},
        .before_adding = building_spawner::initialize,
        .kinds = {npc_trader_prototype(), npc_prototype()},
    });
}

}  // namespace orvane::mob_npc
