/*
 * Plays the doors mod as a player would: doors are crafted, placed, clicked and dug, and the node
 * names and param2 left in the world are compared. A door is two stacked nodes whose names carry
 * _b_ or _t_ for the half and _1 or _2 for the state; an accepted click swaps the state of both
 * halves and turns both facings by one. start_doors has to come first in a test, because it opens
 * the world that the other helpers act on.
 */
#include "doors/doors.h"

#include <numbers>

#include "tests/games/game_test.h"
#include "tests/support/protected_area.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

constexpr NodePos ground{2, 0, 2}, lower = ground.above(), upper = lower.above();

class Doors : public GameTest {
protected:
    void start_doors(WorldSetup setup = {}) {
        setup.mods = {"doors"};
        open_world(std::move(setup));
        look(0);
    }

    // Facing 0 gives a yaw of pi / 2 and facing 1 a yaw of 0, so each higher facing is a quarter
    // turn less. A door placed after look(n) gets n as its param2.
    void look(int facing) { face(std::numbers::pi / 2 * (1 - facing)); }

    // Both halves and their facings.
    std::string door(NodePos pos = lower) {
        return str(node(pos), " ", param2(pos), ", ", node(pos.above()), " ", param2(pos.above()));
    }
};

TEST_F(Doors, ACraftedDoorFacesThePlacerAndSwingsByEitherHalf) {
    start_doors();
    const std::vector<std::string> row{"default:wood", "default:junglewood"};
    EXPECT_EQ(craft({row, row, row}), ItemStack("doors:door_wood"));
    wield("doors:door_wood");
    look(3);
    place(ground);
    EXPECT_EQ(door(), "doors:door_wood_b_1 3, doors:door_wood_t_1 3");
    EXPECT_EQ(count("doors:door_wood"), 0);

    // Drops the output so far, so that sounds() below holds just the two swings. Opening turns
    // facing 3 on by one, which wraps to 0, and closing goes back to 3.
    output = {};
    place(lower);
    EXPECT_EQ(door(), "doors:door_wood_b_2 0, doors:door_wood_t_2 0");
    wield("doors:door_glass");
    // The glass door in hand must not be built: a click on a standing door swings it, and the
    // count stays 1.
    place(upper);
    EXPECT_EQ(door(), "doors:door_wood_b_1 3, doors:door_wood_t_1 3");
    EXPECT_EQ(count("doors:door_glass"), 1);
    EXPECT_THAT(sounds(), ElementsAre("door_open", "door_close"));
}

