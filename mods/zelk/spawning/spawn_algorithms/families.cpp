/*
 * Describes the built-in ways of spawning as plain data: for each family the spawn function, the
 * nodes it starts from, the rules of its periodic action and the effort spent on new chunks. The
 * place rules at the top bring the checks on positions and population to one signature, so that a
 * family can list them. They receive the ground or water node itself, and step up on their own
 * where they judge the mob's place.
 */
#include "zelk/spawning/population.h"
#include "zelk/spawning/position_checks.h"
#include "zelk/spawning/spawn_algorithms/habitats.h"

namespace orvane::zelk::spawning {
namespace {

// Turns down the one node at 0, 0, 0.
bool off_origin(const SpawnContext&, NodePos ground) {
    return ground != NodePos{};
}

bool has_room(const SpawnContext& context, NodePos ground) {
    return has_room_above(context.zelk_rtd, *context.entry, ground);
}

bool safe_to_stand(const SpawnContext& context, NodePos ground) {
    return is_safe(context.zelk_rtd, *context.entry, ground.above());
}

// Above a water node there is never ground to stand on, so only the medium counts.
bool safe_to_swim(const SpawnContext& context, NodePos water) {
    return is_safe(context.zelk_rtd, *context.entry, water.above(), LT_GOOD_FLY_POS);
}

// Counts from the node above the ground, with the entry's density as the radius; a single active
// mob of the kind is enough to refuse.
bool uncrowded(const SpawnContext& context, NodePos ground) {
    return !population_density_limit(context.zelk_rtd, ground.above().center(), *context.entry);
}

// The rule is a template argument, so each use is a plain function that can stand in a list of
// rules; a lambda that captured the rule could not be turned into a function pointer.
template <PlaceRule rule>
bool one_higher(const SpawnContext& context, NodePos ground) {
    return rule(context, ground.above());
}

// Shared by the two willow families, so the announcements do not tell them apart.
constexpr std::string_view willow_action = "ZELK:\tregistering willow spawn abm callback for mob ";
constexpr std::string_view willow_mapgen = "ZELK:\tregistering willow mapgen spawn mapgen callback for mob ";
constexpr std::string_view shadow_action = "ZELK:\tregistering shadow spawn abm callback for mob ";

// With delayed spawning, five runs of two tries give a cell up to ten tries; without it, the
// default maxtries of 2 gives three. The crowd rule is listed last, as its search costs the most.
// This is the one family that sets announces_on_console, and its periodic text lacks the prefix
// the others carry.
Family at_night() {
    return {.spawnfunc = zelk_spawner_at_night_spawnfunc,
            .spawn_text = "at_night",
            .surfaces = {"default:stone", "default:dirt_with_grass", "default:dirt", "default:desert_stone",
                         "default:desert_sand"},
            .periodic = {.name = "at_night",
                         .interval = 20,
                         .prechecks = {off_origin, has_room, safe_to_stand, uncrowded},
                         .timing_prefix = "zelk_spawn_at_night_abm",
                         .announcement = "\tregistering night spawn abm callback for mob ",
                         .announces_on_console = true},
            .mapgen = {.name = "at_night_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_at_night_spawner_spawnfunc,
                                              .suffix = "_at_night",
                                              .spawn_text = "at_night_spawner"},
                       .effort = {.job_runs = 5},
                       .announcement = "ZELK:\tregistering at night mapgen spawn mapgen callback for mob "}};
}

// Sets no spawner mode. The inline maxtries of 5 means six tries in a cell, while a delayed job
// keeps the default single run of two.
Family forrest() {
    return {.spawnfunc = zelk_spawner_in_forrest_spawnfunc,
            .spawn_text = "in_forrest_mapgen",
            .surfaces = {"default:dirt_with_grass"},
            .periodic = {.name = "forrest",
                         .prechecks = {off_origin, has_room, safe_to_stand, uncrowded},
                         .timing_prefix = "zelk_spawn_in_forrest_abm",
                         .deprecated_as = "spawn_in_forrest",
                         .announcement = "ZELK:\tregistering forrest spawn abm callback for mob "},
            .mapgen = {.name = "forrest_mapgen",
                       .effort = {.inline_maxtries = 5},
                       .announcement = "ZELK:\tregistering forrest spawn mapgen callback for mob "}};
}

// The surface is water, so the rules are handed a water node and the swimming check replaces the
// standing one. Depths are heights, so the greatest depth is the lower bound: swapped, the bounds
// would pass over chunks that lie wholly inside the range. A cell gets 16 tries inline, or up to
// 30 over the 15 runs of a job.
Family in_shallow_water() {
    return {.spawnfunc = zelk_spawner_in_shallow_water_spawnfunc,
            .spawn_text = "shallow_water",
            .surfaces = {"default:water_source"},
            .periodic = {.name = "in_shallow_water",
                         .prechecks = {off_origin, has_room, safe_to_swim, uncrowded},
                         .timing_prefix = "zelk_spawn_in_shallow_water_abm",
                         .announcement = "ZELK: \tregistering shallow water spawn abm callback for mob "},
            .mapgen = {.name = "in_shallow_water_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_in_shallow_water_spawner_spawnfunc,
                                              .suffix = "_shallow_water",
                                              .spawn_text = "shallow_water",
                                              .relaxed_y_check = true},
                       .effort = {.inline_maxtries = 15,
                                  .job_runs = 15,
                                  .min_y = SHALLOW_WATER_MAX_DEPTH,
                                  .max_y = SHALLOW_WATER_MIN_DEPTH},
                       .announcement = "ZELK:\tregistering in shallow water mapgen spawn mapgen callback for mob "}};
}

