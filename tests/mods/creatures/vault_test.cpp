/*
 * Builds vaults from drawn layouts and checks their walls, chests, dungeon masters and spacing.
 * Most of the tests call the generator directly at a door position, in a world where natural
 * spawning is off, and then read the map and the objects. Vaults already built are kept in a world
 * setting that refuses new ones too close by, so tests that build several must move away, change
 * the list or count on the refusal.
 */
#include "animal_dm/vault.h"

#include <set>

#include "tests/support/world_test.h"
#include "zelk/core/entity.h"

namespace orvane::test {
namespace {

using namespace animal_dm::vault;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr std::string_view sites_setting = "zelk_vault_spawner_spawnpos";
constexpr NodePos door{0, -20, 0};

class Vault : public WorldTest {
protected:
    void SetUp() override {
        start({.mods = {"default", "animal_dm"}});
        settings().zelk_set_world_setting("zelk_disable_animal_spawning", true);
        restart();
        join();
    }

    zelk::WorldSettings& settings() { return mod<zelk::Runtime>().settings; }
    Generator generator() { return Generator(mod<zelk::Runtime>()); }
    Value::List sites() { return *settings().get_serialized(sites_setting).list(); }
    // The box ends at y -4, so nothing on the surface is counted.
    std::vector<NodePos> all(std::string_view name) { return find(name, {-32, -32, -32}, {47, -4, 47}); }

