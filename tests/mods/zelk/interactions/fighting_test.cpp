/*
 * Plays out whole fights in a simulated world: choosing a target, chasing, striking, exploding,
 * burning, and returning to peace or to a patrol. Tests start a world with a few kinds, bring a
 * mob and a player together, let time pass and then compare health, target, state and lock. These
 * last three have to change together, which the closing test checks over a long random sequence.
 * Object handles do not outlive a restart or a replacement, so tests look the mob up again
 * afterwards.
 */
#include "tests/mods/zelk/interactions/fighters.h"
#include "zelk/movement/path.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Fighting = FightTest;

TEST_F(Fighting, EveryWayOfChasingReachesThePlayerAndGivesUpWhenTheyEscape) {
    zelk::MobDefinition stalker = monster("mgen_path");
    stalker.name = "stalker";
    start_with({monster(), stalker, guard()});
    for (const char* name : {"monster", "stalker", "guard"}) {
        SCOPED_TRACE(name);
        const Object chaser = wild(name, 0);
        player().set_hp(20);
        // About 8.6 nodes from the chaser and so far outside its melee range of 2: the player can
        // lose health only if the chaser comes closer.
        go_to(on_ground(7, 5));
        ASSERT_TRUE(wait_until([&] { return is_fighting(chaser); }, 2));
        EXPECT_EQ(state_of(chaser), "combat");
        ASSERT_TRUE(wait_until([&] { return player().hp() < 20; }, 20));

        // Moves the goal in mid-chase, so a generator that kept to its first destination would
        // fail. For the monsters, whose blows take 1, falling below 16 means five blows.
        go_to(on_ground(2, -1));
        player().set_hp(20);
        EXPECT_TRUE(wait_until([&] { return player().hp() < 16; }, 30));
        EXPECT_FALSE(mob(chaser).dynamic_data.movement.teleportsupport);

        go_to(far_away);
        wait(0.5);
        EXPECT_FALSE(is_fighting(chaser));
        EXPECT_EQ(state_of(chaser), "default");
        EXPECT_FALSE(is_locked(chaser));
        // The next kind must not find this one as an opponent.
        chaser.remove();
    }
}

TEST_F(Fighting, BlowsKeepTheirPaceAndDoNotPassWalls) {
    start_with({monster("none")});
    wild("monster", 0);
    go_to(on_ground(1.6));
    ASSERT_TRUE(wait_until([&] { return player().hp() < 20; }, 3));
    // One blow has already landed, and five more in 5.1 seconds make 20 - 6 = 14, a blow a second.
    // The extra 0.1 keeps the fifth from falling on the edge of the wait.
    wait(5.1);
    EXPECT_EQ(player().hp(), 14);

    // The wall stands at x 1, between the mob at 0 and the player at 1.6. The player stays within
    // the range of 2, so nothing but the wall can stop the blows.
    fill({1, 1, -1}, {1, 3, 1}, "default:stone");
    wait(3);
    EXPECT_EQ(player().hp(), 14);
}

TEST_F(Fighting, TheNearestStrangerInSightIsChosen) {
    start_with({monster("none")});
    // Alice places the beast and is its owner, so she is passed over although she stands just 2
    // nodes away. Of the others, "hidden" is 4 away but behind the wall, "near" is 5 away and
    // "distant" 8.
    const Object beast = place_mob("test:monster", {38, 0, 40});
    fill({38, 1, 37}, {38, 4, 37}, "default:stone");
    join("hidden", on_ground(38, 36));
    join("distant", on_ground(30, 40));
    join("near", on_ground(38, 45));
    wait(2);
    EXPECT_EQ(target_of(beast), "near");

    strike(beast, as("distant"));
    EXPECT_EQ(target_of(beast), "distant");
    // The player who leaves is "distant", whom as() made current above; the beast loses its target
    // by that and not by distance.
    leave();
    wait(0.25);
    EXPECT_EQ(state_of(beast), "default");
}

TEST_F(Fighting, AGuardKillsAMonsterAndReturnsToItsPost) {
    start_with({guard(), monster(), walker()});
    // The player goes near to place the guards, which makes both of them hers, and then withdraws
    // so that the beast has just mobs to fight.
    go_to(on_ground(0, -2));
    const Object sentry = place_mob("test:guard", {0, 0, 0});
    const Object comrade = place_mob("test:guard", {-3, 0, -3});
    go_to(far_away);
    const Object sheep = wild("walker", -3, 3);
    const Object beast = wild("monster", 8);

    ASSERT_TRUE(wait_until([&] { return beast.is_removed(); }));
    EXPECT_THAT(dropped_items(), ElementsAre("default:stick 2"));
    EXPECT_LT(sentry.hp(), 40) << "the monster has struck back";
    EXPECT_EQ(comrade.hp(), 40);
    EXPECT_EQ(sheep.hp(), 10);
    // The empty braces are the origin, where the sentry was placed. Height is ignored, since a
    // mob's position lies above its feet.
    EXPECT_TRUE(wait_until([&] { return zelk::zelk_calc_distance_2d(*sentry.position(), {}) < 0.5; }, 20));
    EXPECT_EQ(state_of(sentry), "default");
}

