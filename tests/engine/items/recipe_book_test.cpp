/*
 * Checks which recipe a grid of stacks matches, and what cooking and burning take from a stack.
 * The fixture registers two woods that share a group and two tools; each test adds its recipes and
 * compares the result, where an empty stack means that nothing matched.
 */
#include "tests/engine/items/registry_test.h"

namespace orvane::test {
namespace {

class Recipes : public RegistryTest {
protected:
    Recipes() {
        for (const char* name : {"oak", "ash"}) registry.register_craftitem({.name = name, .groups = {{"wood", 1}}});
        for (const char* name : {"axe", "saw"}) registry.register_tool({.name = name});
    }

    ItemStack craft(std::vector<ItemStack> grid) { return registry.recipes().craft(grid); }
};

TEST_F(Recipes, AShapeFitsAnywhereButNotMirroredWrappedOrWithExtras) {
    // Empty rows and columns at the edges of a recipe do not count, so this is a shape of two by
    // two with its top left corner empty.
    registry.register_craft(ShapedRecipe{"hook 2", {{"", "", ""}, {"", "group:wood"}, {"iron", "iron"}}});
    registry.register_craft(ShapedRecipe{"bar", {{"iron", "iron"}}});

    // The grid is read in rows of three, and missing cells at the end are empty: oak lies above
    // the second iron.
    EXPECT_EQ(craft({"", "oak", "", "iron", "iron 9"}), "hook 2");
    EXPECT_EQ(craft({"", "", "", "", "", "ash", "", "iron", "iron"}), "hook 2");
    EXPECT_EQ(craft({"oak", "", "", "iron", "iron"}), "");
    // The irons follow each other in the list but sit at the end of one row and the start of the
    // next.
    EXPECT_EQ(craft({"", "", "iron", "iron"}), "");
    EXPECT_EQ(craft({"iron", "iron", "iron"}), "");
    EXPECT_EQ(craft({}), "");
}

TEST_F(Recipes, AShapelessRecipeGivesEachInputAnItemOfItsOwn) {
    registry.register_craft(ShapelessRecipe{"peg", {"group:wood", "oak"}});
    // Oak fits both inputs. It must go to the named one, since ash can only serve as the group.
    EXPECT_EQ(craft({"oak", "", "", "", "ash"}), "peg");
    EXPECT_EQ(craft({"ash", "oak"}), "peg");
    EXPECT_EQ(craft({"ash", "ash"}), "");
    // A stack of two still fills just one input.
    EXPECT_EQ(craft({"oak 2"}), "");
}

TEST_F(Recipes, NamedInputsWinOverGroupsThenLaterRecipesAndAliasesMayComeLast) {
    registry.register_craft(ShapedRecipe{"old_acorn", {{"old_oak"}}});
    registry.register_craft(ShapedRecipe{"splinter", {{"group:wood"}}});
    registry.register_craft(ShapedRecipe{"stick", {{"group:wood"}}});
    registry.register_alias("old_oak", "oak");
    registry.register_alias("old_acorn", "acorn");
    // The recipe with the named input came first and still beats the later group recipes. Its
    // input and its output were aliases not yet known when it was registered.
    EXPECT_EQ(craft({"oak"}), "acorn");
    EXPECT_EQ(craft({"ash"}), "stick");
}

TEST_F(Recipes, RepairAddsUpTheLivesOfTwoToolsOfAKind) {
    EXPECT_EQ(craft({"axe 1 60000", "axe 1 50000"}), "");
    registry.register_craft(ToolRepairRecipe{-0.02});
    // A full life is 65536, so 5536 and 15536 are left. With 2% added, 1310.72, that makes
    // 22382.72, and the wear is 43153.
    EXPECT_EQ(craft({"axe 1 60000", "", "axe 1 50000"}), "axe 1 43153");
    // Together the lives exceed a full one, so the wear stops at zero.
    EXPECT_EQ(craft({"axe 1 100", "axe 1 100"}), "axe");
    EXPECT_EQ(craft({"axe 1 100", "saw 1 100"}), "");
    EXPECT_EQ(craft({"oak", "oak"}), "");
}

TEST_F(Recipes, CookingAndBurningUseOneItemAndLeaveAReplacementOnlyInAnEmptiedSlot) {
    registry.register_craft(CookingRecipe{"coal 2", "group:wood"});
    registry.register_craft(FuelRecipe{"lava", 60, "bucket"});
    const auto is = [](ItemStack item, Seconds time, ItemStack rest) { return testing::FieldsAre(item, time, rest); };

    EXPECT_THAT(registry.cooking_result("oak 5"), is("coal 2", 3, "oak 4"));
    EXPECT_THAT(registry.cooking_result("lava 5"), is("", 0, "lava 5"));
    EXPECT_THAT(registry.fuel_result("lava"), is("", 60, "bucket"));
    // Two lava remain in the slot, so there is no room for the bucket and none is given.
    EXPECT_THAT(registry.fuel_result("lava 3"), is("", 60, "lava 2"));
    EXPECT_THAT(registry.fuel_result(""), is("", 0, ""));
}

}  // namespace
}  // namespace orvane::test
