/*
 * Checks what digging costs in time and wear, how long a tool lasts, and what a node drops. The
 * fixture registers one pick, and its helpers put node groups and a wielded stack through
 * dig_cost, then feed the wear back into the tool until it breaks.
 */
#include "engine/items/digging.h"

#include "tests/engine/items/registry_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class Digging : public RegistryTest {
protected:
    Digging() {
        // The times go by rating from 1 upwards: none for 1, then 2 seconds for 2 and 1 second for
        // 3.
        const GroupCap cracks{.group = "cracky", .times = {std::nullopt, 2, 1}, .uses = 10, .maxlevel = 1};
        registry.register_tool({.name = "pick", .tool_capabilities = ToolCapabilities{.groupcaps = {cracks}}});
    }

    std::optional<engine::DigCost> cost(const Groups& groups, const ItemStack& wielded) {
        return engine::dig_cost(registry, {.groups = groups}, wielded);
    }

    int digs_until_broken(const Groups& groups) {
        int digs = 0;
        // A broken pick becomes an empty stack, which ends the loop. The limit of 1000 ends it for
        // a pick that does not wear out.
        for (ItemStack pick = "pick"; !pick.empty() && digs < 1000; ++digs) {
            registry.add_wear(pick, cost(groups, pick).value().wear);
        }
        return digs;
    }
};

TEST_F(Digging, AToolNeedsTheRatingAndTheLevelAndOtherwiseTheHandTries) {
    EXPECT_EQ(cost({{"cracky", 2}}, "pick").value().time, 2);
    EXPECT_FALSE(cost({{"cracky", 1}}, "pick"));
    // A rating of 4 lies beyond the list of times, so it counts as one the pick cannot dig.
    EXPECT_FALSE(cost({{"cracky", 4}}, "pick"));
    EXPECT_FALSE(cost({{"cracky", 3}, {"level", 2}}, "pick"));
    EXPECT_FALSE(cost({{"cracky", 3}}, ""));
    EXPECT_TRUE(cost({{"crumbly", 3}}, "absent:item"));
    // The pick has no entry for crumbly, so the hand digs and the pick takes no wear.
    EXPECT_EQ(cost({{"crumbly", 3}}, "pick").value().wear, 0);
    EXPECT_EQ(cost({{"cracky", 3}, {"dig_immediate", 3}}, "pick").value().wear, 0);

    // The tool with the empty name is the hand. Without capabilities it can no longer step in for
    // the pick.
    registry.register_tool({.name = "", .tool_capabilities = ToolCapabilities{}});
    EXPECT_FALSE(cost({{"crumbly", 3}}, "pick"));
}

TEST_F(Digging, AToolLastsItsUsesAtItsOwnLevelAndLongerBelow) {
    EXPECT_EQ(digs_until_broken({{"cracky", 3}, {"level", 1}}), 10);
    // One level below the pick's maxlevel of 1, wear is halved and the 10 uses become 20.
    EXPECT_EQ(digs_until_broken({{"cracky", 3}}), 20);
}

TEST_F(Digging, ADropTableStopsAtItsLimitAndANodeWithoutOneGivesItself) {
    Random random(1);
    const DropTable table{.max_items = 1, .items = {{"sapling", 20}, {"leaves 2"}}};
    const ContentId leaves = registry.register_node({.name = "leaves", .drop = table});
    int saplings = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const auto drops = engine::draw_drops(registry, leaves, random);
        ASSERT_THAT(drops, ElementsAre(testing::AnyOf("sapling", "leaves 2")));
        // A sapling uses up the limit of one, so leaves drop only when it fails. At one in 20,
        // 2000 draws give about 100.
        saplings += drops[0] == "sapling";
    }
    EXPECT_NEAR(saplings, 100, 30);
    EXPECT_THAT(engine::draw_drops(registry, registry.content_id("absent:ore"), random), ElementsAre("absent:ore"));
}

}  // namespace
}  // namespace orvane::test
