// A kind that holds a value that no kind can mean stops the loading of its mod, and the error names the kind and the
// field. Each mistake is made on a copy of the rat.
#include <cmath>
#include <functional>
#include <limits>

#include "animal_rat/animal_rat.h"
#include "tests/mods/creatures/animals.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;

// Returns a copy under another mod name, so a test can spoil it freely and messages speak of
// animal_hedgetest:rat.
zelk::MobDefinition rat_copy() {
    zelk::MobDefinition rat = animal_rat::rat_prototype();
    rat.modname = "animal_hedgetest";
    return rat;
}

// Builds a world around one mod that has the given kind as its only one. Depending on
// animalmaterials makes the items of that mod available before the kind is loaded, which the rat's
// own fields and several of the mistakes refer to.
WorldSetup with_mod_of(zelk::MobDefinition kind) {
    return {.mods = {"zelk", "animalmaterials"},
            .own_mods = {zelk::creature_mod({.name = "animal_hedgetest",
                                             .version = "1.0",
                                             .depends = {"animalmaterials"},
                                             .log = {.loading = "loading", .loaded = "loaded "},
                                             .kinds = {std::move(kind)}})}};
}

// The state at index 1 is the one named "walking", as the expected messages show, and index 0 is
// "default". The result refers into the given rat, so changes through it reach the kind under
// test.
zelk::State& walking(zelk::MobDefinition& rat) {
    return rat.states.at(1);
}

TEST(DefinitionMistakes, StopTheLoadNamingTheKindAndTheField) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Complete except for the field under test. The rat's harvest is first set to this as a whole
    // and then one member is changed, so the error can only be about that member.
    const zelk::Harvest shearing{.tool = "animalmaterials:scissors", .result = "animalmaterials:fur"};
    // Each entry pairs the end of the expected message with the change that must cause it. The
    // text begins with the kind's name after the change, which is why the entries with a bad name
    // start with that name. In the kill_result entry the count 3 is left out of the message, which
    // quotes the item name alone.
    const std::pair<const char*, std::function<void(zelk::MobDefinition&)>> mistakes[] = {
        {"rat has generic.base_health = inf", [&](auto& rat) { rat.generic.base_health = inf; }},
        {"rat has generic.base_health = nan", [](auto& rat) { rat.generic.base_health = std::nan(""); }},
        {"rat has generic.base_health = -1", [](auto& rat) { rat.generic.base_health = -1; }},
        {"rat has generic.wrong_surface_damage_time = -1",
         [](auto& rat) { rat.generic.wrong_surface_damage_time = -1; }},
        {"rat has movement.max_speed = -1", [](auto& rat) { rat.movement.max_speed = -1; }},
        {"rat has harvest.max_tool_usage = 0", [&](auto& rat) { (rat.harvest = shearing)->max_tool_usage = 0; }},
        {"rat has harvest.max_tool_usage = -3", [&](auto& rat) { (rat.harvest = shearing)->max_tool_usage = -3; }},
        {"rat has spawning.lifetime = -1", [](auto& rat) { rat.spawning.lifetime = -1; }},
        {"rat has attention.attention_distance = -6",
         [](auto& rat) { rat.attention = zelk::Attention{.attention_distance = -6}; }},
        {"rat has random_drop.chance = 2",
         [](auto& rat) { rat.random_drop = zelk::RandomDrop{.result = "animalmaterials:fur", .chance = 2}; }},
        {"hedge hog has name \"hedge hog\"", [](auto& rat) { rat.name = "hedge hog"; }},
        {"hedge:hog has name \"hedge:hog\"", [](auto& rat) { rat.name = "hedge:hog"; }},
        {"rat has generic.kill_result \"animal_hedgetest:nothing\"",
         [](auto& rat) { rat.generic.kill_result = "animal_hedgetest:nothing 3"; }},
        {"rat has two states named \"walking\"", [](auto& rat) { rat.states.push_back(walking(rat)); }},
        {"rat has a state name that is empty", [](auto& rat) { walking(rat).name = ""; }},
        {"rat has state \"walking\" typical_state_time = -1", [](auto& rat) { walking(rat).typical_state_time = -1; }},
        {"rat has state \"walking\" chance = -1", [](auto& rat) { walking(rat).chance = -1; }},
        {"rat has state \"walking\" chance = 5", [](auto& rat) { walking(rat).chance = 5; }},
        {"rat has state \"default\" graphics_3d.collisionbox whose first corner is not below",
         [](auto& rat) { rat.states.at(0).graphics_3d->collisionbox = {-0.2, 0.125, -0.2, 0.2, -0.0625, 0.2}; }},
        {"rat has animation \"walk\" whose end_frame 1 comes before its start_frame 40",
         [](auto& rat) { rat.animation["walk"] = {.start_frame = 40, .end_frame = 1}; }},
    };
    for (const auto& [error, make] : mistakes) {
        SCOPED_TRACE(error);
        // A fresh copy for each turn keeps the mistakes from adding up, so the message can be
        // pinned to one field.
        zelk::MobDefinition rat = rat_copy();
        make(rat);
        // The world loads its mods while it is constructed, so the error comes out of the
        // constructor. The match is on a part of the message, and more text may surround it.
        EXPECT_THAT([&] { World world(with_mod_of(std::move(rat))); },
                    testing::ThrowsMessage<std::exception>(
                        HasSubstr(str("mod \"animal_hedgetest\" failed to load: the kind animal_hedgetest:", error))));
    }
}

