/*
 * Follows farming from the hoe to the bread: tilling, sowing, wetting and drying of soil, growth,
 * harvest and the seeds hidden in grass. Each test begins with start_at_noon, then either acts as
 * the player or writes nodes directly with plant, and lets game time run until the world has
 * reacted. Ground lies at field and what grows on it at crop, one node higher. Tables of cases
 * share one world, so a case has to overwrite or undo what the previous one left.
 */
#include "farming/farming.h"

#include "tests/games/game_test.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr NodePos field{5, 0, 5};
constexpr NodePos crop = field.above();

class Farming : public GameTest {
protected:
    // A time_speed of 0 stops the clock, so the light stays that of noon however long a test
    // waits. load lets a test register hoes and plants of its own.
    void start_at_noon(std::function<void(Host&)> load = {}) {
        open_world({.mods = {"farming"}, .load = std::move(load), .settings = {{"time_speed", "0"}}});
        set_time(0.5);
    }

    // Writes both nodes directly, past the rules for tilling and sowing, so it can also set up
    // states a player could not reach. The cover may be air, a stone or a torch as well as a
    // plant; the ground goes first, as the cover is mounted on it.
    void plant(NodePos ground, std::string_view soil, std::string_view plant) {
        setnode(ground, soil);
        setnode(ground.above(), plant, mounted_on_floor);
    }
};

TEST_F(Farming, WheatGrowsFromSeedToBreadUnderOpenSky) {
    start_at_noon();
    const std::string wood = "default:wood", stick = "default:stick";
    ASSERT_EQ(craft({{wood, wood}, {"", stick}, {"", stick}}), "farming:hoe_wood");
    // The water lies beside the row, at most 2 nodes along x from any of its four grounds. That is
    // within the reach of 3 which SoilFollowsTheWaterAndWhatStandsOnIt checks.
    setnode(field + NodePos{1, 0, 1}, "default:water_source");
    const NodePos row[] = {field, field + NodePos{1, 0, 0}, field + NodePos{2, 0, 0}, field + NodePos{3, 0, 0}};
    give("farming:seed_wheat 4");
    for (const NodePos ground : row) {
        wield("farming:hoe_wood");
        use(ground);
        wield("farming:seed_wheat");
        place(ground);
    }
    // Nothing left in hand means that each of the four grounds was tilled and took its seed.
    ASSERT_EQ(count("farming:seed_wheat"), 0);

    const auto ripe = [&] { return find("farming:wheat_8", crop, row[3].above()).size() == 4; };
    ASSERT_TRUE(wait_until(ripe, 4000));
    for (const NodePos ground : row) EXPECT_TRUE(dig(ground.above()));
    // Each of the four ripe plants gives one or two wheat and one or two seeds, hence 4 to 8 of
    // both.
    EXPECT_THAT(count("farming:wheat"), AllOf(Ge(4), Le(8)));
    EXPECT_THAT(count("farming:seed_wheat"), AllOf(Ge(4), Le(8)));

    const std::string wheat = "farming:wheat";
    ASSERT_EQ(craft({{wheat, wheat, wheat}, {wheat}}), "farming:flour");
    setnode(crop, "default:furnace");
    inventory(crop).add_item("src", "farming:flour");
    inventory(crop).add_item("fuel", "default:coal_lump");
    wait(18);
    ASSERT_THAT(items(inventory(crop), "dst"), ElementsAre("farming:bread"));

    // Lowered first so that the 4 points of the bread are not cut off at full health.
    player().set_hp(10);
    wield("farming:bread");
    use();
    EXPECT_EQ(player().hp(), 14);
}