TEST_F(Doors, ADoorWithAnotherAtItsLeftIsMirrored) {
    start_doors();
    wield("doors:door_wood 8");
    // The step from a door to its right-hand neighbour for each facing: looking along +z (0) it is
    // +x, looking along +x (1) it is -z. The pairs start 4 nodes apart, so none touches the next.
    const NodePos rights[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    for (int facing = 0; facing < 4; ++facing) {
        const NodePos left{facing * 4, 0, 4}, right = left + rights[facing];
        look(facing);
        place(left);
        place(right);
        EXPECT_EQ(door(right.above()), str("doors:door_wood_b_2 ", facing, ", doors:door_wood_t_2 ", facing));
    }
    output = {};
    // The right door of the first pair, {0, 0, 4} plus {1, 0, 0}, has its lower half here. It was
    // placed as _2, yet its first swing sounds as opening, while an unmirrored door going from _2
    // to _1 sounds as closing. The sound therefore can't be chosen by the suffix alone.
    place({1, 1, 4});
    EXPECT_THAT(sounds(), ElementsAre("door_open"));
}

TEST_F(Doors, PlacingNeedsTwoFreeNodesThatAreNotProtected) {
    start_doors();
    wield("doors:door_wood");
    for (const char* obstacle : {"default:stone", "absent:node"}) {
        set_any_node(upper, obstacle);
        place(ground);
        EXPECT_EQ(node(lower), "air") << obstacle;
    }
    setnode({0, 46, 0}, "default:stone");
    // The halves would go to y 47 and y 48. This refusal shows in the final count, which is still
    // 1.
    place({0, 46, 0});  // the top half would not be loaded

    // Clears the obstacle left by the loop, so that protection is the one thing in the way. Just
    // the top node is protected, yet the violation is reported at the lower position.
    setnode(upper, "air");
    const ProtectedArea land(host(), Area::around(upper, 0));
    place(ground);
    EXPECT_EQ(node(lower), "air");
    EXPECT_THAT(land.violations(), ElementsAre(str("alice at ", lower)));
    EXPECT_EQ(count("doors:door_wood"), 1);
}

TEST_F(Doors, CreativeModeKeepsTheItem) {
    start_doors({.settings = {{"creative_mode", "true"}}});
    wield("doors:door_glass");
    place(ground);
    EXPECT_EQ(node(upper), "doors:door_glass_t_1");
    EXPECT_EQ(count("doors:door_glass"), 1);
}

TEST_F(Doors, DiggingEitherHalfTakesBothAndGivesOneDoor) {
    start_doors();
    for (const NodePos half : {lower, upper}) {
        wield("doors:door_wood");
        place(ground);
        EXPECT_TRUE(dig(half));
        EXPECT_EQ(door(), "air 0, air 0");
        // The exact match also rules out a second door, which would show as a stack of 2.
        EXPECT_THAT(items(inventory()), ElementsAre("doors:door_wood"));
    }
}

TEST_F(Doors, ASteelDoorObeysItsPlacerAloneAlsoAfterARestart) {
    start_doors();
    wield("doors:door_steel");
    place(ground);
    place(upper);
    restart();
    EXPECT_EQ(meta(upper, "infotext"), "Owned by alice");

    join("bob");
    wield("default:pick_diamond");
    place(lower);
    // The second dig runs only if the first returned false, so a pass means that both halves
    // refused bob.
    EXPECT_FALSE(dig(lower) || dig(upper));
    EXPECT_EQ(door(), "doors:door_steel_b_2 1, doors:door_steel_t_2 1");

    as("alice");
    wield("default:pick_diamond");
    EXPECT_TRUE(dig(upper));
    EXPECT_EQ(count("doors:door_steel"), 1);

    setnode(lower, "doors:door_steel_b_1");
    EXPECT_FALSE(host().interaction().dig(lower, Player())) << "nobody is not the owner of an ownerless door";
}

TEST_F(Doors, AHalfTogglesOnlyWithItsPartnerHoweverThatIsTurned) {
    start_doors();
    setnode(lower, "doors:door_wood_b_1");
    setnode(upper, "doors:door_wood_t_2");
    place(lower);
    EXPECT_EQ(door(), "doors:door_wood_b_1 0, doors:door_wood_t_2 0");
    // The facing comes from the partner, not from the clicked half: 22 has 2 in its lowest two
    // bits, and one step on is 3. The clicked half's own 0 would have given 1.
    setnode(upper, "doors:door_wood_t_1", 22);
    place(lower);
    EXPECT_EQ(door(), "doors:door_wood_b_2 3, doors:door_wood_t_2 3");
}

TEST_F(Doors, ATrapdoorGoesByItsStoredStateAndKeepsItsFacing) {
    start_doors();
    const std::vector<std::string> row(3, "default:wood");
    EXPECT_EQ(craft({row, row}), ItemStack("doors:trapdoor 2"));
    // setnode changes the node without storing a state, so the first click takes the trapdoor for
    // closed and opens it. The name stays trapdoor_open, but the sound is door_open.
    setnode(lower, "doors:trapdoor_open", 2);
    for (const char* expected : {"doors:trapdoor_open", "doors:trapdoor", "doors:trapdoor_open"}) {
        place(lower);
        EXPECT_EQ(node(lower), expected);
        EXPECT_EQ(param2(lower), 2);
    }
    EXPECT_THAT(sounds(), ElementsAre("door_open", "door_close", "door_open"));
    wield_hand();
    EXPECT_TRUE(dig(lower));
    // Two from the craft and one from digging the open trapdoor, which gives the closed item.
    EXPECT_EQ(count("doors:trapdoor"), 3);
}

TEST_F(Doors, AnotherModRegistersItsOwn) {
    start_doors({.load = [](Host& host) {
        doors::register_door(host, "test:gate", {.tiles_top = {"front", "side"}});
    }});
    wield("test:gate");
    place(ground);
    place(upper);
    EXPECT_EQ(door(), "test:gate_b_2 1, test:gate_t_2 1");
    const NodeDef& half = def(upper);
    // In state 2 the registered front texture is mirrored on this face.
    EXPECT_EQ(half.tiles.at(4).name, "front^[transformfx");
    EXPECT_EQ(half.groups["not_in_creative_inventory"], 1);
}

}  // namespace
}  // namespace orvane::test
