/*
 * Checks what a punch does to a mob that can be caught or harvested, and how mobs turn into other
 * kinds with age. The fixture starts one world whose kinds differ in tool, use and transformation,
 * and a test places some, wields an item and punches. The results are read from the inventory, the
 * sounds and a counter of punches that reached the hit callback, which stays at 0 when a punch was
 * spent on catching or harvesting.
 */
#include "tests/mods/zelk/interactions/livestock.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Harvesting : public ZelkTest {
protected:
    Harvesting() {
        zelk::MobDefinition cow = livestock("cow"), sheep = livestock("sheep"), shorn = livestock("shorn"),
                            fish = livestock("fish"), lamb = livestock("lamb"), stray = livestock("stray");
        cow.catching = {.tool = "test:lasso", .consumed = true};
        cow.harvest = {.tool = "test:glass", .tool_consumed = true, .result = "test:milk", .min_delay = 60};
        cow.sound.catch_ = SoundSpec{.name = "caught"};
        cow.sound.harvest = SoundSpec{.name = "milked"};
        // Returns true each time, which takes the hit over, so cows can be punched repeatedly
        // without being driven off.
        cow.generic.on_hit_callback = [this](zelk::Mob&, Object) { return ++hits > 0; };
        sheep.harvest = {
            .tool = "default:axe_wood", .max_tool_usage = 10, .result = "test:wool 2", .transforms_to = "test:shorn"};
        shorn.auto_transform = {.delay = 20, .result = "test:sheep"};
        // Has an empty tool name, which a bare hand must not match; AnyOtherPunchIsAnAttack relies
        // on it.
        shorn.catching = zelk::Catching{};
        shorn.harvest = {.result = "test:wool"};
        fish.catching = {.tool = "test:net"};
        fish.generic.addoncatch = "default:apple";
        // Chained with the entry above: a lamb becomes shorn after 30 seconds and a sheep 20
        // seconds later.
        lamb.auto_transform = {.delay = 30, .result = "test:shorn"};
        stray.auto_transform = {.delay = 0, .result = "test:missing"};
        const auto products = [](Host& host) {
            for (const char* item : {"test:milk", "test:wool"}) host.registry().register_craftitem({.name = item});
        };
        start_with({cow, sheep, shorn, fish, lamb, stray}, {.load = products});
    }

    // Ends when give reports that nothing more went in, so partly filled dirt stacks are topped up
    // too.
    void fill_up() {
        while (give("default:dirt 99") > 0) {
        }
    }

    int hits = 0;
};

TEST_F(Harvesting, ACatchGivesTheMobItemOrItsSubstitute) {
    const Object cow = place_mob("test:cow", {2, 0, 0}), fish = place_mob("test:fish", {-2, 0, 0});
    wield("test:lasso 2");
    punch(cow);
    wield("test:net");
    punch(fish);
    EXPECT_FALSE(cow || fish);
    EXPECT_THAT(items(inventory()),
                testing::UnorderedElementsAre("test:lasso", "test:cow", "test:net", "default:apple"));
    EXPECT_THAT(sounds(), ElementsAre("caught"));
    EXPECT_EQ(hits, 0);
}

// The last lasso's slot is free once the lasso is used, so that catch fits.
TEST_F(Harvesting, AMobThatDoesNotFitIsNotCaught) {
    const Object cow = place_mob("test:cow", {2, 0, 0}), calf = place_mob("test:cow", {-2, 0, 0});
    wield("test:lasso 2");
    fill_up();
    // Using one of two lassos would leave the other in its slot, so there is no room for the cow;
    // the refused catch must not cost a lasso or make a sound.
    punch(cow);
    EXPECT_TRUE(cow);
    EXPECT_EQ(count("test:lasso"), 2);
    EXPECT_EQ(count("test:cow"), 0);
    EXPECT_THAT(sounds(), IsEmpty());

    inventory().remove_item("main", {"test:lasso", 1});
    punch(calf);
    EXPECT_FALSE(calf);
    EXPECT_EQ(count("test:cow"), 1);
    EXPECT_THAT(dropped_items(), IsEmpty());
    EXPECT_THAT(sounds(), ElementsAre("caught"));
}

