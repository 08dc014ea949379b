/*
 * Follows barns from crafting to the birth of a young animal. The fixture starts the mods and
 * works around one yard node, on which the barn stands with the parents beside it. A barn shows
 * its size and whether it is filled by its entity name, so the tests read its progress there: a
 * birth turns the filled entity back into the empty one, and a barn that could not breed stays
 * filled.
 */
#include "barn/barn.h"

#include "tests/mods/creatures/animals.h"

namespace orvane::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BarnTest : public AnimalTest {
protected:
    static constexpr NodePos yard{10, 0, 10};

    void SetUp() override { start_with_mods({"barn", "animal_sheep", "animal_cow"}); }

    // Puts the animal in its default state at once, so that it does not start out in some other
    // one.
    void stand_by(const std::string& kind, NodePos offset) { enter(place_mob(kind, yard + offset), "default"); }

    // One that was filled so long ago that every try succeeds.
    Object ripe_barn() { return spawn("barn:barn_ent", yard.above().center(), "1"); }

    // Expects a barn to exist; at() throws if there is none.
    std::string barn_name() { return std::string(objects("barn:").at(0).entity_name()); }
};

TEST_F(BarnTest, IsCraftedSetDownFilledAndTakenBackInEitherSize) {
    struct Size {
        std::size_t width;
        std::string item, empty, filled;
    };
    for (const Size& size : {Size{3, "barn:barn_empty", "barn:barn_empty_ent", "barn:barn_ent"},
                             Size{2, "barn:barn_small_empty", "barn:barn_small_empty_ent", "barn:barn_small_ent"}}) {
        using Row = std::vector<std::string>;
        ASSERT_EQ(craft({Row(size.width, "default:stick"), Row(size.width, "default:wood")}).name, size.item);
        wield(size.item);
        place(yard);
        EXPECT_EQ(barn_name(), size.empty);

        wield("default:leaves 2");
        // The first punch with leaves uses one up and fills the barn. The second, with the other
        // leaf still in hand, takes the filled barn back as the empty item.
        punch(objects("barn:").at(0));
        EXPECT_EQ(barn_name(), size.filled);
        punch(objects("barn:").at(0));
        EXPECT_THAT(objects("barn:"), IsEmpty());
        // Two leaves are asked for but only one is left, which proves that one was used and also
        // clears the inventory for the next size.
        EXPECT_EQ(inventory().remove_item("main", "default:leaves 2").count, 1);
        EXPECT_EQ(count(size.item), 1);
    }
}

TEST_F(BarnTest, KeepsItsClockThroughFeedingAndARestartAndThenBreedsALamb) {
    build_pen(yard, 2);
    stand_by("animal_sheep:sheep", {-1, 0, 1});
    stand_by("animal_sheep:sheep", {1, 0, 1});
    wield("barn:barn_empty");
    place(yard);
    // The barn stores the time at which it was set down. Neither the feeding ten seconds later nor
    // the restart may replace it.
    const std::string placed_at = str(host().clock().wall_time());
    wait(10);
    wield("default:junglegrass");
    punch(objects("barn:").at(0));
    restart();
    EXPECT_EQ(data(objects("barn:").at(0)), placed_at);

    // The restart made new objects of the sheep, so they are found again and put back into the
    // default state.
    for (const Object sheep : kept("animal_sheep:sheep")) enter(sheep, "default");
    wait(19);
    EXPECT_EQ(barn_name(), "barn:barn_ent");
    ASSERT_TRUE(wait_until([&] { return barn_name() == "barn:barn_empty_ent"; }, 900));
    ASSERT_THAT(kept("animal_sheep:lamb"), SizeIs(1));
    // The parents were set down on either side, at x offsets -1 and 1, and the lamb appears midway
    // between those places, one above the ground.
    EXPECT_EQ(to_node(*kept("animal_sheep:lamb").front().position()), (yard + NodePos{0, 1, 1}));
}

