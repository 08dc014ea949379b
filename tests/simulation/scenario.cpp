/*
 * Lists the configurations that a simulation can run under and turns one of them, with a seed,
 * into the setup of a world. Most scenarios change one area, so that a failure points to it, and
 * the last combines many to find settings that disturb each other. Each setup also gets the pony,
 * a test mob that has many abilities at once.
 */
#include "tests/simulation/scenario.h"

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test::simulation {
namespace {

// It also fights, patrols, grazes and grows up, so that each of these can happen under a rider.
zelk::MobDefinition pony_definition() {
    // Starts from the walker and overrides or adds parts, so whatever is not set below behaves as
    // it does there, and a change to walker() changes the pony too.
    zelk::MobDefinition kind = walker();
    kind.name = "pony";
    kind.generic.envid = "on_ground_1";
    kind.catching = {.tool = "animalmaterials:lasso", .consumed = true};
    kind.harvest = {.tool = "animalmaterials:scissors", .max_tool_usage = 3, .transforms_to = "animal_sheep:lamb"};
    // The result is also on the list of the "blacklist" scenario, so there the pony is due to turn
    // into a kind that is switched off.
    kind.auto_transform = {.delay = 300, .result = "animal_cow:cow"};
    kind.combat = {.angryness = 0.8, .melee = {.maxdamage = 1, .range = 2}};
    kind.hunger = {.target_nodes = {"default:junglegrass"}, .target_entities = {"barn:barn_ent"}, .range = 8};
    kind.random_drop = {.result = "animalmaterials:egg", .chance = 0.1, .min_delay = 6};
    kind.ride = {.texturemod = "^saddle.png", .walk_anim = "walk", .stand_anim = "stand", .state_stand = "eating"};
    kind.patrol = {.state = "patrol"};
    // Adds a copy of the last state that follower() lists to those of the walker. It depends on
    // the order there: a state appended to follower() would be taken instead.
    kind.states.push_back(follower().states.back());
    return kind;
}

}  // namespace

std::vector<Scenario> scenarios() {
    // A flag that an entry leaves out stays false, so "defaults" differs in nothing from a plain
    // Scenario. The blacklist is one text: its two adjacent literals join into a single JSON
    // array.
    return {
        {.name = "defaults"},
        {.name = "hills", .hills = true},
        {.name = "creative", .creative = true, .singleplayer = true},
        {.name = "factions", .factions = true, .zelk_settings = {{"zelk_grief_protection", true}}},
        {.name = "sprites", .zelk_settings = {{"zelk_disable_3d_mode", true}, {"zelk_lifebar", false}}},
        {.name = "path_search", .zelk_settings = {{"zelk_disable_pathfinding", false}}},
        {.name = "inline_spawning",
         .hills = true,
         .zelk_settings = {{"zelk_delayed_spawning", false}, {"zelk_animal_spawning_secondary", true}}},
        {.name = "diagnostics",
         .factions = true,
         .zelk_settings = {{"zelk_enable_statistics", true},
                           {"zelk_enable_callback_statistics", true},
                           {"zelk_log_bug_warnings", true},
                           {"zelk_log_removed_entities", true},
                           {"zelk_show_spawners", true},
                           {"vombie_3d_burn_animation_enabled", true}}},
        {.name = "blacklist",
         .zelk_settings = {{"zelk_blacklist", R"(["animal_sheep:sheep_naked", "animal_cow:cow", "animal_dm:dm",)"
                                              R"( "animal_wolf:tamed_wolf", "mob_slime:slime_S", "gone:mob"])"},
                           {"zelk_delete_disabled_mobs", true}}},
        {.name = "all_at_once",
         .hills = true,
         .creative = true,
         .factions = true,
         .singleplayer = true,
         .zelk_settings = {{"zelk_disable_3d_mode", true},
                           {"zelk_disable_pathfinding", false},
                           {"zelk_delayed_spawning", false},
                           {"zelk_animal_spawning_secondary", true},
                           {"zelk_enable_statistics", true},
                           {"zelk_grief_protection", true}}},
    };
}

// Carries over the flags and the seed, but not zelk_settings, which are no part of the returned
// setup and have to be applied separately.
WorldSetup setup_of(const Scenario& scenario, std::uint64_t seed) {
    WorldSetup setup{
        .hills = scenario.hills, .seed = seed, .singleplayer = scenario.singleplayer, .log_level = LogLevel::verbose};
    for (const ModInfo& mod : linked_mods()) {
        // With factions on, all linked mods are loaded, including any others that are off by
        // default.
        if (mod.on_by_default || scenario.factions) setup.mods.push_back(mod.name);
    }
    // Set only when wanted; otherwise the setting is left as the setup has it and not written as
    // false.
    if (scenario.creative) setup.settings["creative_mode"] = "true";
    return with_kinds({pony_definition()}, std::move(setup));
}

}  // namespace orvane::test::simulation
