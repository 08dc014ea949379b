/*
 * Checks the registered content of the base world: recipes, tools, drops and the player's
 * inventory form. Most tests walk a table or the whole registry and compare what the engine gives
 * back, so a new item is covered by adding a row, and every node's listed drops are covered
 * without one. Failure messages carry the grid, the tool or the material, because many cases share
 * one assertion.
 */
#include "tests/games/orvane_game/mods/default/base_world_test.h"

namespace orvane::test {
namespace {

using Items = BaseWorldTest;

TEST_F(Items, RecipesMatchByShapeAndGroup) {
    // Less common variants are used on purpose, to show that recipes accept a group and not one
    // particular item.
    const std::string wood = "default:junglewood", stick = "default:stick", steel = "default:steel_ingot";
    const std::string cobble = "default:desert_cobble", moss = "default:mossycobble", sand = "default:desert_sand";
    const std::string snow = "default:snow";
    // Rows may be shorter than the grid, with the cells left out counting as empty. An empty
    // result means that no recipe may match, as with mossy cobble. The axes come in both mirror
    // images, one snow goes by its bare name, and the bronze ingredients lie apart because their
    // places do not matter.
    const struct {
        std::vector<std::vector<std::string>> grid;
        ItemStack result;
    } cases[] = {
        {{{cobble, cobble, "default:stonebrick"}, {"", stick}, {"", stick}}, "default:pick_stone"},
        {{{moss, moss, moss}, {"", stick}, {"", stick}}, ""},
        {{{steel, steel}, {steel, stick}, {"", stick}}, "default:axe_steel"},
        {{{wood, wood}, {stick, wood}, {stick}}, "default:axe_wood"},
        {{{"default:diamond"}, {"default:diamond"}, {stick}}, "default:sword_diamond"},
        {{{"default:mese_crystal"}, {stick}, {stick}}, "default:shovel_mese"},
        {{{sand, sand}, {sand, "default:sand"}}, "default:sandstone"},
        {{{snow, snow, snow}, {snow, snow, snow}, {snow, snow, "snow"}}, "default:snowblock"},
        {{{"default:mese_block"}}, "default:mese_crystal 9"},
        {{{"default:mese_crystal"}}, "default:mese_crystal_fragment 9"},
        {{{stick, stick, stick}, {stick, stick, stick}}, "default:fence_wood 2"},
        {{{"default:papyrus", "default:papyrus", "default:papyrus"}}, "default:paper"},
        {{{"default:paper"}, {"default:paper"}, {"default:paper"}}, "default:book"},
        {{{"default:copper_ingot"}, {"", "", steel}}, "default:bronze_ingot"},
    };
    for (const auto& [grid, result] : cases) EXPECT_EQ(craft(grid), result) << testing::PrintToString(grid);

    const ItemStack repaired = craft({{"default:pick_wood 1 50000", "default:pick_wood 1 40000"}});
    // With U for max_wear + 1, the uses left add up to (U - 50000) + (U - 40000), and repairing
    // grants 2% of U on top. Taking that sum from U leaves a wear of 90000 - 1.02 * U; the
    // tolerance of 2 is for rounding.
    EXPECT_NEAR(repaired.wear, 50000 + 40000 - 1.02 * (max_wear + 1), 2);
}

TEST_F(Items, EachToolDigsWhatItsMaterialAllows) {
    // An empty tool is the bare hand, and an empty drop means that the dig must fail.
    const struct {
        std::string tool, node;
        ItemStack drop;
    } cases[] = {
        {"", "dirt_with_snow", "default:dirt"},
        {"", "clay", "default:clay_lump 4"},
        {"", "tree", "default:tree"},
        {"", "grass_3", "default:grass_1"},
        {"", "rail", "default:rail"},
        {"", "stone", ""},
        {"sword_diamond", "stone", ""},
        {"pick_wood", "stone", "default:cobble"},
        {"pick_wood", "stone_with_iron", "default:iron_lump"},
        {"pick_stone", "stone_with_diamond", ""},
        {"pick_steel", "stone_with_diamond", "default:diamond"},
        {"pick_steel", "obsidian", "default:obsidian"},
        {"pick_bronze", "diamondblock", ""},
        {"pick_mese", "diamondblock", "default:diamondblock"},
        {"pick_diamond", "cloud", ""},
        {"shovel_diamond", "water_source", ""},
    };
    for (const auto& [tool, name, drop] : cases) {
        // Slot 0 is the wielded one, and overwriting it also removes the tool of the previous
        // case.
        inventory().set_stack("main", 0, tool.empty() ? "" : "default:" + tool);
        setnode(spot, "default:" + name);
        EXPECT_EQ(dig(spot), !drop.empty()) << tool << " on " << name;
        // Asking for up to 99 catches a drop that is too large as well as one too small, and
        // clears it away before the next case.
        EXPECT_EQ(inventory().remove_item("main", {drop.name, 99}), drop) << tool << " on " << name;
    }
}

TEST_F(Items, BetterMaterialsLastLongerAndHitHarder) {
    // The empty name stands for the hand, whose damage of 1 is what the wooden sword has to beat.
    const auto damage = [this](const std::string& tool) {
        return host().registry().item_def(tool)->tool_capabilities->damage_groups["fleshy"];
    };
    EXPECT_EQ(damage(""), 1);
    int last_wear = max_wear;
    double last_damage = 1;
    // The order matters, as each material is compared with the one before it: less wear from one
    // stone, and more damage, both strictly.
    for (const std::string material : {"wood", "stone", "steel", "bronze", "mese", "diamond"}) {
        wield("default:pick_" + material);
        // Every pick is new and digs one fresh stone, so its wear is the cost of a single dig.
        setnode(spot, "default:stone");
        dig(spot);
        EXPECT_GT(wielded().wear, 0) << material;
        EXPECT_LT(wielded().wear, last_wear) << material;
        EXPECT_GT(damage("default:sword_" + material), last_damage) << material;
        last_wear = wielded().wear;
        last_damage = damage("default:sword_" + material);
    }
}

TEST_F(Items, EveryDropIsRegistered) {
    Registry& registry = host().registry();
    for (const std::string& name : registry.item_names()) {
        const NodeDef* def = registry.node_def(registry.content_id(name));
        // Items that are not nodes have no node definition, and nodes without a drop of their own
        // have nothing to look up.
        if (!def || !def->drop) continue;
        // An entry with an empty name would pass, because that name is registered as the hand.
        for (const auto& entry : def->drop->items) EXPECT_TRUE(registry.item_def(entry.item.name)) << name;
    }
}

// The main list is drawn in two parts, slots 0 to 7 as the hotbar and the other 24 from index 8
// on.
TEST_F(Items, PlayersGetTheSurvivalForm) {
    EXPECT_EQ(player().inventory_form(),
              form("size[8,8]",
                   "list[current_player;craft;0,0;3,3;]list[current_player;craftpreview;4,1;1,1;]"
                   "list[current_player;main;0,4;8,1;]list[current_player;main;0,5;8,3;8]"
                   "image[3,1;1,1;gui_furnace_arrow_bg.png^[transformR270]",
                   "4"));
}

}  // namespace
}  // namespace orvane::test
