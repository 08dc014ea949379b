/*
 * Follows a mob from placing or loading to a running state, and back through a restart. An object
 * comes either from an item or from a spawn with a text of permanent data; activation then reads
 * that text, picks the state to resume and gives the mob its lifebar. The tests cover both forms
 * of the text, JSON and fields ended by semicolons, and what takes the place of damaged or absent
 * values. Others spend the step's budget to hold activation back, or place a mob where it may not
 * be and read the reason in the log.
 */
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/core/lifebar.h"
#include "zelk/core/permanent_data.h"

namespace orvane::test {
namespace {

using namespace zelk;

class Activation : public ZelkTest {
protected:
    // The fields are whether a player placed the mob, the spawnpoint as x, y and z, the spawn
    // time, the spawner, the state, and then the path's index, owner and name. This one reads as
    // placed by bob at (10,5,-3) at time 120, walking, with no path.
    static constexpr const char* legacy_text = "true;10;5;-3;120;bob;walking;;;;";

    static const SpawningData& origin(Object object) { return mob(object).dynamic_data.spawning; }
    // Uses up all that mobs may spend in this step, so that activation has to wait for a later
    // one.
    void spend_budget() { zelk_rtd().zelk_step_quota.charge(StepQuota::budget); }
};

TEST_F(Activation, APlacedMobStandsOnTheGroundAndIsItselfAgainAfterARestart) {
    start_in_game({walker(), follower()});
    EXPECT_EQ(place_mob("test:follower", {9, 0, 9}).position(), (Vec3{9, 1.5, 9}));
    const Object placed = place_mob("test:walker", {5, 0, 5});
    EXPECT_EQ(count("test:walker"), 0);
    EXPECT_TRUE(origin(placed).player_spawned);
    EXPECT_EQ(origin(placed).spawner, "alice");
    EXPECT_TRUE(logged("ZELK: mob placed by alice"));
    // The name holds a semicolon and quotes, which would break the text if it were split or quoted
    // carelessly.
    mob(placed).dynamic_data.custom_persistent = Value::Record{{"name", "Dolly; the \"first\""}};
    enter(placed, "walking");
    wait(10);
    const std::string saved = data(placed);

    restart();
    wait(2);
    const Object loaded = mobs("test:walker").at(0);
    EXPECT_EQ(data(loaded), saved);
    EXPECT_EQ(state_of(loaded), "walking");
    // One bar for each of the two mobs; more would mean that bars from before the restart stayed
    // beside the new ones.
    EXPECT_EQ(objects("zelk:lifebar").size(), 2u);
}

TEST_F(Activation, AMobInsideAnotherOrOutsideItsMediumIsRemovedAndItsItemSpent) {
    start_in_game({swimmer(), flyer()});
    EXPECT_FALSE(place_mob("test:swimmer", {5, 0, 5}));
    EXPECT_TRUE(logged("\tActivation at: (5,1,5) air --> removing"));
    EXPECT_TRUE(place_mob("test:flyer", {9, 0, 9}));
    EXPECT_FALSE(place_mob("test:flyer", {9, 0, 9}));
    EXPECT_TRUE(logged("ZELK: removing flyer at (9,1,9) due to: remove uninitialized"));
    // Both refused mobs cost their item as well, so nothing is handed back for a bad place.
    EXPECT_TRUE(items(inventory()).empty());
}

TEST_F(Activation, WithTheBudgetSpentAMobWaitsAndLosesNothing) {
    std::string placer;
    MobDefinition kind = walker();
    kind.generic.custom_on_place_handler = [&](Mob&, const Player& player, const PointedThing&) {
        placer = player.name();
    };
    start_in_game({kind});
    spend_budget();
    const Object placed = place_mob("test:walker", {5, 0, 5});
    const Object loaded = spawn("test:walker", {9, 1, 9}, legacy_text);
    // The object exists already, but no mob runs in it yet. Its data must still read back as the
    // very text it was given, or a save at this moment would lose it.
    EXPECT_FALSE(active_mob(placed));
    EXPECT_EQ(data(loaded), legacy_text);
    EXPECT_EQ(placer, "");
    EXPECT_FALSE(logged("ZELK: mob placed by"));  // only once the mob is there

    wait(0.1);
    EXPECT_EQ(placer, "alice");
    EXPECT_EQ(origin(placed).spawner, "alice");
    EXPECT_EQ(origin(loaded).spawner, "bob");
}

TEST_F(Activation, AnEntityOfAnOldVersionBecomesOneMobWithItsDataAndOneLifebar) {
    start_in_game({walker()});
    spawn("test:walker__default", {5, 1.3, 5}, legacy_text);
    // The object under the old name has to give way to one under the new name, so the counts below
    // are taken only after some steps.
    wait(2);
    ASSERT_EQ(objects("test:walker").size(), 1u);
    const Object heir = mobs("test:walker").at(0);
    EXPECT_EQ(state_of(heir), "walking");
    // The spawnpoint comes from the text and not from (5,1.3,5), where the entity stood.
    EXPECT_EQ(origin(heir).spawnpoint, (Vec3{10, 5, -3}));
    EXPECT_EQ(origin(heir).original_spawntime, 120);
    EXPECT_TRUE(origin(heir).player_spawned);
    EXPECT_EQ(objects("zelk:lifebar").size(), 1u);
}

TEST_F(Activation, DamagedDataGivesTheDefaults) {
    start_in_game({walker()});
    int x = 0;
    for (const char* text :
         {"no terminator", R"({"version": 3, "spawnpo)", R"({"version": 3})", "[1, 2]", "yes;nan;1e99;x;inf;;gone;",
          R"({"version": 3, "spawnpoint": {"x": 1}, "playerspawned": 1, "original_spawntime": "old", "spawner": 4,
              "state": [], "pathindex": {}, "factions": 2})"}) {
        SCOPED_TRACE(text);
        // Each text gets a node of its own, because a mob inside another would be removed. The
        // offsets show that the default spawnpoint is the middle of the node: the first mob, at
        // (1.2,1.3,5), gets that of (1,1,5).
        const Object loaded = spawn("test:walker", {++x + 0.2, 1.3, 5}, text);
        EXPECT_EQ(state_of(loaded), "default");
        EXPECT_EQ(origin(loaded).spawnpoint, (NodePos{x, 1, 5}.center()));
        // No step runs between the spawn and this line, so the default time equals the clock
        // exactly.
        EXPECT_EQ(origin(loaded).original_spawntime, host().clock().game_time());
        EXPECT_FALSE(origin(loaded).player_spawned || origin(loaded).spawner);
    }
    // A field counts only once its semicolon is there: the 3 has none, so z stays 0.
    EXPECT_EQ(zelk_deserialize_permanent_entity_data(host(), "false;1;2;3").spawnpoint, (Vec3{1, 2, 0}));
}

