/*
 * Checks houses built by the /build_house command and houses that come with the traders as the map
 * is explored. The world starts without a player, so a test can store a setting and restart before
 * anybody joins. Results are read back from the map, the objects, the chat and the stored list of
 * building sites, which has to survive a restart because it keeps later houses at a distance.
 */
#include <numbers>

#include "tests/support/world_test.h"
#include "zelk/core/entity.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class House : public WorldTest {
protected:
    void SetUp() override { start({.mods = {"mob_npc"}}); }

    // The value is stored before the restart, so the mods load again with it already in the world.
    void set_and_restart(std::string_view setting, Value value) {
        mod<zelk::Runtime>().settings.zelk_set_world_setting(setting, std::move(value));
        restart();
    }

    // Spawning is switched off so that the doors, traders and sites that a test counts can come
    // only from its own commands. The privilege is granted last because it needs a joined player.
    void join_as_builder() {
        set_and_restart("zelk_disable_animal_spawning", true);
        join();
        grant("zelkw_admin");
    }

    // Dereferences the list unchecked, so the setting must hold a list even when no house has been
    // recorded.
    Value::List sites() {
        return *mod<zelk::Runtime>().settings.get_serialized("zelk_building_spawner_spawnpos").list();
    }

    // Searches for the lower half alone, so each door counts once.
    std::vector<NodePos> doors() { return find("doors:door_wood_b_1", {-32, -5, -32}, {47, 5, 47}); }
};

TEST_F(House, TheCommandBuildsAHutWithItsTraderAndRecordsNothing) {
    join_as_builder();
    // These leaves stand where the hut will be, 6 nodes from its origin on each axis, and must be
    // cleared to air.
    setnode({16, 6, 36}, "default:leaves");
    command("/build_house 10,0,30 2");

    EXPECT_THAT(chat(), IsEmpty());
    EXPECT_THAT(sites(), IsEmpty());
    EXPECT_EQ(node({16, 6, 36}), "air");
    EXPECT_EQ(node({15, 0, 34}), "default:cobble");
    EXPECT_THAT(doors(), ElementsAre(NodePos{11, 1, 30}));
    EXPECT_EQ(param2({12, 2, 31}), 5);
    ASSERT_THAT(objects("mob_npc:"), SizeIs(1));
    // Half a turn can be reported as pi or as -pi, hence the absolute value.
    EXPECT_NEAR(std::abs(objects("mob_npc:npc_trader").at(0).yaw()), std::numbers::pi, 1e-6);

    wait(60);
    EXPECT_NEAR((*objects("mob_npc:npc_trader").at(0).position() - Vec3{14, 1.5, 31.5}).length(), 0, 0.01);
    // Using the lower half of the door must change the upper half too.
    place({11, 1, 30});
    EXPECT_EQ(node({11, 2, 30}), "doors:door_wood_t_2");
}

TEST_F(House, TheCommandMayNameAnotherInhabitantAndAnUnknownOneLeavesTheHouseEmpty) {
    join_as_builder();
    command("/build_house 10,0,30 1 mob_npc:npc");
    command("/build_house  -20,0,30  1  no:body");
    EXPECT_THAT(chat(), IsEmpty());
    // Blueprint 1 has its door 2 nodes along x from the given position: -20 gives -18 and 10 gives
    // 12. The doors come in the order of the search, not of building.
    EXPECT_THAT(doors(), ElementsAre(NodePos{-18, 1, 30}, NodePos{12, 1, 30}));
    EXPECT_THAT(objects("mob_npc:npc"), SizeIs(1));
    EXPECT_THAT(objects("mob_npc:npc_trader"), IsEmpty());
}

TEST_F(House, TheCommandExplainsWhatItRefusesAndBuildsNothing) {
    constexpr auto unsuitable = "failed to build house maybe ground wasn't suitable";
    // Several cases pin down the order of the checks. With "10,0,1e9 x" both parameters are bad
    // and the position is reported, while 1.5 passes as a number and fails only because no
    // blueprint has it.
    const std::pair<const char*, const char*> cases[] = {
        {"10,0,30", "invalid parameter count: 1"},
        {"10,0,30 1 a b", "invalid parameter count: 4"},
        {"10,0 1", "invalid position"},
        {"10,nan,30 1", "invalid position"},
        {"10,0,1e9 x", "invalid position"},
        {"10,0,30 x", "invalid blueprintnumber"},
        {"10,0,30 0", "no blueprint with number 0 known"},
        {"10,0,30 3", "no blueprint with number 3 known"},
        {"10,0,30 1.5", "no blueprint with number 1.5 known"},
        {"10,2,30 2", unsuitable},    // no ground
        {"10,-2,30 2", unsuitable},   // no air
        {"42,0,30 2", unsuitable},    // the margin is not loaded
        {"-20,0,-20 2", unsuitable},  // a well in the margin
    };
    join_as_builder();
    fill({-14, -1, -15}, {-14, 0, -15}, "default:water_source");
    for (const auto& [param, answer] : cases) {
        // Forgets the previous answer, as the chat must hold exactly one line for each case.
        output = {};
        command(str("/build_house ", param));
        EXPECT_THAT(chat(), ElementsAre(str("/build_house ", answer))) << param;
    }
    revoke("zelkw_admin");
    // The same command builds a hut in the first test, so only the missing privilege can stop it
    // here.
    command("/build_house 10,0,30 2");
    EXPECT_THAT(doors(), IsEmpty());
    EXPECT_THAT(objects("mob_npc:"), IsEmpty());
}

class Settlement : public House, public testing::WithParamInterface<bool> {};

TEST_P(Settlement, TradersComeWithHousesThatKeepTheirDistanceAcrossARestart) {
    set_and_restart("zelk_delayed_spawning", GetParam());
    const auto explore = [&](double x) {
        go_to({x, 1, 48});
        wait(5);
    };
    join();
    explore(48);
    ASSERT_THAT(sites(), SizeIs(1));
    const Vec3 site = *sites()[0].position();
    go_to(site);
    wait(1);
    ASSERT_THAT(objects("mob_npc:npc_trader"), SizeIs(1));
    EXPECT_LT((*objects("mob_npc:npc_trader")[0].position() - site).length(), 7);
    // The door lies 1 or 2 nodes along x from the site, depending on the blueprint, and one node
    // up. The box covers both.
    EXPECT_THAT(find("doors:door_wood_b_1", to_node(site), to_node(site) + NodePos{2, 1, 0}), SizeIs(1));

    restart();
    // The new area is about 560 nodes from the first one, still too near for a second house, while
    // x 1008 is about 960 away and gets one. After the restart the distance can be kept only
    // through the stored list.
    explore(608);
    EXPECT_THAT(sites(), SizeIs(1));
    explore(1008);
    EXPECT_THAT(sites(), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(InlineAndDelayed, Settlement, testing::Bool());

}  // namespace
}  // namespace orvane::test
