/*
 * Follows mobs from the registration of their spawn entries to their end: by crowding, by age or
 * by replacement with another kind. Much of it concerns replace_entity, called directly or reached
 * through growing up and shearing, where the old mob may go only once its heir exists. Settings
 * and objects carry over a restart, which tests use to apply a changed setting or to show that
 * saved data lasts.
 */
#include "zelk/spawning/lifecycle.h"

#include "tests/mods/zelk/test_kinds.h"
#include "zelk/spawning/population.h"

namespace orvane::test {
namespace {

using namespace zelk;
using testing::ElementsAre;

using Lifecycle = ZelkTest;

MobDefinition named(std::string name, MobDefinition kind) {
    kind.name = std::move(name);
    return kind;
}

TEST_F(Lifecycle, EachEntryIsHandedToItsAlgorithmAsTheSwitchesAllow) {
    std::vector<double> densities;
    const auto load = [&](Host& host) {
        const auto note = [&](Runtime&, std::shared_ptr<const SpawnData> entry) {
            densities.push_back(entry->density);
        };
        // This runs at each start, so a restart registers the algorithm anew. The name "none" is
        // refused.
        EXPECT_TRUE(spawning::register_spawn_algorithm(host.mod<Runtime>(), "noted", {note}));
        EXPECT_FALSE(spawning::register_spawn_algorithm(host.mod<Runtime>(), "none", {note}));
    };
    MobDefinition kind = walker();
    // The unknown algorithm is passed over, yet its density of 150 is the minimum checked below;
    // the secondary entry's 10 does not count there.
    kind.spawning = {.primary_algorithms = {{"noted", 0, 200}, {"unknown", 0, 150}, {"noted", 0, 300}},
                     .secondary_algorithms = {{"noted", 0, 10}}};
    MobDefinition legacy = named("legacy", kind);
    // This one field is enough to have the kind's otherwise valid lists ignored.
    legacy.spawning.algorithm = "noted";
    EXPECT_EQ(spawning::population_density_get_min(kind), 150);

    start_with({kind, legacy}, {.load = load});
    EXPECT_TRUE(logged("ZELK: legacy spawning declaration for mob: legacy!!! not supported any longer!"));
    // The switches add up: the first restart hands over 200, 300 and 10, the second, with spawning
    // disabled, nothing.
    for (const char* key : {"zelk_animal_spawning_secondary", "zelk_disable_animal_spawning"}) {
        set_switch(key, true);
        restart();
    }
    EXPECT_THAT(densities, ElementsAre(200, 300, 200, 300, 10));
}

TEST_F(Lifecycle, ACrowdThinsToFiveAtTheCostOfItsWildMobs) {
    MobDefinition woolly = walker();
    woolly.spawning.density = 50;
    // Ties the two kinds together, so that a shorn mob counts towards the crowd of the woolly
    // ones.
    woolly.harvest = Harvest{.transforms_to = "test:shorn"};
    start_in_game({woolly, named("shorn", walker()), follower()});
    const Object owned = place_mob("test:walker", {0, 0, 5});
    spawn("test:shorn", {1, 1, 5});
    spawn("test:follower", {2, 1, 5});
    for (double x = 3; x < 8; ++x) spawn("test:walker", {x, 1, 5});
    wait(4.5);
    EXPECT_EQ(mobs("test:walker").size(), 6u);
    wait(15);
    // Six walkers, one owned and five wild, and the shorn one make 7, two above the limit. Two
    // wild walkers go, which leaves four and the shorn one; the follower is not counted.
    EXPECT_EQ(mobs("test:walker").size(), 4u);
    EXPECT_TRUE(owned);
    EXPECT_TRUE(logged("ZELK: Too many 7 walker at one place dying: false"));
}

TEST_F(Lifecycle, ALifetimeRunsOnAcrossARestart) {
    MobDefinition mayfly = walker();
    mayfly.spawning.lifetime = 20;
    start_in_game({mayfly});
    spawn("test:walker", {5, 1, 5});
    wait(15);
    restart();
    // 15 + 4.5 = 19.5 seconds, just under the lifetime of 20, which the next second exceeds. A
    // lifetime counted afresh from the restart would still have most of its time left.
    wait(4.5);
    EXPECT_EQ(mobs("test:walker").size(), 1u);
    wait(1);
    EXPECT_TRUE(objects().empty());
    EXPECT_TRUE(logged("due to:  limited mob lifetime"));
}

TEST_F(Lifecycle, AnHeirHasTheOldLifeAndItsOwnHooksEvenIfItsActivationWaits) {
    MobDefinition singer = named("singer", follower());
    singer.sound.random = RandomSound{.sounds = {{"song"}}, .chance = 1};
    start_in_game({walker(), singer});
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        const Object old = place_mob("test:walker", {5, 0, 5});
        // A state that the heir must not take over, since it has to begin in its own first one.
        enter(old, "walking");
        wait(1);
        output = {};
        Object heir;
        // Replaces the mob within a step, where a spent quota makes the new object's activation
        // wait. Health and yaw change just before, so the heir must receive the latest values
        // whether or not it is active yet.
        host().clock().after(0, [&] {
            old.set_hp(4);
            old.set_yaw(2);
            if (delayed) zelk_rtd().zelk_step_quota.charge(StepQuota::budget);
            heir = spawning::replace_entity(mob(old), "test:singer");
            EXPECT_EQ(!active_mob(heir), delayed);
        });
        step();
        // The heir's spawn time is that of the replacement; the old mob is at least a second
        // older.
        const Seconds now = host().clock().game_time();
        wait(0.1);
        EXPECT_EQ(heir.yaw(), 2);
        wait(1);

        // Nothing may be left of the old mob, not even its lifebar.
        EXPECT_THAT(objects(), ElementsAre(heir, mob(heir).lifebar));
        EXPECT_EQ(heir.hp(), 4);
        EXPECT_EQ(mob(heir).dynamic_data.spawning.spawner, "alice");
        EXPECT_EQ(mob(heir).dynamic_data.spawning.original_spawntime, now);
        EXPECT_EQ(&mob(heir).current_state(), &mob(heir).data.states[0]);
        EXPECT_THAT(sounds(), testing::Contains("song"));
        rightclick(heir);
        EXPECT_THAT(last_form().text, testing::HasSubstr("Select path"));
        // Clears the place for the second round.
        spawning::remove(mob(heir), "killed");
        step();
    }
}

// A calf that grows up where two players stand in its way, and a sheep that is shorn into a fish on land.
TEST_F(Lifecycle, AMobWhoseHeirCannotLiveWhereItStandsStaysAsItWas) {
    MobDefinition calf = named("calf", walker());
    calf.auto_transform = AutoTransform{.delay = 10, .result = "test:grown"};
    calf.factions.member = {"herd"};
    MobDefinition sheep = named("sheep", walker());
    sheep.harvest = Harvest{
        .tool = "default:axe_wood", .max_tool_usage = 10, .result = "default:dirt", .transforms_to = "test:swimmer"};
    start_in_game({calf, sheep, named("grown", walker()), swimmer()}, {.mods = {"factions"}});
    const Object young = place_mob("test:calf", {5, 0, 5}), woolly = place_mob("test:sheep", {-5, 0, 5});
    const Seconds born = mob(young).dynamic_data.spawning.original_spawntime;
    const Vec3 heirs_place = young.position().value().above(0.5);  // where the box of the grown one would rest
    join("bob", heirs_place);
    join("carol", heirs_place);
    // The checks of ownership, inventory and tool wear below all ask about the current player.
    as("alice");
    wield("default:axe_wood");
    wait(12);
    punch(woolly);

    EXPECT_THAT(mobs("test:calf"), ElementsAre(young));
    EXPECT_THAT(mobs("test:sheep"), ElementsAre(woolly));
    EXPECT_TRUE(objects("test:grown").empty() && objects("test:swimmer").empty());
    // A failed replacement must leave no trace: birth time, owner and faction stay, and the
    // shearing yields nothing and costs no wear.
    EXPECT_EQ(mob(young).dynamic_data.spawning.original_spawntime, born);
    EXPECT_TRUE(mob(young).is_owned_by(player()));
    EXPECT_THAT(zelk_rtd().faction_service->get_factions(young), ElementsAre("herd"));
    EXPECT_EQ(count("default:dirt"), 0);
    EXPECT_EQ(wielded().wear, 0);
    EXPECT_TRUE(logged("ZELK: replace_entity 4 : Bug no test:grown has been created"));
    EXPECT_TRUE(logged("ZELK: replace_entity 4 : Bug no test:swimmer has been created"));
    EXPECT_FALSE(logged("due to: replaced"));
    const Value stash = zelk_rtd().settings.get_serialized("zelk_preserve_mobs");  // for heirs that never were
    EXPECT_TRUE(!stash.list() || stash.list()->empty());

    for (const char* bystander : {"bob", "carol"}) {
        as(bystander);
        leave();
    }
    // Long enough for another try: with the first at about 10 seconds and the next some 20 later,
    // 12 + 19 = 31 covers it.
    wait(19);
    EXPECT_THAT(mobs("test:grown"), testing::SizeIs(1));
    EXPECT_TRUE(mobs("test:calf").empty());
}

TEST_F(Lifecycle, AMobThatGrowsIntoADisabledKindIsKeptForItUnlessSuchMobsAreDeleted) {
    MobDefinition calf = named("calf", walker());
    calf.auto_transform = AutoTransform{.delay = 10, .result = "test:grown"};
    start_in_game({calf, named("grown", walker())});
    const auto disable_grown_ones = [&](bool deleted) {
        zelk_rtd().settings.set_serialized("zelk_blacklist", std::vector<std::string>{"test:grown"});
        set_switch("zelk_delete_disabled_mobs", deleted);
        restart();
    };

    disable_grown_ones(false);
    place_mob("test:calf", {5, 0, 5});
    wait(12);
    // The grown one exists as an object although its kind is disabled. It is looked up as a mob
    // only after the blacklist is emptied and the world restarted.
    EXPECT_THAT(objects("test:grown"), testing::SizeIs(1));
    EXPECT_TRUE(mobs("test:calf").empty());
    zelk_rtd().settings.set_serialized("zelk_blacklist", std::vector<std::string>{});
    restart();
    ASSERT_THAT(mobs("test:grown"), testing::SizeIs(1));
    EXPECT_TRUE(mob(mobs("test:grown")[0]).is_owned_by(player()));

    // With deletion on, this restart also removes the grown mob left from above, so the last check
    // can expect none at all.
    disable_grown_ones(true);
    place_mob("test:calf", {5, 0, 5});
    wait(12);
    EXPECT_THAT(mobs("test:calf"), testing::SizeIs(1));
    EXPECT_TRUE(objects("test:grown").empty());
}

TEST_F(Lifecycle, AMobThatCannotGrowUpGoesOnWithItsStepAndTriesAgainNowAndThen) {
    int steps = 0;
    MobDefinition calf = named("calf", walker());
    calf.auto_transform = AutoTransform{.delay = 10, .result = "test:grown"};
    calf.generic.custom_on_step_handler = [&](Mob&, Seconds, Seconds) { ++steps; };
    start_in_game({calf, named("grown", walker())});
    zelk_rtd().settings.set_serialized("zelk_blacklist", std::vector<std::string>{"test:grown"});
    set_switch("zelk_delete_disabled_mobs", true);
    restart();

    place_mob("test:calf", {5, 0, 5});
    wait(70);
    EXPECT_THAT(mobs("test:calf"), testing::SizeIs(1));
    // Four steps a second, with one second to spare: failed tries must not cost the mob its steps.
    EXPECT_GE(steps, 4 * 69);
    const auto tries =
        std::ranges::count(log_lines(LogLevel::error), "ZELK: replace_entity 4 : Bug no test:grown has been created");
    // Tries at about 10, 30 and 50 seconds make three, and one due at 70 may fall on either side
    // of the end. Trying at every step would log over two hundred lines.
    EXPECT_GE(tries, 3);
    EXPECT_LE(tries, 4);
}

TEST_F(Lifecycle, ReplacingByTheSameOrAnUnknownKindChangesNothing) {
    start_in_game({walker()});
    const Object sheep = place_mob("test:walker", {5, 0, 5});
    EXPECT_FALSE(spawning::replace_entity(mob(sheep), "test:walker"));
    EXPECT_FALSE(spawning::replace_entity(mob(sheep), "test:yeti"));
    EXPECT_TRUE(active_mob(sheep));
    // The single line comes from the unknown kind; replacing a mob by its own kind is refused
    // silently.
    EXPECT_THAT(log_lines(LogLevel::error), ElementsAre("ZELK: replace_entity: Bug no test:yeti is registred"));
}

TEST_F(Lifecycle, AFailedSpawnIsReportedOnlyWithBugWarningsOn) {
    start_in_game({});
    // Off comes first, since a line once logged would still be found in the second round.
    for (const bool warnings : {false, true}) {
        set_switch("zelk_log_bug_warnings", warnings);
        EXPECT_FALSE(spawning::spawn_and_check(zelk_rtd(), "test:yeti", {5, 1, 5}, "us"));
        EXPECT_EQ(logged("ZELK BUG!!! no test:yeti object has been created by us!"), warnings);
    }
}

}  // namespace
}  // namespace orvane::test
