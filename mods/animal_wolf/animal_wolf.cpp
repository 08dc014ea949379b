/*
 * Describes two kinds of creature, a wild one that attacks and a tamed one that follows a player,
 * and hands both to zelk::creature_mod. The wild kind names the tamed one as what a catch yields.
 * The tamed kind's handlers share the movement target and the spawning record: placing or
 * activating sets the target, and the step handler checks that an owner is on record. Before the
 * kinds are added, the reputation between the wild kind's faction and the players is lowered, if
 * the factions service is there.
 */
#include "animal_wolf/animal_wolf.h"

#include "factions/service.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::animal_wolf {
namespace {

// Both kinds use this as their default state, so a change to the mesh or the collision box reaches
// both. Only the time and the texture differ.
zelk::State following(Seconds typical_state_time, std::string texture) {
    return {
        .name = "default",
        .movgen = "follow_mov_gen",
        .typical_state_time = typical_state_time,
        .animation = "stand",
        .graphics_3d =
            zelk::Graphics3d{
                .mesh = "animal_wolf.b3d", .textures = {std::move(texture)}, .collisionbox = full_node_box},
    };
}

// Sets the target straight from the placer, without the recorded spawner that follow_owner relies
// on. A placing without a player leaves the target as it was.
void follow_placer(zelk::Mob& wolf, const Player& placer, const PointedThing&) {
    if (!placer) return;
    if (wolf.removed) {
        wolf.zelk_rtd.zelk_print("ANIMAL tamed wolf: unable to set owner maybe wolf has been already deleted");
        return;
    }
    wolf.dynamic_data.movement.target = placer;
}

// Looks the recorded owner up among the players to set the target again. If the owner is not found
// there, the target is left alone and the wolf stays, because remove_stray asks only whether an
// owner is recorded.
void follow_owner(zelk::Mob& wolf) {
    const zelk::Runtime& zelk_rtd = wolf.zelk_rtd;
    zelk_rtd.zelk_print("ANIMAL tamed wolf: custom on activate handler called");
    const auto& owner = wolf.dynamic_data.spawning.spawner;
    if (!owner) return;
    zelk_rtd.zelk_print("ANIMAL tamed wolf: setting target to: ", *owner);
    if (const Player player = zelk_rtd.host.players().find(*owner)) wolf.dynamic_data.movement.target = player;
}

void remove_stray(zelk::Mob& wolf, Seconds now, Seconds) {
    constexpr Seconds time_to_find_an_owner = 30;
    const zelk::SpawningData& origin = wolf.dynamic_data.spawning;
    // A recorded owner spares the wolf, whether near or not. Without one it has 30 seconds from
    // its original spawn time: spawned at 100, it is kept at 130 and removed at the first step
    // after that.
    if (origin.spawner || now - origin.original_spawntime <= time_to_find_an_owner) return;
    wolf.zelk_rtd.zelk_print("ANIMAL tamed wolf: tamed wolf without owner removing");
    zelk::spawning::remove(wolf);
}

// The factions mod is optional, so a null service is a normal case. When the stored value is
// already -25, the service reports success without writing its file.
void distrust_players(zelk::Runtime& zelk_rtd) {
    if (factions::Service* service = factions::find_service(zelk_rtd.host)) {
        service->set_base_reputation("wolfs", "players", -25);
    }
}

}  // namespace

// The addoncatch name must stay equal to the modname and name of tamed_wolf_prototype, joined by a
// colon. The fur is an item of animalmaterials, on which mod_info therefore depends. Each state's
// animation has to be one of the keys listed under .animation.
zelk::MobDefinition wolf_prototype() {
    return {
        .name = "wolf",
        .modname = "animal_wolf",
        .factions = {.member = {"animals", "forrest_animals", "wolfs"}},
        .generic = {.description = "Wolf",
                    .base_health = 5,
                    .envid = "on_ground_2",
                    .armor_groups = Groups{{"fleshy", 90}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = "animalmaterials:fur 1",
                    .addoncatch = "animal_wolf:tamed_wolf"},
        .movement = {.min_accel = 0.5,
                     .max_accel = 0.9,
                     .max_speed = 1.5,
                     .follow_speedup = 10,
                     .guardspawnpoint = true,
                     .teleportdelay = 60},
        .catching = zelk::caught_with_net,
        .combat = zelk::Combat{.starts_attack = true, .melee = {.maxdamage = 5, .range = 2, .speed = 1}},
        .attention = zelk::Attention{.hear_distance = 5,
                                     .hear_distance_value = 20,
                                     .view_angle = zelk::pi / 2,
                                     .own_view_value = 0.2,
                                     .attention_distance = 10,
                                     .attention_distance_value = 0.2,
                                     .attention_max = 25,
                                     .watch_threshold = 10,
                                     .attack_threshold = 20},
        .spawning =
            {.primary_algorithms = {{.algorithm = "forrest_mapgen", .rate = 0.002, .density = 800, .height = 2}},
             .secondary_algorithms = {{.algorithm = "forrest", .rate = 0.002, .density = 800, .height = 2}}},
        .animation = {{"stand", {.start_frame = 0, .end_frame = 60}},
                      {"walk", {.start_frame = 61, .end_frame = 120}},
                      {"sleep", {.start_frame = 121, .end_frame = 180}}},
        .states =
            {following(30, "animal_wolf_mesh.png"),
             {.name = "sleeping", .movgen = "none", .typical_state_time = 300, .chance = 0.1, .animation = "sleep"},
             {.name = "combat", .movgen = "follow_mov_gen", .typical_state_time = 9999, .animation = "walk"}},
    };
}

// Unlike the wild wolf it has no combat, attention or factions entry, and its one spawning
// algorithm is "none". It lists no "sleep" animation, so a sleeping state would need one first.
zelk::MobDefinition tamed_wolf_prototype() {
    return {
        .name = "tamed_wolf",
        .modname = "animal_wolf",
        .generic = {.description = "Tamed Wolf",
                    .base_health = 10,
                    .envid = "on_ground_2",
                    .armor_groups = Groups{{"fleshy", 90}},
                    .groups = zelk::not_in_creative_inventory,
                    .kill_result = "animalmaterials:fur 1",
                    .custom_on_activate_handler = follow_owner,
                    .custom_on_step_handler = remove_stray,
                    .custom_on_place_handler = follow_placer},
        .movement = {.min_accel = 0.3,
                     .max_accel = 0.9,
                     .max_speed = 1.5,
                     .follow_speedup = 20,
                     .teleportdelay = 20,
                     .max_distance = 2},
        .catching = zelk::caught_with_net,
        .spawning = {.primary_algorithms = {{.algorithm = "none", .rate = 0.002, .density = 150, .height = 2}}},
        .animation = {{"stand", {.start_frame = 0, .end_frame = 60}}, {"walk", {.start_frame = 61, .end_frame = 120}}},
        .states = {following(60, "animal_wolf_tamed_mesh.png")},
    };
}

ModInfo mod_info() {
    ModInfo info = zelk::creature_mod({
        .name = "animal_wolf",
        .version = "0.0.17",
        .depends = {"animalmaterials"},
        .log = {.loading = "MOD: mob_wolf loading ...", .loaded = "MOD: animal_wolf mod            version "},
        .before_adding = distrust_players,
        .kinds = {wolf_prototype(), tamed_wolf_prototype()},
    });
    // Optional, since distrust_players copes without the service; the entry lets factions, when
    // enabled, load before this mod looks for it.
    info.optional_depends.emplace_back(factions::mod_name);
    return info;
}

}  // namespace orvane::animal_wolf