TEST_F(Fighting, ALitFuseGoesOffEvenAfterThePlayerHasFled) {
    zelk::MobDefinition bomb = monster("none");
    // The range of 5 both lights the fuse and bounds the damage, as the distances below show.
    bomb.combat->self_destruct = {.damage = 15, .range = 5, .node_damage_range = 1.5, .delay = 5};
    start_with({bomb, follower()}, {.mods = {"fire"}});
    std::vector<std::string> dead;
    zelk::zelk_register_on_death_callback(zelk_rtd(), [&](auto name, Vec3, Object) { dead.emplace_back(name); });
    const Object creeper = wild("monster", 0), near = wild("follower", 4), far = wild("follower", -6);

    // Seven seconds at 6 nodes light nothing. At 4 nodes the fuse is lit within 0.25 seconds; with
    // 4.5 more, at most 4.75 of the 5 seconds have passed, so the mob must still be there, and the
    // next 0.6 cover the rest.
    go_to(on_ground(0, 6));
    wait(7);
    go_to(on_ground(0, 4));
    wait(0.25);
    go_to(far_away);
    wait(4.5);
    ASSERT_FALSE(creeper.is_removed());
    ASSERT_TRUE(wait_until([&] { return creeper.is_removed(); }, 0.6));

    // At 4 nodes the follower loses the full 15 of its 40; at 6 it is out of range.
    EXPECT_EQ(near.hp(), 25);
    EXPECT_EQ(far.hp(), 40);
    // The searched square holds 5 x 5 = 25 ground nodes, so fewer with grass means that the blast
    // broke some.
    EXPECT_LT(find("default:dirt_with_grass", {-2, 0, -2}, {2, 0, 2}).size(), 25u);
    EXPECT_EQ(node({0, 3, 0}), "fire:basic_flame");
    EXPECT_THAT(dead, ElementsAre("monster"));
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(Fighting, OnlyDirectSunlightBurns) {
    zelk::MobDefinition undead = monster();
    undead.combat->sun_sensitive = true;
    start_with({undead});
    int deaths = 0;
    zelk::zelk_register_on_death_callback(zelk_rtd(), [&](auto...) { ++deaths; });
    // Half a day is noon. The single stone at y 4 shades the mob at x 10 and leaves the one at x 0
    // in the sun.
    set_time(0.5);
    setnode({10, 4, 0}, "default:stone");
    const Object sunlit = wild("monster", 0), shaded = wild("monster", 10);

    wait(2.6);
    EXPECT_EQ(sunlit.hp(), 16);
    ASSERT_TRUE(wait_until([&] { return sunlit.is_removed(); }, 15));
    EXPECT_EQ(shaded.hp(), 20);
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(Fighting, ABurningModelShowsItsStatesBurningAnimationOrElseTheGeneralOne) {
    const auto sun_sensitive = [](std::string name, std::vector<std::string> animations) {
        zelk::MobDefinition kind = monster();
        kind.name = std::move(name);
        kind.combat->sun_sensitive = true;
        kind.states[0].animation = "stand";
        // The entries are empty because just their names matter for the choice.
        for (std::string& animation : animations) kind.animation[std::move(animation)] = {};
        return kind;
    };
    start_with({sun_sensitive("own", {"stand", "stand_burning", "burning"}),
                sun_sensitive("general", {"stand", "burning"}), sun_sensitive("unchanged", {"stand"})});
    set_time(0.5);
    const std::pair<Object, std::string> cases[] = {
        {wild("own", 0), "stand_burning"}, {wild("general", 4), "burning"}, {wild("unchanged", 8), "stand"}};

    wait(1.1);
    for (const auto& [burning, shown] : cases) {
        ASSERT_TRUE(burning.exists());
        // Compares addresses, since the empty animations could not be told apart by value.
        EXPECT_EQ(mob(burning).dynamic_data.animation, &mob(burning).data.animation.at(shown)) << shown;
    }
}

TEST_F(Fighting, AMobThatIsReloadedOrReplacedInMidFightIsAtPeace) {
    start_with({monster(), wolf()});
    strike(wild("monster", 35, 40), player());
    ASSERT_EQ(state_of(mobs("test:monster").at(0)), "combat");
    // The old handle is of no use after this, so the beast is looked up anew.
    restart();
    const Object beast = mobs("test:monster").at(0);
    EXPECT_EQ(state_of(beast), "default");

    strike(beast, player());
    // Queued on the clock so that the replacement happens inside a step and not in the middle of
    // the test's own code.
    host().clock().after(0, [&] { zelk::spawning::replace_entity(mob(beast), "test:wolf"); });
    step();
    const Object heir = mobs("test:wolf").at(0);
    EXPECT_EQ(state_of(heir), "default");
    EXPECT_FALSE(is_fighting(heir));
    EXPECT_FALSE(is_locked(heir));
}

TEST_F(Fighting, ARideSuspendsAFightWhichStillEndsProperly) {
    zelk::MobDefinition steed = guard();
    steed.ride = zelk::Ride{.walk_anim = "walk", .stand_anim = "stand", .state_stand = "default"};
    start_with({steed});
    const Object mount = wild("guard", 38, 40);
    // The fight has to be under way before the ride; the first punch with the saddle mounts, the
    // second dismounts and lets the fight go on.
    strike(mount, player());
    wield("animalmaterials:saddle");
    punch(mount);
    ASSERT_EQ(player().parent(), mount);
    wait(3);
    EXPECT_EQ(player().hp(), 20);

    punch(mount);
    EXPECT_TRUE(wait_until([&] { return player().hp() < 20; }, 2));
    go_to(on_ground(0));
    wait(0.5);
    EXPECT_EQ(state_of(mount), "default");
    EXPECT_FALSE(is_locked(mount));
}

// Gives each test one guard at the origin and a two-point path along x, but does not start the
// patrol: tests choose whether the fight or the patrol comes first.
class FightOnPatrol : public FightTest {
protected:
    void SetUp() override {
        start_with({guard()});
        for (const double x : {0, 6}) zelk_rtd().path_data.add_point(round, {x, 1, 0});
        sentry = wild("guard", 0);
    }

    // A failed ASSERT here ends this helper and not the calling test.
    void provoke() {
        go_to(on_ground(3, 4));
        strike(sentry, player());
        ASSERT_TRUE(is_fighting(sentry));
    }

    void expect_patrol() {
        go_to(far_away);
        wait(0.5);
        EXPECT_EQ(state_of(sentry), "patrol");
        EXPECT_TRUE(is_locked(sentry));
        // Visiting 6 and then 0 proves that the guard walks the round and does not just stand in
        // the patrol state.
        for (const Vec3 point : {on_ground(6), on_ground(0)}) {
            EXPECT_TRUE(wait_until([&] { return zelk::zelk_calc_distance_2d(*sentry.position(), point) < 0.5; }));
        }
    }

    const zelk::PathName round{"alice", "round"};
    Object sentry;
};

TEST_F(FightOnPatrol, ThePatrolOutlastsAFightAndAReloadDuringOne) {
    zelk::zelk_path::switch_patrol(mob(sentry), round);
    provoke();
    wait(3);
    expect_patrol();

    provoke();
    restart();
    sentry = mobs("test:guard").at(0);
    expect_patrol();
}

TEST_F(FightOnPatrol, EitherOrderEndsTheFightFirst) {
    provoke();
    // The switch itself ends the fight, with no step between it and the check; clearing the patrol
    // below does the same.
    zelk::zelk_path::switch_patrol(mob(sentry), round);
    EXPECT_FALSE(is_fighting(sentry));
    expect_patrol();

    provoke();
    zelk::zelk_path::switch_patrol(mob(sentry), std::nullopt);
    EXPECT_FALSE(is_fighting(sentry));
    EXPECT_EQ(state_of(sentry), "default");
    EXPECT_FALSE(is_locked(sentry));
    provoke();
}

TEST_F(FightOnPatrol, NoOrderOfEventsLeavesACombatStateWithoutATarget) {
    Random dice(7);
    // Strikes deal 0 so that the sentry lives through the 2000 turns. The hitters include the
    // sentry itself and an arrow, which are no proper opponents.
    const std::vector<std::function<void()>> events{
        [&] { strike(sentry, player(), 0); },
        [&] { strike(sentry, sentry, 0); },
        [&] { strike(sentry, spawn("zelk:arrow_entity", sentry.position()->above(4)), 0); },
        [&] { zelk::zelk_path::switch_patrol(mob(sentry), round); },
        [&] { zelk::zelk_path::switch_patrol(mob(sentry), std::nullopt); },
        [&] { zelk::fighting::set_target(mob(sentry), Object()); },
        [&] { go_to(on_ground(dice.between(0, 6), 1)); },
        [&] { go_to(far_away); },
        [&] { wait(dice.between(0, 2)); },
    };
    for (int turn = 0; turn < 2000; ++turn) {
        player().set_hp(20);
        dice.pick(events)();
        const zelk::StateMode mode = mob(sentry).current_state().state_mode;
        // Two rules hold after each event: a combat state goes with a target, and a state is
        // locked unless its mode is auto_.
        ASSERT_EQ(mode == zelk::StateMode::combat, is_fighting(sentry)) << turn;
        ASSERT_EQ(mode != zelk::StateMode::auto_, is_locked(sentry)) << turn;
    }
}

}  // namespace
}  // namespace orvane::test