TEST_F(Farming, AHoeTillsOnlyOpenUntilledGround) {
    start_at_noon();
    wield("farming:hoe_steel");
    const struct {
        const char *ground, *cover, *result;
    } cases[] = {
        {"default:dirt_with_grass", "air", "farming:soil"},
        {"default:desert_sand", "air", "farming:desert_sand_soil"},
        {"default:dirt", "default:torch", "default:dirt"},
        {"farming:soil_wet", "air", "farming:soil_wet"},
        {"default:dirt_with_grass_footsteps", "air", "default:dirt_with_grass_footsteps"},
    };
    for (const auto& [ground, cover, result] : cases) {
        plant(field, ground, cover);
        const int wear = wielded().wear;
        // A side face is used here, and the open ground is tilled all the same: what counts is the
        // node above, not the face.
        use(field, {1, 0, 0});
        EXPECT_EQ(node(field), result) << ground;
        // The hoe must wear exactly when the ground changed, so a refused use costs nothing.
        EXPECT_EQ(wielded().wear > wear, node(field) != ground) << ground;
    }
    // Pointing at nothing, or at a place far away, must do nothing. The two sounds below belong to
    // the two cases that were tilled.
    use();
    use({500, 0, 0});
    EXPECT_THAT(sounds(), ElementsAre("default_dig_crumbly", "default_dig_crumbly"));
}

TEST_F(Farming, EachHoeIsMadeOfItsMaterialAndLastsTheLongerForIt) {
    start_at_noon();
    const struct {
        const char *material, *hoe;
        int uses;
    } hoes[] = {{"default:junglewood", "farming:hoe_wood", 30},
                {"default:cobble", "farming:hoe_stone", 60},
                {"default:steel_ingot", "farming:hoe_steel", 180},
                {"default:bronze_ingot", "farming:hoe_bronze", 240}};
    for (const auto& [material, hoe, uses] : hoes) {
        ASSERT_EQ(craft({{material, material}, {"", "default:stick"}, {"", "default:stick"}}), hoe);
        wield(hoe);
        // Fresh dirt for each hoe, because the soil left by the previous one can't be tilled
        // again.
        plant(field, "default:dirt", "air");
        use(field);
        // One use adds max_wear / (uses - 1): a hoe of 30 uses loses a 29th part each time,
        // reaches the limit at about the 29th use and breaks on the 30th. The tolerance of 1
        // covers rounding.
        EXPECT_NEAR(wielded().wear, max_wear / (uses - 1.0), 1) << hoe;
        player().set_wielded_item({});
    }
}

TEST_F(Farming, AHoeOfAnotherModLastsForItsUses) {
    start_at_noon([](Host& host) { host.mod<farming::Farming>().register_hoe("test:hoe", {.max_uses = 3}); });
    wield("test:hoe");
    // With 3 uses the hoe is worn by half each time and breaks on the third, so the last two
    // grounds stay as they are.
    for (int x = 0; x < 5; ++x) use({x, 0, 0});
    EXPECT_EQ(find("farming:soil", {0, 0, 0}, {4, 0, 0}).size(), 3);
    EXPECT_TRUE(wielded().empty());
}

TEST_F(Farming, ASeedGoesOnlyOnTopOfTilledSoil) {
    start_at_noon();
    wield("farming:seed_cotton 2");
    // Three refusals in a row: untilled ground, the side of tilled soil, and soil with an
    // unregistered node above it. None may cost a seed.
    place(field);
    setnode(crop, "farming:soil");
    place(crop, {1, 0, 0});
    set_any_node(crop.above(), "absent:node");
    place(crop);
    EXPECT_EQ(wielded().count, 2);

    setnode(crop.above(), "air");
    place(crop);
    EXPECT_EQ(node(crop.above()), "farming:seed_cotton");
    EXPECT_EQ(wielded().count, 1);
    // Digging the soil away from under the seed makes it fall as an item.
    dig(crop);
    EXPECT_THAT(dropped_items(), ElementsAre("farming:seed_cotton"));
}

