/*
 * Places and digs nodes as a player would, then compares the world, the wielded stack, the
 * inventory and the items on the ground. `start_with` registers a test's own nodes, starts the
 * world and joins the player, so it has to run before other helpers. The tests share two
 * positions, the surface node `ground` and the free place `spot` above it; handlers and
 * protections registered along the way show when a change is refused and in which order callbacks
 * run.
 */
#include <numbers>
#include <stdexcept>

#include "tests/support/protected_area.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr NodePos ground{5, 0, 5};
constexpr NodePos spot = ground.above();

class InteractionTest : public WorldTest {
protected:
    void start_with(std::vector<NodeDef> nodes = {}) {
        start({.load = [nodes](Host& host) {
            for (const NodeDef& def : nodes) host.registry().register_node(def);
        }});
        join();
    }
};

TEST_F(InteractionTest, ANodeGoesWhereThereIsRoomToBuild) {
    start_with();
    wield("basic:dirt 9");
    setnode(spot, "basic:plant");
    // The plant gives way, so the dirt goes into the node pointed at and not beside it. The same
    // call then points at dirt and builds on its side, which makes 9 - 2 = 7 with the three
    // refusals below.
    place(spot, {1, 0, 0});
    EXPECT_EQ(node(spot), "basic:dirt");
    place(spot, {1, 0, 0});
    EXPECT_EQ(node(spot + NodePos{1, 0, 0}), "basic:dirt");

    place(ground);                 // occupied
    place({47, 0, 0}, {1, 0, 0});  // not loaded
    // Here the target at x 47 is loaded but the node pointed at, x 48, is not, and that is refused
    // as well.
    place({48, 1, 0}, {-1, 0, 0});
    EXPECT_EQ(wielded(), "basic:dirt 7");

    wield("basic:stick");
    place(spot);
    EXPECT_EQ(node(spot.above()), "air");
    EXPECT_EQ(wielded(), "basic:stick");
}

TEST_F(InteractionTest, APlacedNodeTurnsByTheFaceAndTheLook) {
    start_with({{.name = "test:sign", .paramtype2 = ParamType2::wallmounted},
                {.name = "test:oven", .paramtype2 = ParamType2::facedir},
                {.name = "test:log", .paramtype2 = ParamType2::facedir, .rotate_on_place = true}});
    constexpr double pi = std::numbers::pi;
    // The sign turns by the face alone and the oven by the look: yaw 0 gives 1 on the side and pi
    // / 2 gives 0 on top. The log has `rotate_on_place`, so its value follows the face, such as 4
    // for the side towards positive z.
    const struct {
        const char* item;
        NodePos face;
        double yaw;
        int param2;
    } cases[] = {
        {"test:sign", {0, -1, 0}, 0, 0}, {"test:sign", top, 0, 1},        {"test:sign", {-1, 0, 0}, 0, 2},
        {"test:sign", {0, 0, 1}, 0, 5},  {"test:oven", top, pi / 2, 0},   {"test:oven", {0, 0, 1}, 0, 1},
        {"test:oven", top, -pi / 2, 2},  {"test:oven", top, pi, 3},       {"test:log", top, pi / 2, 0},
        {"test:log", {0, 0, 1}, 0, 4},   {"test:log", {-1, 0, 0}, 0, 16}, {"test:log", {0, -1, 0}, pi / 2, 20},
    };
    const NodePos block{5, 5, 5};
    setnode(block, "basic:stone");
    for (const auto& [item, side, yaw, expected] : cases) {
        // Several cases use the same face, so the node of an earlier case has to go first.
        setnode(block + side, "air");
        face(yaw);
        wield(item);
        place(block, side);
        EXPECT_EQ(node(block + side), item);
        EXPECT_EQ(param2(block + side), expected) << item << " on " << str(side);
    }
}

TEST_F(InteractionTest, AttachedNodesNeedSupportAndLooseOnesFall) {
    start_with();
    const NodePos block = spot.above(3);
    setnode(block, "basic:dirt");
    wield("basic:plant");
    // The side of the block offers the plant no support, so it stays in the hand.
    place(block, {1, 0, 0});
    EXPECT_EQ(wielded(), "basic:plant");
    place(block);
    EXPECT_EQ(node(block.above()), "basic:plant");

    wield("basic:sand");
    // Sand placed under the block has nothing below it and drops to `spot`, on the ground.
    place(block, {0, -1, 0});
    EXPECT_EQ(node(spot), "basic:sand");
    // Digging the block takes away the plant's support, so the plant turns into a dropped item.
    EXPECT_TRUE(dig(block));
    EXPECT_THAT(dropped_items(), ElementsAre("basic:plant"));
}