TEST_F(Activation, BothFormsOfPermanentDataAreRead) {
    start_with({});
    struct Case {
        const char* text;
        Vec3 spawnpoint;
        bool playerspawned;
        // The reader gives -1 where the text has no time; a mob activated from such data takes the
        // current game time instead.
        Seconds original_spawntime;
        std::optional<std::string> spawner, state;
        std::optional<int> pathindex;
        std::optional<std::string> pathowner, pathname;
    };
    const Case cases[] = {
        {R"({"version":3,"spawnpoint":{"x":1,"y":2,"z":3},"playerspawned":true,"original_spawntime":7,
             "spawner":"bob","state":"patrol","pathindex":"4","pathowner":"bob","pathname":"round"})",
         {1, 2, 3},
         true,
         7,
         "bob",
         "patrol",
         4,
         "bob",
         "round"},
        {R"({"version":3,"state":"default","pathindex":"","pathowner":"","pathname":""})",
         {},
         false,
         -1,
         std::nullopt,
         "default"},
        {"true;10;5;-3;120;;walking;;;;", {10, 5, -3}, true, 120, std::nullopt, "walking"},
        {"false;1;2;3;4;bob;patrol;2;bob;round;", {1, 2, 3}, false, 4, "bob", "patrol", 2, "bob", "round"},
        {"false;1;2;", {1, 2, 0}, false, -1, std::nullopt, "default"},
        {"", {}, false, -1, std::nullopt, "default"},
        {"true", {}, false, -1, std::nullopt, "default"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.text);
        const PermanentData read = zelk_deserialize_permanent_entity_data(host(), expected.text);
        EXPECT_EQ(read.spawnpoint, expected.spawnpoint);
        EXPECT_EQ(read.playerspawned, expected.playerspawned);
        EXPECT_EQ(read.original_spawntime, expected.original_spawntime);
        EXPECT_EQ(read.spawner, expected.spawner);
        EXPECT_EQ(read.state, expected.state);
        EXPECT_EQ(read.pathindex, expected.pathindex);
        EXPECT_EQ(read.pathowner, expected.pathowner);
        EXPECT_EQ(read.pathname, expected.pathname);
    }
}

TEST_F(Activation, OnlyAStateThatMayBeEnteredIsResumed) {
    // Each added state differs in the one thing that decides: its mode, its precondition or its
    // generator. Only "ordered" may be resumed, and it comes back locked, so that the countdown
    // does not draw another state over it.
    MobDefinition kind = walker();
    kind.states.push_back({.name = "brawl", .state_mode = StateMode::combat});
    kind.states.push_back({.name = "barred", .HANDLER_precondition = [](Mob&, const State&) { return false; }});
    kind.states.push_back({.name = "ordered", .state_mode = StateMode::user_def});
    kind.states.push_back({.name = "lost", .movgen = "teleport"});
    start_in_game({kind});
    double x = 0;
    for (const std::string state : {"brawl", "barred", "lost", "ordered"}) {
        const Object loaded = spawn("test:walker", {++x, 1, 5}, str("false;0;0;0;-1;;", state, ";"));
        EXPECT_EQ(state_of(loaded), state == "ordered" ? state : "default");
        EXPECT_EQ(mob(loaded).dynamic_data.state.locked, state == "ordered");
    }
}

TEST_F(Activation, ALifebarLastsAsLongAsItsMob) {
    start_in_game({walker()});
    const Object placed = place_mob("test:walker", {5, 0, 5});
    const Object bar = mob(placed).lifebar;
    wait(20);
    EXPECT_EQ(bar.parent(), placed);
    EXPECT_EQ(texture_mod(bar), "^zelk_lb_64.png");
    placed.remove();
    // The bar goes a while after its mob and not in the same step, hence the wait.
    wait(5.5);
    EXPECT_FALSE(bar);

    set_switch("zelk_lifebar", false);
    EXPECT_FALSE(mob(place_mob("test:walker", {5, 0, 5})).lifebar);
}

TEST(Lifebar, EveryFractionHasOneOfTheImages) {
    const std::pair<double, const char*> levels[] = {
        {-1, "00"}, {std::nan(""), "00"}, {1 / 64.0, "02"}, {0.14, "08"}, {0.15, "10"}, {1, "64"}, {1e30, "64"}};
    for (const auto& [fraction, number] : levels) {
        EXPECT_EQ(zelk_lifebar::get_imagename(fraction), str("^zelk_lb_", number, ".png"));
    }
}

}  // namespace
}  // namespace orvane::test
