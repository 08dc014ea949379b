/*
 * Follows a punch on a mob from the blow to its results: damage, callbacks, push, turning,
 * fleeing, death and loot. Each test starts a world with the shared fighter kinds, strikes with a
 * chosen hitter and damage, and reads the outcome at once or after some time. Who strikes decides
 * much of it, since an owner, a stranger, the mob itself and no one at all are answered
 * differently.
 */
#include "tests/mods/zelk/interactions/fighters.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Punching = FightTest;

TEST_F(Punching, AKillGoesToThePlayerAsFarAsItFits) {
    start_with({monster(), wolf()});
    std::vector<std::string> dead;
    // An empty callback is refused and reported by the return value.
    EXPECT_FALSE(zelk::zelk_register_on_death_callback(zelk_rtd(), nullptr));
    zelk::zelk_register_on_death_callback(zelk_rtd(), [&](std::string_view name, Vec3, Object hitter) {
        dead.push_back(str(name, " by ", hitter.player_name()));
    });
    const Object beast = place_mob("test:monster", {38, 0, 40});
    wield_hand();
    output = {};
    // Leaves 0.4 of the 20 health, which already counts as dead.
    strike(beast, player(), 19.6);
    EXPECT_TRUE(beast.is_removed());
    EXPECT_THAT(sounds(), ElementsAre("hit", "die"));
    EXPECT_EQ(count("default:stick"), 2);

    // The sticks hold one slot and stone fills the other 31. The wolf's sticks can then join their
    // stack, while its dirt finds no room and is not dropped either.
    for (int slot = 1; slot < 32; ++slot) give("default:stone 99");
    const Object prey = wild("wolf", 38, 40);
    while (!prey.is_removed() && player().hp() > 0) {
        // Each hit may push or turn the wolf, so the player is put beside it again.
        go_to(*prey.position() + Vec3{1, 0, 0});
        punch(prey);
        wait(0.1);
        player().set_hp(20);
    }
    EXPECT_EQ(count("default:stick"), 4);
    EXPECT_EQ(count("default:dirt"), 0);
    EXPECT_THAT(dropped_items(), IsEmpty());
    EXPECT_THAT(dead, ElementsAre("monster by alice", "wolf by alice"));
    EXPECT_THAT(objects("zelk:lifebar"), IsEmpty());
}

TEST_F(Punching, AKindsCallbacksMayTakeTheHitOrTheDeathOver) {
    bool takes_hit = true, takes_death = true;
    zelk::MobDefinition kind = monster();
    kind.generic.on_hit_callback = [&](auto&&...) { return takes_hit; };
    kind.generic.on_kill_callback = [&](auto&&...) { return takes_death; };
    start_with({kind});
    const Object beast = wild("monster", 0);

    // The callback suppresses the reaction but not the loss of health. That is why strikes of 1
    // are enough below to bring a mob with 20 health to its death.
    strike(beast, player(), 100);
    EXPECT_THAT(sounds(), IsEmpty());
    takes_hit = false;
    strike(beast, player());
    EXPECT_FALSE(beast.is_removed());
    EXPECT_EQ(count("default:stick"), 0);
    takes_death = false;
    strike(beast, player());
    EXPECT_TRUE(beast.is_removed());
    EXPECT_EQ(count("default:stick"), 2);
}

TEST_F(Punching, AnOwnersPunchOnlyTurnsTheMob) {
    start_with({monster()});
    const Object pet = place_mob("test:monster", {38, 0, 40});
    pet.set_yaw(0);
    strike(pet, player());
    EXPECT_DOUBLE_EQ(pet.yaw(), zelk::pi / 4);
    EXPECT_FALSE(is_fighting(pet));
}

TEST_F(Punching, AHitPushesTheMobBackButNotIntoAWall) {
    start_with({monster("none")});
    fill({2, 1, -1}, {2, 3, 1}, "default:stone");
    const Object beast = wild("monster", 0);
    go_to(on_ground(-2));
    // Each hit pushes by half a node, to 0.5 and then 1.0. The wall's face is at 1.5 and the box
    // reaches 0.3 ahead, so a third push would end inside the stone and does not happen.
    for (const double x : {0.5, 1.0, 1.0}) {
        strike(beast, player());
        EXPECT_DOUBLE_EQ(beast.position()->x, x);
    }
    EXPECT_NEAR(std::cos(beast.yaw()), -1, 1e-9) << "it faces the attacker";
}

TEST_F(Punching, PeacefulMobsRunAway) {
    zelk::MobDefinition plodder = walker();
    plodder.name = "plodder";
    // The last state of walker() is "flee". Without it the plodder runs off in its walking state.
    plodder.states.pop_back();
    start_with({walker(), plodder});
    const Object sheep = wild("walker", 2), cow = wild("plodder", -2);
    go_to(on_ground(0));
    strike(sheep, player());
    strike(cow, player());

    EXPECT_EQ(state_of(cow), "walking");
    // The cow stands at -2 and the player at 0, so away means towards negative x; the pull of
    // gravity must survive the change.
    EXPECT_NEAR(cow.acceleration().x, -0.2, 1e-9);
    EXPECT_LT(cow.acceleration().y, -9);
    EXPECT_EQ(state_of(sheep), "flee");
    EXPECT_TRUE(wait_until([&] { return sheep.position()->x > 4; }, 5));
}

TEST_F(Punching, AMobThatRunsLeavesItsFight) {
    zelk::MobDefinition coward = wolf();
    // Borrows the flee state, which makes a mob that starts fights run when hit. The player at 4
    // nodes is within its hearing distance of 5.
    coward.states.push_back(walker().states.back());
    start_with({coward});
    const Object beast = wild("wolf", 0);
    go_to(on_ground(4));
    ASSERT_TRUE(wait_until([&] { return is_fighting(beast); }, 1));
    strike(beast, player());
    EXPECT_EQ(state_of(beast), "flee");
    EXPECT_FALSE(is_fighting(beast));
    EXPECT_FALSE(is_locked(beast));
}

TEST_F(Punching, AMobThatIsItsOwnAttackerOrHasNoneOnlyTakesTheDamage) {
    start_with({monster(), walker()});
    const Object beast = wild("monster", 0), sheep = wild("walker", 5);
    // Neither a hitter that is the victim nor a missing one gives a direction or an opponent, so
    // just the 2 + 2 damage remains, with no push and no change of state.
    for (const Object victim : {beast, sheep}) {
        const Vec3 before = *victim.position();
        const double health = victim.hp();
        strike(victim, victim, 2);
        strike(victim, Object(), 2);
        EXPECT_EQ(victim.hp(), health - 4);
        EXPECT_EQ(victim.position(), before);
        EXPECT_EQ(state_of(victim), "default");
    }
    strike(beast, beast, 100);
    // There is no player to receive the loot, so it falls to the ground.
    EXPECT_THAT(dropped_items(), ElementsAre("default:stick 2"));
}

}  // namespace
}  // namespace orvane::test
