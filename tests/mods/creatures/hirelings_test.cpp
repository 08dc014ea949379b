/*
 * Puts hired guards and archers through buying, fighting, returning, patrolling and being packed
 * up. The fixture opens a night world and takes the player some 21 nodes away from the post, where
 * the tests place their hireling. Movement is judged by sampling positions while time runs:
 * walks_to follows a hireling to a node, and stays_still watches for a change.
 */
#include "tests/mods/creatures/night_test.h"
#include "zelk/movement/path.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::string guard = "mob_guard:guard", archer = "mob_archer:archer";
constexpr NodePos post{5, 0, 5};

class Hirelings : public NightTest {
protected:
    void SetUp() override {
        open_world({"mob_npc", "mob_guard", "mob_archer", "animal_vombie"});
        go_to({-10, 1, -10});
    }

    // Waits for it to come by that node, on foot.
    bool walks_to(Object walker, NodePos ground, Seconds limit) {
        // Starting from the present position makes the first comparison a distance of zero.
        Vec3 last = *walker.position();
        const auto has_arrived = [&] {
            const Vec3 pos = *walker.position();
            // The exchange returns the previous sample while it stores the new one, so a jump of
            // 0.5 or more between two polls counts as teleporting. The failure is recorded and the
            // wait goes on.
            EXPECT_LT(zelk::zelk_calc_distance_2d(std::exchange(last, pos), pos), 0.5) << "it was teleported";
            // The distance is horizontal, so a hireling standing on top of the node at y 0 still
            // matches it.
            return zelk::zelk_calc_distance_2d(pos, ground.center()) <= 0.2;
        };
        return wait_until(has_arrived, limit);
    }

    bool stays_still(Object object, Seconds time) {
        const auto pos = object.position();
        // The wait succeeds as soon as the position differs at all, hence the negation.
        return !wait_until([&] { return object.position() != pos; }, time);
    }
};

TEST_F(Hirelings, ABoughtGuardKillsAVombieAndWalksBackToItsPost) {
    const Object trader = spawn("mob_npc:npc_trader", {-8, 1, -10});
    const Inventory shop = inventory(mob(trader).dynamic_data.trader->identifier);
    give("default:mese_crystal 10");
    move({shop, "goods", 14}, {shop, "selection"});
    move({inventory(), "main"}, {shop, "pay"});
    move({shop, "takeaway"}, {inventory(), "main"});
    // A single item also shows that none of the ten crystals came back.
    ASSERT_THAT(items(inventory()), ElementsAre(guard));

    const Object hireling = place_mob(guard, post);
    EXPECT_TRUE(stays_still(hireling, 70));

    const Object vombie = spawn("animal_vombie:vombie", {13, 1, 8});
    ASSERT_TRUE(wait_until([&] { return !vombie.exists(); }, 30));
    EXPECT_GT(zelk::zelk_calc_distance_2d(*hireling.position(), post.center()), 2);
    EXPECT_THAT(dropped_items(), Contains("animalmaterials:meat_undead"));

    ASSERT_TRUE(walks_to(hireling, post, 15));
    // walks_to is content within 0.2 of the centre, so the guard gets time to finish its last step
    // before it must stand still.
    wait(5);
    EXPECT_TRUE(stays_still(hireling, 70));
}

TEST_F(Hirelings, AnArcherShootsMonstersAndStrangersFromItsSpotButNotItsOwner) {
    const Object hireling = place_mob(archer, post);
    const auto spot = hireling.position();
    // Owner at x -3, archer at 5 and vombie at 17 stand in one line. The owner is the nearer
    // target, 8 nodes against 12, and must still keep all 20 health.
    go_to({-3, 1, 5});
    const Object vombie = spawn("animal_vombie:vombie", {17, 1, 5});
    EXPECT_TRUE(wait_until([&] { return !vombie.exists(); }, 15));
    wait(5);
    EXPECT_EQ(player().hp(), 20);

    const Player stranger = join("bob", Vec3{5, 1, 20});
    EXPECT_TRUE(wait_until([&] { return stranger.hp() < 20; }, 8));
    EXPECT_EQ(hireling.position(), spot);
}

TEST_F(Hirelings, AGuardWalksItsPathRoundAndRound) {
    const zelk::PathName path{"alice", "round"};
    const NodePos corners[] = {{0, 1, 8}, {12, 1, 8}, {12, 1, 20}};
    for (const NodePos corner : corners) zelk_rtd().path_data.add_point(path, corner.center());
    const Object hireling = place_mob(guard, post);
    zelk::zelk_path::switch_patrol(mob(hireling), path);
    // From the second round on, the first corner is reached from the third, which shows that the
    // path closes.
    for (int round = 0; round < 4; ++round) {
        for (const NodePos corner : corners) ASSERT_TRUE(walks_to(hireling, corner, 25)) << str(corner);
    }
}

TEST_F(Hirelings, AContractPacksThemUpAgain) {
    for (const std::string& kind : {guard, archer}) {
        const Object hireling = place_mob(kind, post);
        wield("animalmaterials:contract");
        punch(hireling);
        EXPECT_TRUE(hireling.is_removed());
    }
    // Exactly these two items may remain, so no contract may be left over either.
    EXPECT_THAT(items(inventory()), ElementsAre(guard, archer));
}

TEST_F(Hirelings, TheTraderDealsOnlyInThingsThatExist) {
    const auto trader = zelk::zelk_get_mob_definition(zelk_rtd(), "mob_npc:npc_trader");
    for (const zelk::Offer& offer : trader->trader_inventory->goods) {
        for (const ItemStack stack : {offer.good, offer.price_1, offer.price_2}) {
            // An offer may leave a price empty, so an empty stack passes without a lookup.
            EXPECT_TRUE(stack.empty() || host().registry().item_def(stack.name)) << stack.name;
        }
    }
}

}  // namespace
}  // namespace orvane::test
