/*
 * Checks what fireballs, plasma balls and arrows do, both when a mob fires them and when a test
 * launches them itself. The first tests give a shooter a target, or let it find one, and watch its
 * state, its health and its victim. The later ones go through launch(), which picks place and
 * speed, so that the effect of one projectile can be measured without a fight. Results are read
 * from health, drops, map nodes and whether the projectile is still there.
 */
#include "tests/mods/zelk/interactions/fighters.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* fireball = "zelk:fireball_entity";
constexpr const char* plasmaball = "zelk:plasmaball_entity";
constexpr const char* arrow = "zelk:arrow_entity";

class Weapons : public FightTest {
protected:
    Object launch(const char* name, Vec3 pos, Vec3 velocity = {}) {
        const Object projectile = spawn(name, pos);
        projectile.set_velocity(velocity);
        return projectile;
    }
};

TEST_F(Weapons, TheFirstShotOfEachProjectileHitsAtEveryRangeAndSparesTheShooter) {
    std::vector<zelk::MobDefinition> kinds{shooter("mage", fireball), shooter("demon", plasmaball),
                                           shooter("archer", arrow, true)};
    for (zelk::MobDefinition& kind : kinds) kind.combat->angryness = 0;  // breaks off after one shot
    start_with(kinds);
    for (const zelk::MobDefinition& kind : kinds) {
        // The stands are about 5.5, 9.9 and 16.3 nodes away in different directions, and the
        // fourth is 10 away at a height of 3.5.
        for (const Vec3 stand : {on_ground(5.5), on_ground(-7, 7), on_ground(3, -16), Vec3{10, 3.5, 0}}) {
            SCOPED_TRACE(str(kind.name, " at ", stand));
            // Lays the floor and clears the air anew, because earlier shots may have burnt or
            // broken nodes in the line of fire.
            fill({-12, 0, -20}, {12, 0, 12}, "default:dirt_with_grass");
            fill({-12, 1, -20}, {12, 2, 12}, "air");
            const Object marksman = wild(kind.name, 0);
            go_to(stand);
            player().set_hp(20);
            // Deaths of an earlier round must not count, as the wait below takes a death as a hit
            // too.
            output = {};
            zelk::fighting::set_target(mob(marksman), player());
            EXPECT_EQ(state_of(marksman), "combat_distance");

            // A shot that kills may show up as a death and not as lowered health, so either will
            // do.
            EXPECT_TRUE(wait_until([&] { return player().hp() < 20 || !output.deaths.empty(); }, 8));
            EXPECT_FALSE(is_fighting(marksman));
            // The shooter must not be hurt by its own projectile, not even by one that bursts.
            EXPECT_EQ(marksman.hp(), 20);
            for (const Object object : objects()) object.remove();
            step();
        }
    }
}

TEST_F(Weapons, AnArcherShootsAMonsterDeadAndTakesUpWhatItDidBefore) {
    zelk::MobDefinition archer = shooter("archer", arrow, true);
    archer.combat->attack_hostile_mobs = true;
    start_with({archer, monster("none")});
    go_to(on_ground(0, -2));
    const Object marksman = place_mob("test:archer", {0, 0, 0});
    // With the player gone, the archer's target can only be the monster.
    go_to(far_away);
    const Object beast = wild("monster", 11);

    ASSERT_TRUE(wait_until([&] { return is_fighting(marksman); }, 2));
    EXPECT_EQ(target_of(marksman), "MOB: monster");
    EXPECT_EQ(state_of(marksman), "combat_distance");
    ASSERT_TRUE(wait_until([&] { return beast.is_removed(); }, 30));
    EXPECT_THAT(dropped_items(), ElementsAre("default:stick 2"));
    EXPECT_EQ(marksman.hp(), 20) << "the monster cannot reach it";

    wait(0.5);
    EXPECT_FALSE(is_fighting(marksman));
    EXPECT_EQ(state_of(marksman), "default");
    EXPECT_FALSE(is_locked(marksman));
}

TEST_F(Weapons, NoShotIsFiredInsideTheLeastRange) {
    start_with({shooter("archer", arrow, true)});
    const Object archer = wild("archer", 0);
    // At 5.5 the same sort of archer does shoot, but 3.5 is too near, so it stays in "combat" and
    // never changes to "combat_distance".
    go_to(on_ground(3.5));
    EXPECT_FALSE(wait_until([&] { return !objects(arrow).empty(); }, 5));
    EXPECT_EQ(state_of(archer), "combat");
}

