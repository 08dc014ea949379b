/*
 * Exercises mobs that leave an item beside them from time to time: when it appears, who may pick
 * it up, how long it lies, what prevents it and how it is drawn. A test builds its kinds with
 * hen() and starts a world through start_with(), which registers the items before the kinds need
 * them. It then looks for entities named after the item with "_ent" added. Waits within one test
 * add up, so their order fixes the time at which a drop is expected.
 */
#include "tests/mods/zelk/interactions/livestock.h"

namespace orvane::test {
namespace {

using testing::IsEmpty;

zelk::MobDefinition hen(zelk::RandomDrop drop, std::string name = "hen") {
    zelk::MobDefinition kind = livestock(std::move(name));
    kind.random_drop = std::move(drop);
    // The sound lets a test tell how many drops there were: one egg, one "cluck".
    kind.sound.random_drop = SoundSpec{.name = "cluck"};
    return kind;
}

class RandomDrop : public ZelkTest {
protected:
    // With the items that the hens lay, which a kind may drop only once they are registered.
    void start_with(std::vector<zelk::MobDefinition> kinds, WorldSetup setup = {}) {
        // The caller's load step is moved into the capture before the member is overwritten. It
        // runs after the items are registered and may be empty, hence the check before the call.
        setup.load = [load = std::move(setup.load)](Host& host) {
            for (const char* item : {"test:egg", "test:feather"}) host.registry().register_craftitem({.name = item});
            if (load) load(host);
        };
        ZelkTest::start_with(std::move(kinds), std::move(setup));
    }

    std::vector<Object> eggs() { return objects("test:egg_ent"); }
    bool lays_within(Seconds limit) {
        return wait_until([&] { return !eggs().empty(); }, limit);
    }
};

TEST_F(RandomDrop, AnItemIsLeftBesideTheMobForThePlayerWhoPunchesIt) {
    start_with({hen({.result = "test:egg", .chance = 0.99, .min_delay = 20})});
    const Object layer = place_mob("test:hen", {4, 0, 0});
    // The full 25 seconds pass here and the next limit adds 16, so the first egg must come between
    // 25 and 41 seconds after placing.
    EXPECT_FALSE(lays_within(25));
    ASSERT_TRUE(lays_within(16));
    const Object egg = eggs().front();
    EXPECT_NEAR(zelk::zelk_calc_distance_2d(*egg.position(), *layer.position()), 1.2, 0.25);
    EXPECT_THAT(sounds(), testing::ElementsAre("cluck"));

    // Neither the mob nor a punch without a hitter may take the egg. Only the player's punch
    // counts, so the total is 1.
    egg.punch({.hitter = layer});
    egg.punch({});
    punch(egg);
    EXPECT_EQ(count("test:egg"), 1);
    // The egg just taken must be gone, or this would be true at once. The next is due 19.5 to 21
    // seconds later, close to the min_delay of 20.
    EXPECT_FALSE(lays_within(19.5));
    EXPECT_TRUE(lays_within(1.5));
}

TEST_F(RandomDrop, ADropLiesForHalfTheDelayWhetherLoadedOrNot) {
    // Both kinds drop the same item, and the longer delay decides: half of 100 is 50 seconds, not
    // half of 10. Thus the egg is still there at 49.9, with a restart in between, and gone at
    // 50.1.
    start_with(
        {hen({.result = "test:egg", .min_delay = 10}, "earlier"), hen({.result = "test:egg", .min_delay = 100})});
    spawn("test:egg_ent", {4, 3, 0});
    wait(40);
    restart();
    wait(9.9);
    ASSERT_EQ(eggs().size(), 1u);
    EXPECT_NEAR(eggs().front().position()->y, 1, 0.01);
    wait(0.2);
    EXPECT_THAT(eggs(), IsEmpty());

    spawn("test:egg_ent", {4, 3, 0});
    go_to({500, 1, 0});
    wait(51);
    go_to({0, 1, 0});
    EXPECT_THAT(eggs(), IsEmpty());
}

TEST_F(RandomDrop, NothingFallsWithoutAPlaceAChanceOrAProperItem) {
    start_with({hen({.result = "test:egg", .chance = 0.99}), hen({.result = "test:egg", .chance = 0}, "barren"),
                hen({.result = "", .chance = 0.99}, "off"), hen({.result = "egg", .chance = 0.99}, "nameless")});
    // A block of stone two high with a shaft one node wide, so the hen inside has no free place
    // beside it.
    fill({8, 1, -2}, {12, 2, 2}, "default:stone");
    fill({10, 1, 0}, {10, 2, 0}, "air");
    ASSERT_TRUE(place_mob("test:hen", {10, 0, 0}) && place_mob("test:barren", {4, 0, 0}) &&
                place_mob("test:off", {-4, 0, 0}) && place_mob("test:nameless", {0, 0, 4}));
    EXPECT_FALSE(lays_within(5));
    EXPECT_THAT(objects("egg"), IsEmpty());
}

TEST_F(RandomDrop, ADropIsASpriteUnlessItsMaterialHasAModel) {
    // The key is the item name with an underscore for the colon. The feather has no entry and so
    // falls back to a sprite.
    const auto add_model = [](Host& host) { host.mod<zelk::Runtime>().animalmaterialsdata["test_egg"] = model({}); };
    start_with({hen({.result = "test:egg"}), hen({.result = "test:feather"}, "goose")}, {.load = add_model});
    const auto look = [&](std::string_view name) { return host().registry().entity_def(name)->look; };
    EXPECT_EQ(look("test:egg_ent").mesh, "test.b3d");
    EXPECT_THAT(look("test:feather_ent").textures, testing::ElementsAre("test_feather.png"));

    zelk_rtd().settings.zelk_set_world_setting("zelk_disable_3d_mode", true);
    restart();
    EXPECT_EQ(look("test:egg_ent").visual, "sprite");
}

}  // namespace
}  // namespace orvane::test
