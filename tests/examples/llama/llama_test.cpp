/*
 * Plays through the life of a llama with a real player: collecting tufts for a saddle, riding, and
 * breeding in a barn. The fixture places one llama, and the tests act on it or add more through
 * items in hand.
 */
#include "tests/support/world_test.h"
#include "zelk/core/entity.h"

namespace orvane::test {
namespace {

class Llama : public WorldTest {
protected:
    Llama() {
        start({.mods = {"llama"}});
        join();
        wield("llama:llama");
        place({2, 0, 0});
        // at(0) throws if placing the item spawned nothing, so no test runs on an empty handle.
        llama = objects("llama:llama").at(0);
    }

    Object llama;
};

TEST_F(Llama, ItsTuftsMakeASaddle) {
    ASSERT_TRUE(wait_until([&] { return !objects("llama:tuft").empty(); }, 400));
    punch(objects("llama:tuft").front());
    EXPECT_EQ(count("llama:tuft"), 1);

    const std::string tuft = "llama:tuft";
    // The recipe takes five tufts, with the middle cell of the second row left empty.
    EXPECT_EQ(craft({{tuft, tuft, tuft}, {tuft, "", tuft}}).name, "animalmaterials:saddle");
}

TEST_F(Llama, CarriesItsRiderWhereTheyLook) {
    wait(1);
    wield("animalmaterials:saddle");
    punch(llama);
    const Vec3 start = *player().position();
    face(0);
    hold({.up = true});
    wait(2);
    // Facing 0 means towards positive x, and the ride covers about 5 nodes per unit of waiting.
    EXPECT_NEAR(player().position()->x - start.x, 10, 0.5);

    // Punching again sets the rider down and returns the saddle.
    punch(llama);
    EXPECT_FALSE(player().parent());
    EXPECT_EQ(count("animalmaterials:saddle"), 1);
}

TEST_F(Llama, TwoInABarnThatAPlayerFilledHaveACriaThatOutlivesARestart) {
    constexpr NodePos yard{10, 0, 10};
    // Fills a solid 5 by 5 block three nodes high, then hollows out the inner 3 by 3, leaving
    // walls one node thick around the animals.
    fill(yard + NodePos{-2, 1, -2}, yard + NodePos{2, 3, 2}, "default:wood");
    fill(yard + NodePos{-1, 1, -1}, yard + NodePos{1, 3, 1}, "air");
    for (const NodePos stall : {NodePos{-1, 0, 1}, NodePos{1, 0, 1}}) {
        wield("llama:llama");
        place(yard + stall);
    }
    wield("barn:barn_empty");
    place(yard);
    wield("default:leaves");
    punch(objects("barn:").at(0));
    ASSERT_EQ(objects("barn:").at(0).entity_name(), "barn:barn_ent");

    ASSERT_TRUE(wait_until([&] { return !objects("llama:cria").empty(); }, 900));
    // One filling pays for one cria: the barn is empty again once it is born.
    EXPECT_EQ(objects("barn:").at(0).entity_name(), "barn:barn_empty_ent");
    restart();
    ASSERT_EQ(objects("llama:cria").size(), 1u);
    EXPECT_TRUE(objects("llama:cria").front().entity<zelk::Mob>()->dynamic_data.spawning.player_spawned);
}

}  // namespace
}  // namespace orvane::test