TEST_F(Weapons, AnUnknownProjectileIsReported) {
    start_with({shooter("archer", "test:nothing")});
    wild("archer", 0);
    go_to(on_ground(8));
    wait(3);
    EXPECT_TRUE(logged("ZELK: unable to find entity for distance attack"));
}

TEST_F(Weapons, ProjectilesPassLifebars) {
    zelk::MobDefinition giant = follower();
    giant.states[0].graphics_3d = model({-0.3, -1, -0.3, 0.3, 3, 0.3});
    start_with({giant});
    wild("follower", 0);
    step();
    const Vec3 bar = *objects("zelk:lifebar").at(0).position();
    for (const char* name : {fireball, plasmaball, arrow}) {
        // Starts at the very position of the bar, where the projectile would go off at once if a
        // lifebar counted as something to hit.
        const Object projectile = launch(name, bar);
        wait(0.5);
        EXPECT_FALSE(projectile.is_removed()) << name;
        projectile.remove();
    }
}

TEST_F(Weapons, AFireballHurtsByDistanceAndSetsTheGroundAlight) {
    start_with({}, {.mods = {"fire"}});
    const Player near = join("near", on_ground(0.5)), farther = join("farther", on_ground(1.5));
    const Object ball = launch(fireball, {0, 1, 0});
    step();
    EXPECT_TRUE(ball.is_removed());
    // Out of 20 points, the player at 0.5 loses 12 and the one at 1.5 loses 8.
    EXPECT_EQ(near.hp(), 8);
    EXPECT_EQ(farther.hp(), 12);
    // The box is 9 by 9 nodes across, so an exact 25 also shows that the fire goes no farther than
    // that.
    EXPECT_EQ(find("fire:basic_flame", {-4, 0, -4}, {4, 4, 4}).size(), 25u);
}

TEST_F(Weapons, APlasmaBallScorchesInPassingAndBreaksAllButStone) {
    start_with({});
    go_to({0, 10, 1.8});
    const Object hovering = launch(plasmaball, {0, 10, 0});
    wait(0.15);
    // One pass costs 6 of 20 points and doesn't use the ball up; it must still hover much later.
    // The player then leaves, so that it does no more harm.
    EXPECT_EQ(player().hp(), 14);
    go_to(far_away);

    fill({10, 4, -1}, {10, 6, 1}, "default:cobble");
    fill({11, 4, -1}, {11, 6, 1}, "default:wood");
    // The cobble is 3 nodes away, which takes 0.75 seconds at speed 4, inside the limit of 1. The
    // cobble stays whole while the wood behind it loses nodes.
    const Object ball = launch(plasmaball, {7, 5, 0}, {4, 0, 0});
    ASSERT_TRUE(wait_until([&] { return ball.is_removed(); }, 1));
    EXPECT_EQ(find("default:cobble", {10, 4, -1}, {10, 6, 1}).size(), 9u);
    EXPECT_LT(find("default:wood", {11, 4, -1}, {11, 6, 1}).size(), 9u);

    // The hovering ball has lived for 0.15 seconds and up to one more by now. It is thus still
    // there at 28 to 29 seconds and gone after 30.
    wait(28);
    EXPECT_FALSE(hovering.is_removed());
    wait(2);
    EXPECT_TRUE(hovering.is_removed());
}

TEST_F(Weapons, AnArrowArmsAfterAMomentAndPunchesAllNearIt) {
    start_with({monster(), wolf()});
    const Object beast = wild("monster", 1), prey = wild("wolf", -1);
    // Both mobs take the same blow of 3, which kills the wolf and leaves the monster at 17. The
    // drops below are therefore the wolf's.
    prey.set_hp(3);
    launch(arrow, {0, 2, 0});
    wait(0.15);
    EXPECT_EQ(beast.hp(), 20);
    wait(0.5);
    EXPECT_EQ(beast.hp(), 17);
    EXPECT_EQ(state_of(beast), "default") << "there is no fighting an arrow";
    EXPECT_THAT(dropped_items(), ElementsAre("default:stick 2", "default:dirt"));
    EXPECT_THAT(objects(arrow), IsEmpty());
}

TEST_F(Weapons, AnArrowThatMissesIsLeftWhereItLands) {
    start_with({});
    launch(arrow, {0, 5, 0}, {0, -6, 0});
    wait(2);
    EXPECT_THAT(dropped_items(), ElementsAre("zelk:arrow"));
    EXPECT_THAT(objects(arrow), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