TEST_F(Harvesting, AnyOtherPunchIsAnAttack) {
    const Object cow = place_mob("test:cow", {2, 0, 0}), shorn = place_mob("test:shorn", {-2, 0, 0});
    wield_hand();
    punch(cow);
    // A mob as the hitter, and below no hitter at all, count as hits like the player's own punch.
    cow.punch({.hitter = shorn});
    cow.punch({});
    EXPECT_EQ(hits, 3);

    punch(shorn);  // the bare hand is not its empty tool
    EXPECT_TRUE(shorn);
    EXPECT_THAT(items(inventory()), IsEmpty());
}

TEST_F(Harvesting, GriefProtectionLeavesAPlacedMobToItsOwner) {
    zelk_rtd().settings.zelk_set_world_setting("zelk_grief_protection", true);
    // Alice places one cow and owns it, whereas the spawned one has no owner. After join, the
    // punches are bob's.
    const Object owned = place_mob("test:cow", {2, 0, 0}), wild = spawn("test:cow", {-2, 1.5, 0});
    join("bob");
    punch(owned);
    owned.punch({.hitter = wild});
    wield("test:lasso 2");
    punch(owned);
    punch(wild);
    EXPECT_TRUE(owned);
    EXPECT_FALSE(wild);
    EXPECT_EQ(hits, 0);
    // Of bob's two lassos just the one that caught the wild cow is gone.
    EXPECT_EQ(count("test:lasso"), 1);

    as("alice");
    wield("test:lasso");
    punch(owned);
    EXPECT_EQ(count("test:cow"), 1);
}

TEST_F(Harvesting, EveryAttemptStartsTheDelayAgain) {
    const Object cow = place_mob("test:cow", {2, 0, 0});
    wield("test:glass 5");
    const struct {
        Seconds pause;
        // min_delay is 60. The fourth attempt comes 30 + 40 = 70 seconds after the last milk and
        // still yields none, because the failed third one restarted the delay.
        int milk;
    } attempts[] = {{59, 0}, {61, 1}, {30, 1}, {40, 1}, {61, 2}};
    for (const auto& [pause, milk] : attempts) {
        wait(pause);
        punch(cow);
        EXPECT_EQ(count("test:milk"), milk);
        EXPECT_EQ(count("test:glass"), 5 - milk);
    }
    // The sound is heard on each of the five attempts, though two gave milk.
    EXPECT_EQ(std::ranges::count(sounds(), "milked"), 5);
    EXPECT_EQ(hits, 0);
}

TEST_F(Harvesting, ShearingWearsTheToolAndTheWoolGrowsBack) {
    const Object sheep = place_mob("test:sheep", {2, 0, 0});
    // Longer than the 20 seconds of the shorn stage, so the sheep's age would show below if it
    // were carried over.
    wait(25);
    wield("default:axe_wood");
    punch(sheep);
    EXPECT_EQ(count("test:wool"), 2);
    // A tenth of the full wear of 65535 is 6553.5; the tolerance admits rounding either way.
    EXPECT_NEAR(wielded().wear, 6553.5, 0.5);
    EXPECT_FALSE(sheep);

    // 19 seconds fall short of the delay of 20, and 2 more pass it.
    wait(19);
    EXPECT_EQ(mobs("test:shorn").size(), 1u);
    wait(2);
    ASSERT_EQ(mobs("test:sheep").size(), 1u);
    const Object regrown = mobs("test:sheep").front();
    EXPECT_TRUE(mob(regrown).is_owned_by(player()));
    punch(regrown);
    EXPECT_EQ(count("test:wool"), 4);
}

TEST_F(Harvesting, AgeSurvivesARestartAndCountsAnewForEachStage) {
    place_mob("test:lamb", {2, 0, 0});
    wait(20);
    restart();
    // 20 + 9 = 29 seconds, one short of the lamb's 30. At 49 it has been shorn for about 19, and
    // at 52 for about 22, past the 20 of that stage.
    wait(9);
    EXPECT_EQ(mobs("test:lamb").size(), 1u);
    wait(20);
    EXPECT_EQ(mobs("test:shorn").size(), 1u);
    wait(3);
    EXPECT_EQ(mobs("test:sheep").size(), 1u);
}

TEST_F(Harvesting, AMobThatCannotTransformStaysAsItIs) {
    const Object stray = place_mob("test:stray", {2, 0, 0});
    wait(1);
    EXPECT_TRUE(zelk::active_mob(stray));
    // The text has to match the logged message letter for letter, spelling included.
    EXPECT_TRUE(logged("no test:missing is registred"));
}

}  // namespace
}  // namespace orvane::test