TEST_F(BarnTest, NeedsBothParentsWithinReach) {
    stand_by("animal_sheep:sheep", {0, 0, -1});
    // This sheep is too far from the barn to count, and the cow has no partner yet, so nothing is
    // born until the steer arrives.
    stand_by("animal_sheep:sheep", {0, 0, -3});
    stand_by("animal_cow:cow", {-1, 0, 1});
    ripe_barn();
    wait(30);
    EXPECT_EQ(barn_name(), "barn:barn_ent");

    stand_by("animal_cow:steer", {1, 0, 1});
    wait(30);
    EXPECT_EQ(barn_name(), "barn:barn_empty_ent");
    // The shortened name matches a calf of either sex.
    EXPECT_THAT(objects("animal_cow:baby_calf"), SizeIs(1));
}

TEST_F(BarnTest, StaysFilledWhenTheYoungOneCannotLiveWhereItWouldBeBorn) {
    stand_by("animal_sheep:sheep", {-1, 0, 1});
    stand_by("animal_sheep:sheep", {1, 0, 1});
    // The fence stands in the node midway between the parents, where the lamb would appear.
    setnode(yard + NodePos{0, 1, 1}, "default:fence_wood");
    ripe_barn();
    wait(30);
    EXPECT_EQ(barn_name(), "barn:barn_ent");
}

// Those who switched the kind off want none of it, not even a placeholder.
TEST_F(BarnTest, StaysFilledWithNothingBornWhenTheYoungOnesKindIsOff) {
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted);
        zelk_rtd().settings.set_serialized("zelk_blacklist", std::vector<std::string>{"animal_sheep:lamb"});
        set_switch("zelk_delete_disabled_mobs", deleted);
        // The settings are changed before the restart so that the world loads with them.
        restart();
        // The barn and sheep of the first round are still there, so the second round moves 10
        // nodes along x, out of their reach.
        const NodePos pen = yard + NodePos{deleted ? 10 : 0, 0, 0};
        enter(place_mob("animal_sheep:sheep", pen + NodePos{-1, 0, 1}), "default");
        enter(place_mob("animal_sheep:sheep", pen + NodePos{1, 0, 1}), "default");
        const Object barn = spawn("barn:barn_ent", pen.above().center(), "1");
        wait(60);
        EXPECT_EQ(barn.entity_name(), "barn:barn_ent");
        EXPECT_THAT(objects("animal_sheep:lamb"), IsEmpty());
    }
}

TEST_F(BarnTest, IsNotLostToABlastOrAFullInventory) {
    const Object barn = ripe_barn();
    barn.punch({.hitter = barn, .tool = {.damage_groups = {{"fleshy", 100}}}});
    // Full stacks of 99 fill every slot, so the punch finds no room for the barn and must leave it
    // standing.
    give({"default:dirt", 99 * inventory().size("main")});
    punch(barn);
    wait(2);
    EXPECT_TRUE(barn);
}

TEST(BreedPairs, ThatNameAKindWithoutItsModStopTheLoad) {
    const auto pair_of = [](std::string parent) {
        // The parent is captured by value, because the load function runs after pair_of has
        // returned.
        return ModInfo{.name = "pairs", .depends = {"barn"}, .load = [parent](Host& host) {
                           host.mod<barn::Barns>().add_breedpair(
                               barn::BarnSize::small,
                               {.parent_1 = parent, .parent_2 = parent, .children = {parent, parent}});
                           return nullptr;
                       }};
    };
    // A kind written with its mod's name is accepted although that mod is not loaded; a bare name
    // stops the load.
    EXPECT_NO_THROW(World({.mods = {"barn"}, .own_mods = {pair_of("animal_hedgehog:hedgehog")}}));
    EXPECT_THAT([&] { World world({.mods = {"barn"}, .own_mods = {pair_of("hedgehog")}}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(
                    R"(mod "pairs" failed to load: a breed pair names the kind "hedgehog", which is not written)")));
}

}  // namespace
}  // namespace orvane::test