TEST_F(Farming, SoilFollowsTheWaterAndWhatStandsOnIt) {
    start_at_noon();
    // Soil with water within 3 nodes turns wet; without it, wet soil first dries, and dry soil
    // reverts to plain ground unless a plant or seed holds it. Under a stone, dry soil near water
    // still gets wet first, and wet soil then reverts to dirt instead of staying tilled.
    const struct {
        const char *soil, *cover;
        int water_distance;
        const char* result;  // of the first change, or the soil itself when there is none
    } cases[] = {
        {"farming:soil", "air", 3, "farming:soil_wet"},
        {"farming:soil", "air", 4, "default:dirt"},
        {"farming:soil", "default:stone", 1, "farming:soil_wet"},
        {"farming:soil", "farming:seed_wheat", 4, "farming:soil"},
        {"farming:soil", "farming:wheat_8", 4, "farming:soil"},
        {"farming:soil_wet", "default:stone", 1, "default:dirt"},
        {"farming:soil_wet", "default:stone", 4, "farming:soil"},
        {"farming:soil_wet", "air", 1, "farming:soil_wet"},
        {"farming:desert_sand_soil", "air", 4, "default:desert_sand"},
        {"default:desert_sand", "air", 1, "default:desert_sand"},
    };
    for (const auto& [soil, cover, water_distance, result] : cases) {
        const NodePos water = field + NodePos{water_distance, 0, 0};
        plant(field, soil, cover);
        setnode(water, "default:water_source");
        // The result is ignored because a case that expects no change simply runs out the 400
        // seconds.
        std::ignore = wait_until([&] { return node(field) != soil; }, 400);
        EXPECT_EQ(node(field), result) << soil << " under " << cover << ", water at " << water_distance;
        // Takes the water away again, or it would wet the soil of the next case.
        setnode(water, "default:stone");
    }
}

TEST_F(Farming, PlantsNeedFertileWetSoilAndTheRightLight) {
    start_at_noon([](Host& host) {
        auto& farming = host.mod<farming::Farming>();
        EXPECT_FALSE(farming.register_plant("test:nothing", {}));
        EXPECT_EQ(farming.register_plant("test:moss", {.steps = 10, .maxlight = 13})->seed, "test:seed_moss");
    });
    // Each failing row lacks one thing: a soil the plant accepts, tilled ground, enough light,
    // little enough light for moss with its maxlight of 13, or a further step to grow to, as for
    // moss_10 of 10.
    const struct {
        const char *soil, *plant;
        bool roofed, thrives;
    } cases[] = {
        {"farming:desert_sand_soil_wet", "farming:seed_cotton", false, true},
        {"farming:desert_sand_soil_wet", "farming:seed_wheat", false, false},
        {"farming:soil_wet", "test:seed_moss", false, false},
        {"default:desert_sand", "farming:cotton_1", false, false},
        {"farming:soil_wet", "farming:wheat_1", true, false},
        {"farming:soil_wet", "test:moss_9", true, true},
        {"farming:soil_wet", "test:moss_9", false, false},
        {"farming:soil_wet", "test:moss_10", true, false},
    };
    // Beds lie 8 apart, from x -24 for index 0 to x 32 for index 7. A roof reaches 2 nodes and
    // water 3, so neither affects the next bed.
    const auto bed = [](int index) { return NodePos{8 * index - 24, 0, 0}; };
    for (int index = 0; const auto& [soil, name, roofed, thrives] : cases) {
        const NodePos ground = bed(index++);
        plant(ground, soil, name);
        setnode(ground + NodePos{0, 0, 1}, "default:water_source");
        // The roof leaves one node of room for the plant and shades it by 2 nodes on each side.
        // That is dim enough for moss and too dim for wheat.
        if (roofed) fill(ground + NodePos{-2, 2, -2}, ground + NodePos{2, 2, 2}, "default:stone");
    }
    wait(900);
    // Goes through the cases in the same order, so that each index leads to the same bed. Any
    // change of name counts as growth.
    for (int index = 0; const auto& [soil, name, roofed, thrives] : cases) {
        EXPECT_EQ(node(bed(index++).above()) != name, thrives) << name << " on " << soil;
    }
}

TEST_F(Farming, GrassNowAndThenGivesASeedInsteadOfItself) {
    start_at_noon();
    for (const char* grass : {"default:grass_4", "default:junglegrass"}) {
        for (int i = 0; i < 400; ++i) {
            setnode(crop, grass);
            dig(crop);
        }
    }
    // The expected chances are one in 5 for wheat, 80 of 400, and one in 8 for cotton, 50 of 400.
    // The margins are about three standard deviations.
    EXPECT_NEAR(count("farming:seed_wheat"), 80, 25);
    EXPECT_NEAR(count("farming:seed_cotton"), 50, 20);
    // Each dig gives one item, a seed or the grass, never both and never nothing.
    EXPECT_EQ(count("farming:seed_wheat") + count("default:grass_1"), 400);
    EXPECT_EQ(count("farming:seed_cotton") + count("default:junglegrass"), 400);
}

}  // namespace
}  // namespace orvane::test
