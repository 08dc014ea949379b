/*
 * Sets monsters on the player and checks how they hunt, shoot, explode, burn, bounce and split.
 * Most of the tests open a night world without natural spawning, put a monster at a chosen spot
 * and wait for an effect on health, map, inventory or objects. Where kinds or trials follow each
 * other in one world, health, time or leftover monsters are reset so that one round does not
 * decide the next.
 */
#include <algorithm>

#include "tests/mods/creatures/night_test.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string vombie = "animal_vombie:vombie", flame = "animal_vombie:vombie_flame";

class Monsters : public NightTest {
protected:
    // With no health left a single punch is enough for any kind. The blow comes from the player,
    // whose inventory receives the loot in the shade test.
    void slay(Object monster) {
        monster.set_hp(0);
        punch(monster);
    }
};

TEST_F(Monsters, EachHuntsAPlayerUpAStepAndStrikes) {
    open_world({"animal_vombie", "mob_oerkki", "mob_slime"});
    // A platform one node high that ends at x 3. The player stands on it and the monsters start on
    // the ground at x 7, so they must climb its edge to strike.
    fill({-9, 1, -9}, {3, 1, 9}, "default:dirt");
    go_to({0, 2, 0});
    for (const std::string kind : {"animal_vombie:vombie", "mob_oerkki:oerkki", "mob_slime:slime_L"}) {
        player().set_hp(20);
        const Object monster = spawn(kind, {7, 1, 2});
        EXPECT_TRUE(wait_until([&] { return player().hp() < 20; }, 40)) << kind;
        monster.remove();
    }
}

TEST_F(Monsters, TheShotsOfTheDungeonMasterAndBigRedHitFromAfar) {
    open_world({"animal_dm", "animal_big_red"});
    // The first monster is not removed, so the second round takes place 40 nodes away along z.
    for (const auto& [kind, z] : {std::pair{"animal_dm:dm", -20.0}, {"animal_big_red:big_red", 20.0}}) {
        go_to({0, 1, z});
        player().set_hp(20);
        const Object monster = spawn(kind, {9, 1, z + 2});
        ASSERT_TRUE(wait_until([&] { return player().hp() < 20; }, 10)) << kind;
        // The player stands at x 0, so the monster's x is the least distance between them. Being
        // beyond melee range, it must have hit with a shot.
        EXPECT_GT(monster.position()->x, mob(monster).data.combat->melee.range + 1) << kind;
    }
}

TEST_F(Monsters, ACreeperComesCloseAndBlowsAHoleIntoTheGround) {
    open_world({"animal_creeper"});
    const Object creeper = spawn("animal_creeper:creeper", {8, 1, 2});
    ASSERT_TRUE(wait_until([&] { return !creeper.exists(); }, 20));
    EXPECT_THAT(sounds(), Contains("animal_creeper_bomb_explosion"));
    EXPECT_LE(player().hp(), 5);
    // The box is the ground layer alone, so air in it means a crater.
    EXPECT_THAT(find("air", {-3, 0, -3}, {3, 0, 3}), testing::Not(IsEmpty()));
}

TEST_F(Monsters, ANewWorldsOneCreeperSpawnerLiesOnTheSurface) {
    // This test does without open_world, which would switch spawning off.
    start({.mods = {"animal_creeper"}, .settings = {{"view_range", "40"}}});
    join();
    wait(2);
    const std::vector<Object> spawners = objects("animal_creeper:creeper_spawner");
    ASSERT_THAT(spawners, SizeIs(1));
    EXPECT_EQ(spawners[0].position()->y, 1);
}