// Zero is a choice for these.
TEST(DefinitionMistakes, WhatAKindMayMeanLoads) {
    // For these four fields -1 is refused above, so zero is the lowest value that loads. That does
    // not hold for every field: harvest.max_tool_usage = 0 is already a mistake.
    zelk::MobDefinition rat = rat_copy();
    rat.generic.base_health = 0;
    rat.generic.wrong_surface_damage_time = 0;
    rat.spawning.lifetime = 0;
    walking(rat).typical_state_time = 0;
    EXPECT_NO_THROW(World world(with_mod_of(std::move(rat))));
}

// A name that nothing registered has leaves the kind as it is. The framework's own line, where it has one, names
// neither the kind nor the field, so loading adds one that does.
TEST(DefinitionMistakes, ANameThatNothingHasIsLoggedWithTheKindAndTheField) {
    // The primary_algorithms and catching entries change one member in place and rely on the rat
    // having those parts, while auto_transform is set as a whole. Not all names are treated this
    // mildly: the generic.kill_result "animal_hedgetest:nothing 3" stops the load in the test
    // above.
    const std::pair<const char*, std::function<void(zelk::MobDefinition&)>> mistakes[] = {
        {R"(has movement.pattern "stop_and_goo", which names no registered movement pattern)",
         [](auto& rat) { rat.movement.pattern = "stop_and_goo"; }},
        {R"(has spawning.primary_algorithms algorithm "forest_mapgen", which names no registered spawn algorithm)",
         [](auto& rat) { rat.spawning.primary_algorithms.at(0).algorithm = "forest_mapgen"; }},
        {R"(has state "walking" movgen "nnone", which names no registered movement generator)",
         [](auto& rat) { walking(rat).movgen = "nnone"; }},
        {R"(has state "walking" animation "run", which names no registered animation of the kind)",
         [](auto& rat) { walking(rat).animation = "run"; }},
        {R"(has auto_transform.result "animal_hedgetest:rat_old", which names no registered kind)",
         [](auto& rat) {
             rat.auto_transform = zelk::AutoTransform{.delay = 60, .result = "animal_hedgetest:rat_old"};
         }},
        {R"(has catching.tool "animalmaterials:nett", which names no registered item)",
         [](auto& rat) { rat.catching->tool = "animalmaterials:nett"; }},
    };
    for (const auto& [line, make] : mistakes) {
        SCOPED_TRACE(line);
        zelk::MobDefinition rat = rat_copy();
        make(rat);
        // Constructing the world must succeed here, since an exception would fail the test before
        // the log is read.
        World world(with_mod_of(std::move(rat)));
        // The pieces join to one line, such as: ZELK: the kind animal_hedgetest:rat has state
        // "walking" movgen "nnone", which names no registered movement generator.
        EXPECT_TRUE(world.logged(str("ZELK: the kind animal_hedgetest:rat ", line)));
    }
}

}  // namespace
}  // namespace orvane::test
