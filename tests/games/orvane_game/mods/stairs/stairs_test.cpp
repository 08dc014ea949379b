/*
 * Covers stairs and slabs: their recipes, the way they turn when placed, the merging of two slabs
 * into a full block, and the conversion of old upside-down nodes. Tests open the world with
 * start_stairs, place against a chosen face of a node and compare name and param2 through turned.
 * For slabs, param2 0 is the lower half of a node and 20 the upper half.
 */
#include "stairs/stairs.h"

#include "stairs/materials.h"
#include "tests/games/game_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr NodePos spot{0, 5, 0}, underside{0, -1, 0}, side{1, 0, 0};
const std::string slab = "stairs:slab_wood";

class Stairs : public GameTest {
protected:
    void start_stairs(WorldSetup setup = {}) {
        setup.mods = {"stairs"};
        open_world(std::move(setup));
    }

    std::string turned(NodePos pos) { return str(node(pos), " ", param2(pos)); }
};

TEST_F(Stairs, EveryMaterialMakesStairsBothWaysRoundAndSlabs) {
    start_stairs();
    for (const stairs::Material& material : stairs::base_materials()) {
        const std::string& r = material.recipeitem;
        const ItemStack stair("stairs:stair_" + material.subname, 6);
        // An unregistered recipe item would make the crafts below meaningless, so it is reported
        // by name.
        EXPECT_NE(host().registry().item_def(r), nullptr) << r;
        EXPECT_EQ(craft({{r, "", ""}, {r, r, ""}, {r, r, r}}), stair);
        EXPECT_EQ(craft({{"", "", r}, {"", r, r}, {r, r, r}}), stair);
        EXPECT_EQ(craft({{r, r, r}}), ItemStack("stairs:slab_" + material.subname, 6));
    }
}

TEST_F(Stairs, AStairRisesAwayFromThePlacerAndHangsUnderACeiling) {
    start_stairs();
    setnode(spot, "default:stone");
    wield("stairs:stair_wood 8");
    const struct {
        Vec3 from;
        int upright, hanging;
    } cases[] = {{{0, 4, -3}, 0, 20}, {{-3, 4, 0}, 1, 23}, {{0, 4, 3}, 2, 22}, {{3, 4, 0}, 3, 21}};
    // Upright stairs take 0 to 3 by the side the player stands on. Hanging ones are turned over,
    // which swaps the two x directions: 0 and 2 become 20 and 22, but 1 becomes 23 and 3 becomes
    // 21.
    for (const auto& [from, upright, hanging] : cases) {
        go_to(from);
        place(spot);
        place(spot, underside);
        EXPECT_EQ(turned(spot.above()), str("stairs:stair_wood ", upright));
        EXPECT_EQ(turned(spot.below()), str("stairs:stair_wood ", hanging));
        // Both places must be free again for the next direction.
        setnode(spot.above(), "air");
        setnode(spot.below(), "air");
    }
}

TEST_F(Stairs, ASlabCompletesItsLikeOrTakesTheHalfThatFits) {
    start_stairs();
    // A slab merges only with its own kind and only through the face at its open half: the top of
    // a lower slab or the underside of an upper one. Pointing at a slab's side copies its half.
    // Otherwise the new slab lies against the pointed face, 0 on a top and 20 under an underside.
    const struct {
        std::string pointed;
        int facing;
        NodePos face;
        std::string pointed_after, in_front;
    } cases[] = {
        {slab, 0, top, "default:wood 0", "air 0"},
        {slab, 20, underside, "default:wood 0", "air 0"},
        {slab, 0, side, slab + " 0", slab + " 0"},
        {slab, 0, underside, slab + " 0", slab + " 20"},
        {slab, 20, side, slab + " 20", slab + " 20"},
        {slab, 20, top, slab + " 20", slab + " 0"},
        {"stairs:slab_stone", 0, top, "stairs:slab_stone 0", slab + " 0"},
        {"default:stone", 0, underside, "default:stone 0", slab + " 20"},
    };
    for (const auto& [pointed, facing, face, pointed_after, in_front] : cases) {
        SCOPED_TRACE(str(pointed, " ", facing, " ", face));
        setnode(spot, pointed, facing);
        wield(slab);
        place(spot, face);
        EXPECT_EQ(turned(spot), pointed_after);
        EXPECT_EQ(turned(spot + face), in_front);
        // One slab is used up whether it merged or was placed in front.
        EXPECT_EQ(wielded(), ItemStack());
        setnode(spot + face, "air");
    }
}

TEST_F(Stairs, ASlabInFrontOfThePointedFaceIsCompletedUnlessProtected) {
    start_stairs();
    wield(slab + " 4");
    // Also beside tall grass, which a block might otherwise be built into instead.
    const struct {
        const char* name;
        NodePos pos;
    } pointed_nodes[] = {{"default:stone", spot}, {"default:grass_1", {0, 1, 0}}};
    for (const auto& [pointed, at] : pointed_nodes) {
        setnode(at, pointed);
        // The slab stands where the new one would go, so it is completed although the player
        // points at its neighbour.
        setnode(at + side, slab, 20);
        place(at, side);
        EXPECT_EQ(node(at + side), "default:wood") << pointed;
        EXPECT_EQ(node(at), pointed);
    }

    // The first round has turned this place into a block of wood, so a slab is put back before it
    // is protected.
    setnode(spot + side, slab, 20);
    const ProtectedArea land(host(), Area::around(spot + side, 0));
    place(spot, side);
    EXPECT_EQ(turned(spot + side), slab + " 20");
    EXPECT_THAT(land.violations(), ElementsAre(str("alice at ", spot + side)));
    // Of 4 slabs the two merges took one each, and the refused one was kept.
    EXPECT_EQ(count(slab), 2);
}

TEST_F(Stairs, AnotherModsSlabsMergeAndAreKeptWhenAHandlerSaysSo) {
    start_stairs({.load = [](Host& host) {
        host.mod<stairs::Stairs>().register_slab({.subname = "glass", .recipeitem = "default:glass"});
        // Returning true tells the placing code to leave the item with the player. The single slab
        // is thus enough for both halves, and merging has to ask the handler too.
        host.events().on_placenode([](NodePos, Node, const Player&) { return true; });
    }});
    wield("stairs:slab_glass");
    place({2, 0, 0});
    place({2, 1, 0});
    EXPECT_EQ(node({2, 1, 0}), "default:glass");
    EXPECT_EQ(count("stairs:slab_glass"), 1);
}

TEST_F(Stairs, OldUpsideDownNodesBecomeTurnedOnes) {
    start_stairs();
    setnode(spot, "stairs:stair_brickupside_down", 1);
    setnode(spot + side, "stairs:slab_woodupside_down");
    // The old names stand for a turned-over node, so the old param2 is mapped as for hanging
    // stairs: 1 becomes 23, and the slab's 0 becomes 20.
    wait(2);
    EXPECT_EQ(turned(spot), "stairs:stair_brick 23");
    EXPECT_EQ(turned(spot + side), slab + " 20");
}

}  // namespace
}  // namespace orvane::test