// Darkness is not among the prechecks, because the spawn function itself tests the light at noon.
// Its spawners are drawn at any height of a column and refused only in sunlit open air.
Family shadows() {
    return {.spawnfunc = zelk_spawner_in_shadows_spawnfunc,
            .spawn_text = "shadows",
            .surfaces = {"default:stone", "default:gravel", "default:dirt", "default:sand"},
            .periodic = {.name = "shadows",
                         .prechecks = {off_origin, has_room, safe_to_stand, uncrowded},
                         .timing_prefix = "zelk_spawn_in_shadows_abm",
                         .announcement = shadow_action},
            .mapgen = {.name = "shadows_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_in_shadows_spawner_spawnfunc,
                                              .suffix = "_shadows",
                                              .spawn_text = "shadows_spawner"},
                       .effort = {.job_runs = 5}}};
}

// Queueing the job is not timed here, so it gives no warning about a slow callback; a walk without
// delay is still timed.
Family willow() {
    return {.spawnfunc = zelk_spawner_willow_spawnfunc,
            .spawn_text = "on_willow_mapgen",
            .surfaces = {"default:dirt_with_grass"},
            .periodic = {.name = "willow",
                         .interval = 7200,
                         .prechecks = {off_origin, has_room, safe_to_stand, uncrowded},
                         .timing_prefix = "zelk_spawn_on_willow_abm",
                         .deprecated_as = "spawn_on_willow",
                         .announcement = willow_action},
            .mapgen = {.name = "willow_mapgen",
                       .effort = {.inline_maxtries = 5, .times_queueing = false},
                       .announcement = willow_mapgen}};
}