TEST_F(Monsters, VombiesBurnAtDawnAndShowFlamesOnlyWhereTheWorldAsksForThem) {
    open_world({"animal_vombie"});
    for (const bool with_flames : {false, true}) {
        zelk_rtd().settings.zelk_set_world_setting("vombie_3d_burn_animation_enabled", with_flames);
        // The round before ended in daylight, so night has to be set again.
        set_time(midnight);
        const Object undead = spawn(vombie, {25, 1, 25});
        wait(3);
        EXPECT_EQ(undead.hp(), 8);
        EXPECT_THAT(objects(flame), IsEmpty());

        set_time(0.3);
        ASSERT_TRUE(wait_until([&] { return !undead.exists(); }, 12));
        // Flames must be there exactly when the setting asks for them, and the wait below shows
        // that they go out again.
        EXPECT_EQ(!objects(flame).empty(), with_flames);
        wait(4.1);
        EXPECT_THAT(objects(flame), IsEmpty());
    }
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(Monsters, AVombieWakesInShadeButNeverInTheSun) {
    open_world({"animal_vombie"});
    set_time(noon);
    EXPECT_FALSE(place_mob(vombie, {20, 0, 20}));

    setnode({20, 4, 20}, "default:stone");
    // One level below full sunlight, which proves that the stone overhead shades the spot.
    ASSERT_EQ(light({20, 2, 20}), 14);
    const Object shaded = place_mob(vombie, {20, 0, 20});
    ASSERT_TRUE(shaded);
    slay(shaded);
    EXPECT_THAT(items(inventory()),
                ElementsAre(testing::StartsWith("animalmaterials:bone"), "animalmaterials:meat_undead"));
}

TEST_F(Monsters, AnOldSpawnerBecomesOneOfTheNight) {
    start_with({}, {.mods = {"animal_creeper", "animal_vombie"}});
    for (const std::string old_name : {"animal_creeper:creeper_spawner", "animal_vombie:vombie_spawner"}) {
        const Vec3 pos{5, 30, 5};
        spawn(old_name, pos);
        // The spawned object is replaced, so its successor is looked up by position.
        const std::vector<Object> found = host().objects().inside_radius(pos, 0.1);
        ASSERT_THAT(found, SizeIs(1));
        EXPECT_EQ(found[0].entity_name(), old_name + "_at_night");
        found[0].remove();
    }
}

TEST_F(Monsters, SlimesBounceOnTheSpotAsHighAsTheirSizeSays) {
    open_world({"mob_slime"});
    for (const auto& [kind, height] : {std::pair{"slime_L", 1.27}, {"slime_M", 0.82}, {"slime_S", 0.46}}) {
        const Object slime = spawn(str("mob_slime:", kind), {20, 1, 20});
        // The ground's top is at 0.5 and y1 is the lower edge of the box, so this is the height at
        // which the slime stands. A box from -0.5 would rest at 1.0.
        const double resting = 0.5 - mob(slime).collisionbox().y1;
        wait(10);
        double highest = 0;
        for (int steps = 0; steps < 40; ++steps, step()) highest = std::max(highest, slime.position()->y - resting);
        EXPECT_NEAR(highest, height, 0.05) << kind;
        EXPECT_EQ(slime.position()->with_y(0), (Vec3{20, 0, 20}));
        slime.remove();
    }
}

TEST_F(Monsters, AKilledSlimeSplitsInTwoUntilItIsSmall) {
    open_world({"mob_slime"});
    for (int trial = 0; trial < 30; ++trial) {
        slay(spawn("mob_slime:slime_L", {20, 1, 20}));
        const std::vector<Object> halves = mobs("mob_slime:slime_M");
        ASSERT_THAT(halves, SizeIs(2));
        EXPECT_NE(halves[0].position(), halves[1].position());
        EXPECT_LT(zelk::zelk_calc_distance(*halves[0].position(), {20, 1, 20}), 1.51);  // the blow has pushed it back
        for (const Object half : halves) {
            slay(half);
            ASSERT_THAT(mobs("mob_slime:slime_S"), SizeIs(2));
            // The small ones are slain before the next half, so the count above is 2 each time and
            // not 4.
            for (const Object quarter : mobs("mob_slime:slime_S")) slay(quarter);
        }
        step();
        ASSERT_THAT(objects("mob_slime:"), IsEmpty());
    }
}

}  // namespace
}  // namespace orvane::test