    std::vector<Object> masters() {
        auto found = objects("animal_dm:dm");
        // Drops objects that have no active mob behind them, so callers may dereference active_mob
        // for the rest.
        std::erase_if(found, [](Object object) { return !zelk::active_mob(object); });
        return found;
    }
};

TEST_F(Vault, LiesAsItsLayoutIsDrawnWithTheDoorAtTheEntrance) {
    generator().generate_vault(small_rooms, door, 1);

    // Reads one column from 3 above the door's level to 2 below it as six letters. Plain and mossy
    // cobble both give '#', stone gives '.', and anything unexpected gives '?'. At the door ".#
    // #." means stone, cobble, two nodes of air, cobble, stone.
    const auto column = [&](int x, int z) {
        std::string letters;
        for (int y = 3; y >= -2; --y) {
            const std::string name = node(door + NodePos{x, y, z});
            letters += name == "air" ? ' ' : name.ends_with("cobble") ? '#' : name == "default:stone" ? '.' : '?';
        }
        return letters;
    };
    EXPECT_EQ(column(0, 0), ".#  #.");
    EXPECT_EQ(column(0, -1), "..   #");
    EXPECT_EQ(column(0, -2), "......");
    EXPECT_EQ(column(1, 5), ".####.");
    EXPECT_EQ(column(-2, 4), "#   #.");
    EXPECT_THAT(all("default:chest"), UnorderedElementsAre(door + NodePos{-4, 0, 0}, door + NodePos{-4, 0, 1}));
    EXPECT_THAT(all("default:torch"), ElementsAre(door + NodePos{-5, 1, -1}));
    EXPECT_GT(all("default:cobble").size(), 40u);
    EXPECT_GT(all("default:mossycobble").size(), 40u);
    ASSERT_THAT(masters(), SizeIs(1));
    EXPECT_EQ(to_node(masters()[0].position()->with_y(0)), (NodePos{-2, 0, 4}));
}

TEST_F(Vault, EveryLayoutKeepsItsDungeonMastersAndTheirOrigin) {
    // The number of dungeon masters in each layout, in the order of vault_defs.
    const std::size_t expected[] = {1, 1, 4, 3, 3};
    for (std::size_t i = 0; i < std::size(vault_defs); ++i) {
        SCOPED_TRACE(i);
        // Every row must be as long as the first one.
        EXPECT_THAT(vault_defs[i], Each(SizeIs(vault_defs[i][0].size())));
        // Vaults stand 1600 nodes apart, far beyond the distance that they keep, and the player
        // goes along so that the map there is loaded. The third one, for instance, is at x 3200.
        go_to({1600.0 * i, 1, 0});
        generator().generate_vault(vault_defs[i], door + NodePos{1600, 0, 0} * i, 1);
        restart();
        wait(600);
        EXPECT_THAT(masters(), SizeIs(expected[i]));
        for (const Object master : masters()) {
            EXPECT_EQ(zelk::active_mob(master)->dynamic_data.spawning.spawner, "vault");
            EXPECT_FALSE(zelk::active_mob(master)->dynamic_data.spawning.player_spawned);
        }
    }
}

TEST_F(Vault, EachChestDrawsItsLootFromItsOwnCellsSeed) {
    // Thirty chests in a row with the door at the right end, so the chests lie at x -30 to -1. The
    // view below refers to this string, which must outlive it.
    const std::string row = std::string(30, 't') + "d";
    const std::string_view treasury[] = {row};
    const auto loot_in = [&](int x, int z) { return items(inventory(door + NodePos{x, 0, z})); };
    generator().generate_vault(treasury, door, 100);
    // Forgets the first vault, since the second one lies right beside it and would be refused.
    settings().zelk_set_world_setting(sites_setting, {});
    generator().generate_vault(treasury, door + NodePos{0, 0, 1}, 101);

    std::set<std::vector<std::string>> different;
    for (int x = -29; x < 0; ++x) {
        // The second vault has a seed one higher, so its chest one node further left must match.
        // At x -5 with seed 100 and at x -6 with seed 101 the sum is 95 both times.
        EXPECT_EQ(loot_in(x, 0), loot_in(x - 1, 1));
        different.insert(loot_in(x, 0));
    }
    // Guards against loot that is the same in every chest: of 29 chests more than 20 must differ.
    EXPECT_GT(different.size(), 20u);
}

TEST_F(Vault, NeverFillsACaveButStillHasItsDungeonMasterThere) {
    // The box is 4 by 5 by 6 nodes, and all 120 must still be air afterwards. It takes in the
    // places of both chests that this layout has elsewhere.
    const NodePos low = door + NodePos{-4, -1, 0}, high = door + NodePos{-1, 3, 5};
    fill(low, high, "air");
    generator().generate_vault(small_rooms, door, 1);
    EXPECT_THAT(find("air", low, high), SizeIs(Area{low, high}.volume()));
    EXPECT_THAT(masters(), SizeIs(1));
}

TEST_F(Vault, EndsQuietlyWhereTheLoadedMapDoes) {
    output = {};
    generator().generate_vault(lava_hall, {0, -20, 41}, 1);
    go_to({0, 1, 48});
    wait(1);
    EXPECT_THAT(masters(), SizeIs(2));
    // The map beyond the edge is loaded only after the vault was built, and it must show plain
    // stone.
    EXPECT_EQ(node({0, -20, 48}), "default:stone");
    EXPECT_THAT(log_lines(), IsEmpty());
}

TEST_F(Vault, NeedsADarkDeepCaveWithThickRockTowardsPositiveZ) {
    struct Case {
        const char* what;
        int level;
        std::vector<Area> caves;
        // False unless a case says otherwise, so only the suitable one sets it.
        bool built = false;
    };
    // Ends at z -1, so the rock towards positive z begins at z 0, where the suitable case expects
    // its site.
    const Area cave{{-2, -12, -32}, {2, -8, -1}};
    const Case cases[] = {
        {"suitable", -10, {cave}, true},
        {"too high", -9, {cave}},
        {"no cave", -10, {}},
        {"rock only towards -z", -10, {{{-2, -12, 1}, {2, -8, 47}}}},
        {"open to the sky", -10, {cave, {{0, -8, -1}, {0, 0, -1}}}},
        {"hollow behind", -10, {cave, {{0, -8, 8}, {0, -8, 8}}}},
        {"hollow beside", -10, {cave, {{3, -9, 2}, {3, -9, 2}}}},
    };
    for (const auto& [what, level, caves, built] : cases) {
        // Clearing the list and filling the rock again makes the cases independent of each other.
        settings().zelk_set_world_setting(sites_setting, {});
        fill({-20, -15, -32}, {20, 0, 47}, "default:stone");
        for (const auto& [min, max] : caves) fill(min, max, "air");
        // The area is a single layer at the given level, so the generator looks for its cave floor
        // there.
        generator().on_generated({{-32, level, -32}, {47, level, 47}}, 7);
        EXPECT_EQ(sites(), built ? Value::List{Vec3({0, -10, 0})} : Value::List{}) << what;
    }
}

TEST_F(Vault, KeepsTwoHundredNodesFromEarlierOnesAcrossARestart) {
    // The first door is at y -220. One at y -21 is 199 nodes away and refused, while one at y -20
    // is exactly 200 away and allowed. The restart in between means that the refusal rests on the
    // stored list.
    generator().generate_vault(small_rooms, door.below(200), 1);
    restart();
    generator().generate_vault(small_rooms, door.below(), 1);
    EXPECT_THAT(all("default:chest"), IsEmpty());
    generator().generate_vault(small_rooms, door, 1);
    EXPECT_THAT(sites(), ElementsAre(Value(door.below(200).center()), Value(door.center())));
}

TEST_F(Vault, ADamagedListOfSitesLosesOnlyWhatCannotBeRead) {
    // Each stored value goes with the number of sites that can still be read from it. In the last
    // one the number, the entry with only an x and the one with the huge x are dropped, and the
    // site at x 900 stays.
    const std::pair<Value, std::size_t> cases[] = {
        {"[{", 0},
        {true, 0},
        {R"({"x":0,"y":-20,"z":0})", 0},
        {R"([7,{"x":0},{"x":1e300,"y":0,"z":0},{"x":900,"y":-50,"z":0}])", 1},
    };
    for (const auto& [stored, readable] : cases) {
        settings().zelk_set_world_setting(sites_setting, stored);
        generator().generate_vault(small_rooms, door, 1);
        // The new vault adds one to what was readable, so the last case ends with 2 sites.
        EXPECT_THAT(sites(), SizeIs(readable + 1));
    }
}

TEST_F(Vault, AppearsByItselfUnderTheHillsUnlessTheDungeonMasterIsBlacklisted) {
    for (const bool blacklisted : {false, true}) {
        const WorldSetup setup{.mods = {"default", "animal_dm"}, .hills = true, .settings = {{"view_range", "80"}}};
        // Uses a world of its own in each round, as the fixture's has spawning switched off.
        World hills(setup);
        // The blacklist is stored before the player joins deep underground, so it is in force when
        // the map around the player is generated.
        if (blacklisted) {
            hills.mod<zelk::Runtime>().settings.set_serialized("zelk_blacklist", Value::List{"animal_dm:dm"});
            hills.restart();
        }
        hills.join("alice", Vec3{0, -100, 0});
        // Chests stand for vaults here: none may be found when the dungeon master is blacklisted,
        // and at least one otherwise.
        EXPECT_EQ(
            hills.host()
                .map()
                .find_nodes({{-112, -192, -112}, {127, -33, 127}}, hills.host().registry().node_set({"default:chest"}))
                .empty(),
            blacklisted);
    }
}

}  // namespace
}  // namespace orvane::test