TEST_F(InteractionTest, CallbacksRunInOrderAndBeforeAnythingFalls) {
    std::vector<std::string> calls;
    const auto note = [&](const char* what) {
        // Accepts any further arguments, so one closure fits callbacks of different signatures.
        // `what` is copied because it is gone by the time a callback runs; the node is read at
        // that moment.
        return [&, what](NodePos pos, auto&&...) { calls.push_back(str(what, " ", node(pos))); };
    };
    start_with({{.name = "test:loose",
                 .groups = {{"crumbly", 3}, {"falling_node", 1}},
                 .after_place_node = note("after_place"),
                 .after_dig_node = note("after_dig")}});
    host().events().on_placenode([&](NodePos pos, Node, const Player&) { return note("placed")(pos), true; });
    host().events().on_dignode(note("dug"));

    wield("test:loose");
    place(spot.above());
    EXPECT_EQ(wielded(), "test:loose") << "a handler keeps the item";
    // This sand rests on the dug node. Both dig callbacks must still see air there, which shows
    // that it falls only after they have run.
    setnode(spot.above(), "basic:sand");
    dig(spot);
    EXPECT_THAT(calls, ElementsAre("after_place test:loose", "placed test:loose", "after_dig air", "dug air"));
    EXPECT_EQ(node(spot), "basic:sand");
}

TEST_F(InteractionTest, DiggingTakesTheRightToolAndWearsItOut) {
    start_with();
    setnode(spot, "basic:stone");
    EXPECT_FALSE(dig(spot));
    wield("basic:pick");
    EXPECT_TRUE(dig(ground));
    EXPECT_EQ(wielded().wear, 0) << "the hand did that";

    int dug = 0;
    // Ends when the pick breaks, because the bare hand cannot dig stone. The equal counts show
    // that the breaking dig still gives its stone.
    for (; dig(spot); ++dug) setnode(spot, "basic:stone");
    EXPECT_EQ(count("basic:pick"), 0);
    EXPECT_EQ(count("basic:stone"), dug);
    EXPECT_EQ(count("basic:dirt"), 1);
}

TEST_F(InteractionTest, DropsThatDoNotFitFallToTheGround) {
    start_with({{.name = "test:bundle", .groups = {{"crumbly", 3}}, .drop = DropTable::of("basic:stick 5")}});
    // Leaves room for 2 sticks, so of the 5 dropped 3 land on the ground.
    give(ItemStack("basic:stick", 32 * 99 - 2));
    setnode(spot, "test:bundle");
    dig(spot);
    EXPECT_EQ(count("basic:stick"), 32 * 99);
    EXPECT_THAT(dropped_items(), ElementsAre("basic:stick 3"));
}

TEST_F(InteractionTest, ARefusedDigCostsAndGivesNothing) {
    const Groups hard{{"cracky", 3}};
    start_with({{.name = "test:locked", .groups = hard, .can_dig = [](NodePos, const Player&) { return false; }},
                {.name = "test:faulty",
                 .groups = hard,
                 .can_dig = [](NodePos, const Player&) -> bool { throw std::runtime_error("fault"); }},
                {.name = "test:shy", .groups = hard, .can_dig = [this](NodePos pos, const Player&) {
                     // Changes the node and then consents. The dig must still fail, since the
                     // consent was for a node that is gone.
                     setnode(pos, "test:locked");
                     return true;
                 }}});
    expect_callback_errors(1);
    wield("basic:pick");
    for (const char* name : {"test:locked", "test:faulty", "test:shy", "basic:water", "absent:node", "air"}) {
        host().map().set_node(spot, {host().registry().content_id(name)});
        EXPECT_FALSE(dig(spot)) << name;
        EXPECT_FALSE(host().interaction().dig({500, 0, 0}, player()));
    }
    EXPECT_THAT(items(inventory()), ElementsAre("basic:pick"));
}

TEST_F(InteractionTest, ProtectionRefusesAllButTheOwner) {
    start_with();
    const ProtectedArea land(host(), {ground, spot}, "bob");
    wield("basic:dirt");
    // Points at `ground` but would build on `spot`, so the violation names the position above.
    place(ground);
    EXPECT_FALSE(dig(ground));
    EXPECT_THAT(items(inventory()), ElementsAre("basic:dirt"));
    EXPECT_THAT(land.violations(), ElementsAre("alice at (5,1,5)", "alice at (5,0,5)"));

    join("bob");
    EXPECT_TRUE(dig(ground));
    place(ground.below());
    EXPECT_THAT(items(inventory()), IsEmpty());

    // A protection check that throws counts as a refusal, even for the owner of the land.
    host().interaction().register_protection([](NodePos, auto) -> bool { throw std::runtime_error("fault"); }, {});
    expect_callback_errors(1);
    EXPECT_FALSE(dig(ground));
}

}  // namespace
}  // namespace orvane::test