// Two rules are raised by one node: with ground at a height of 4, the origin and room checks start
// from 5. The standing and crowd checks step up to 5 themselves, and would look at 6 if they were
// raised too. A height is asked for because the room check passes any entry without one. A cell
// gets 21 tries inline, or up to 40 over 20 runs.
Family big_willow() {
    return {.spawnfunc = zelk_spawner_big_willow_spawnfunc,
            .spawn_text = "on_big_willow_mapgen",
            .surfaces = {"default:dirt_with_grass"},
            .needs_height = true,
            .periodic = {.name = "big_willow",
                         .interval = 7200,
                         .prechecks = {one_higher<off_origin>, one_higher<has_room>, safe_to_stand, uncrowded},
                         .timing_prefix = "zelk_spawn_on_big_willow_abm",
                         .deprecated_as = "spawn_on_willow",
                         .announcement = willow_action},
            .mapgen = {.name = "big_willow_mapgen",
                       .effort = {.inline_maxtries = 20, .job_runs = 20},
                       .announcement = willow_mapgen}};
}

// Lists no prechecks: the spawn function finds the height itself and demands air there and above.
// The locate step uses the same search.
Family in_air1() {
    return {.spawnfunc = zelk_spawner_air_above_grass_spawnfunc,
            .spawn_text = "air_above_grass",
            .surfaces = {"default:dirt", "default:dirt_with_grass"},
            .periodic = {.name = "in_air1",
                         .interval = 3600,
                         .locate = air_pos_above,
                         .timing_prefix = "zelk_spawn_air_above_grass_abm",
                         .announcement = "ZELK:\tregistering in air 1 spawn abm callback for mob "},
            .mapgen = {.name = "in_air1_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_air_above_grass_spawner_spawnfunc,
                                              .spawn_text = "air_above_grass"},
                       .effort = {.job_runs = 5}}};
}

// Both spawn functions dereference the entry's min_depth, so an entry of this family must have
// one. The prechecks hold no crowd rule. Thirty runs give a cell up to 60 tries.
Family deep_large_caves() {
    return {.spawnfunc = zelk_spawner_deep_large_caves_spawnfunc,
            .spawn_text = "deep_large_caves",
            .surfaces = {"default:stone", "default:gravel", "default:dirt"},
            .keeps_below_min_depth = true,
            .periodic = {.name = "deep large caves",
                         .prechecks = {off_origin, has_room, safe_to_stand},
                         .timing_prefix = "zelk_spawn_in_deep_large_caves_abm",
                         .announcement = shadow_action},
            .mapgen = {.name = "deep_large_caves_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_deep_large_caves_spawner_spawnfunc,
                                              .suffix = "_deep_large_cave",
                                              .spawn_text = "deep_large_caves_spawner"},
                       .effort = {.job_runs = 30}}};
}

// Unlike in shallow water there is no room check, so an entry's height plays no part in the
// prechecks. The bounds again start with the greatest depth, as the lowest height.
Family deep_water() {
    return {.spawnfunc = zelk_spawner_deep_water_spawnfunc,
            .spawn_text = "deep_water",
            .surfaces = {"default:water_source"},
            .periodic = {.name = "deep_water",
                         .prechecks = {off_origin, safe_to_swim, uncrowded},
                         .timing_prefix = "zelk_spawn_deep_water_abm",
                         .announcement = "ZELK: \tregistering deep water spawn abm callback for mob "},
            .mapgen = {.name = "deep_water_spawner",
                       .spawner = SpawnerMode{.place = zelk_spawner_deep_water_spawner_spawnfunc,
                                              .suffix = "_deep_water",
                                              .spawn_text = "deep_water",
                                              .relaxed_y_check = true},
                       .effort = {.inline_maxtries = 15,
                                  .job_runs = 15,
                                  .min_y = DEEP_WATER_MAX_DEPTH,
                                  .max_y = DEEP_WATER_MIN_DEPTH},
                       .announcement = "ZELK:\tregistering in deep water mapgen spawn mapgen callback for mob "}};
}

}  // namespace

// The functions above are local, so a new family takes effect only once it is listed here. Each
// call builds the list anew, and the caller owns it.
std::vector<Family> builtin_families() {
    return {at_night(),   forrest(), in_shallow_water(), shadows(),   willow(),
            big_willow(), in_air1(), deep_large_caves(), deep_water()};
}

}  // namespace orvane::zelk::spawning
