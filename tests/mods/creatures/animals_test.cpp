/*
 * Plays out the behaviour of the creature mods in a running world: shearing, feeding, milking,
 * growing up, fleeing, taming, swimming, catching and drops. A test starts its mods first, then
 * shapes the ground, sets animals down and lets time pass before it looks at states, nodes or the
 * inventory. Animals that turn into another kind, or that went through a restart, are looked up
 * again by name, while other tests keep the handle they got. The drop test draws from the tables
 * directly.
 */
#include "tests/mods/creatures/animals.h"

#include "animal_cow/animal_cow.h"
#include "animal_deer/animal_deer.h"
#include "animal_fish_blue_white/animal_fish_blue_white.h"
#include "animal_vombie/animal_vombie.h"
#include "factions/service.h"
#include "mob_shark/mob_shark.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The wool takes between 290 and 310 seconds to grow back, and the restart in between must not set
// that time to zero.
TEST_F(AnimalTest, ASheepIsShornOnceAndGrowsItsWoolBackAcrossARestart) {
    start_with_mods({"animal_sheep"});
    build_pen({10, 0, 10}, 3);
    const Object sheep = place_mob("animal_sheep:sheep", {10, 0, 10});
    craft({{"", "default:steel_ingot", ""}, {"", "default:steel_ingot", ""}, {"default:stick", "", "default:stick"}});
    ASSERT_EQ(count("animalmaterials:scissors"), 5);

    wield("animalmaterials:scissors");
    punch(sheep);
    // Shearing replaces the sheep by an object of another kind, so the shorn one is looked up by
    // its name and the old handle is not used again.
    ASSERT_THAT(kept("animal_sheep:sheep_naked"), SizeIs(1));
    // The second punch hits the shorn sheep with the scissors still in hand; the count stays at 1
    // because it has no wool left to give.
    punch(kept("animal_sheep:sheep_naked").front());
    EXPECT_EQ(count("wool:white"), 1);

    wait(200);
    restart();
    // This makes 200 + 90 = 290 seconds since the shearing, and 310 after the next wait. Had the
    // restart begun the time anew, only 110 would have counted by then.
    wait(90);
    EXPECT_THAT(kept("animal_sheep:sheep_naked"), SizeIs(1));
    wait(20);
    EXPECT_THAT(kept("animal_sheep:sheep"), SizeIs(1));
}

TEST_F(AnimalTest, AHungrySheepWalksToGrassAndEatsIt) {
    start_with_mods({"animal_sheep"});
    build_pen({10, 0, 10}, 5);
    // The pen's inside runs from x = 5 to 15, so the sheep at 7 and the grass at 13 are both
    // within it, six nodes apart along x.
    const Object sheep = place_mob("animal_sheep:sheep", {7, 0, 10});
    setnode({13, 1, 11}, "default:grass_3");

    // Entering the hunger state by hand saves waiting for the sheep to get hungry by itself.
    enter(sheep, "RSVD_hunger");
    EXPECT_TRUE(wait_until([&] { return state_of(sheep) == "eating"; }));
    // Nothing steps the world after the state was seen, so the grass must already be gone when the
    // sheep starts to eat.
    EXPECT_EQ(node({13, 1, 11}), "air");
}

TEST_F(AnimalTest, OnlyACowGivesMilkAndOnlyOnceAMinute) {
    start_with_mods({"animal_cow"});
    const Object cow = place_mob("animal_cow:cow", {5, 0, 5});
    const Object others[] = {place_mob("animal_cow:steer", {-5, 0, 5}),
                             place_mob("animal_cow:baby_calf_f", {5, 0, -5})};
    // More than a minute passes before the first punch, so that a waiting time counted from the
    // setting down would be over too.
    wait(61);

    wield("vessels:drinking_glass 4");
    // The cow is punched twice in a row, then the steer and the calf. Only the first punch may
    // turn a glass into milk, which leaves 3 of the 4 glasses and one milk.
    for (const Object animal : {cow, cow, others[0], others[1]}) punch(animal);
    EXPECT_THAT(items(inventory()), ElementsAre("vessels:drinking_glass 3", "animalmaterials:milk"));

    player().set_hp(10);
    wield("animalmaterials:milk");
    use();
    EXPECT_EQ(player().hp(), 11);
}

// Each young one stands in the pen's outermost node, at x = 7, where a larger adult body could end
// up inside the wall at x = 6.
TEST_F(AnimalTest, TheYoungGrowUpInFullHealthAndClearOfTheirPensWall) {
    const std::pair<std::string, std::string> stages[] = {
        {"animal_cow:baby_calf_f", "animal_cow:cow"},
        {"animal_cow:baby_calf_m", "animal_cow:steer"},
        {"animal_sheep:lamb", "animal_sheep:sheep"},
    };
    start_with_mods({"animal_cow", "animal_sheep"});
    build_pen({10, 0, 10}, 3);
    for (const auto& [young_kind, adult_kind] : stages) {
        SCOPED_TRACE(young_kind);
        const Object young = place_mob(young_kind, {7, 0, 10});
        // Moving the spawn time back by the whole delay makes the change due at once, so three
        // seconds are enough to see it.
        mob(young).dynamic_data.spawning.original_spawntime -= mob(young).data.auto_transform->delay;
        wait(3);

        ASSERT_THAT(kept(adult_kind), SizeIs(1));
        zelk::Mob& adult = mob(kept(adult_kind).front());
        EXPECT_EQ(adult.object.hp(), adult.data.generic.base_health);
        // The wall node at x = 6 ends at 6.5, so the left side of the adult's box must not lie
        // below that, give or take 0.01. The next check does the same for its feet on the ground,
        // whose top is at 0.5.
        EXPECT_GE(adult.position().x + adult.collisionbox().x1, 6.49);
        EXPECT_NEAR(adult.position().y + adult.collisionbox().y1, 0.5, 0.01);
        // The next young one is set down at the same node, so the adult has to make room first.
        adult.object.remove();
    }
}

TEST_F(AnimalTest, ADeerRunsFromAPlayerThatItHears) {
    start_with_mods({"animal_deer"});
    // The pen must be wide enough for the flight: with the player at x = 20, the deer has to get
    // from 15 to about x = 0 to be more than 20 away, and the pen reaches to -25.
    build_pen({0, 0, 0}, 25);
    const Object deer = place_mob("animal_deer:deer_f", {15, 0, 0});
    wait(5);
    EXPECT_EQ(state_of(deer), "default");

    go_to({20, 0.5, 0});
    EXPECT_TRUE(wait_until([&] { return distance(deer, player()) > 20; }, 10));
    EXPECT_EQ(state_of(deer), "flee");
}

// Each spot is a map of 5 by 5 nodes with the deer near its middle, slightly off centre. It has
// two minutes to get more than 3 away from its start.
TEST_F(AnimalTest, ADeerFindsItsWayOutOfTightSpots) {
    struct Spot {
        std::vector<std::string_view> rows;  // '#' is a wall and '~' water
        Vec3 offset;                         // of the deer from the middle
    };
    const Spot spots[] = {
        {{".....", "...#.", "#....", "##...", "####."}, {-0.2, 0, -0.2}},
        {{"###..", "#....", "...~~", ".~~~~", "~~~~~"}, {-0.16, 0, -0.1}},
    };
    start_with_mods({"animal_deer"});
    NodePos middle{25, 0, -20};
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.rows.back());
        for (int z = 0; z < 5; ++z) {
            for (int x = 0; x < 5; ++x) {
                // Rows run along z and letters along x, both shifted by 2 so that the letter in
                // row 2, column 2 falls on the middle node.
                const NodePos ground = middle + NodePos{x - 2, 0, z - 2};
                // A wall stands on the ground, three nodes high, while water takes the place of
                // the ground node itself. A dot leaves the flat ground as it is.
                if (spot.rows[z][x] == '#') fill(ground.above(), ground.above(3), "default:dirt");
                if (spot.rows[z][x] == '~') setnode(ground, "default:water_source");
            }
        }
        const Vec3 start = middle.center().above(1.75) + spot.offset;
        const Object deer = spawn("animal_deer:deer_m", start);
        enter(deer, "walking");
        EXPECT_TRUE(wait_until([&] { return zelk::zelk_calc_distance(*deer.position(), start) > 3; }, 120));
        // The second map lies 40 nodes further on, clear of the walls and the deer of the first.
        middle.z += 40;
    }
}

TEST_F(AnimalTest, TheDeerOfOldVersionsBecomesAMale) {
    start_with_mods({"animal_deer"});
    spawn("animal_deer:deer__default", {20, 1.75, 20});
    step();
    EXPECT_THAT(objects("animal_deer:deer__default"), SizeIs(0));
    ASSERT_THAT(mobs("animal_deer:deer_m"), SizeIs(1));
    // The height of 1.75 rounds to node 2, so the male stands where the old deer was.
    EXPECT_EQ(to_node(*mobs("animal_deer:deer_m").front().position()), (NodePos{20, 2, 20}));
}

TEST_F(AnimalTest, ANettedWolfFollowsItsOwnerAlsoAfterARestart) {
    const auto comes_to_heel = [&](Vec3 pos) {
        go_to(pos);
        // The wolf is looked up on each call, since after the restart it is a new object. If there
        // is none, at() throws and the test fails.
        const Object wolf = kept("animal_wolf:tamed_wolf").at(0);
        return wait_until([&] { return distance(wolf, player()) <= 2; }, 15);
    };
    start_with_mods({"animal_wolf"});
    const Object wild = spawn("animal_wolf:wolf", {3, 1, 0});
    // A wild wolf attacks, and the loss of health shows that it was still wild before the net was
    // used.
    ASSERT_TRUE(wait_until([&] { return player().hp() < 20; }, 10));
    wield("animalmaterials:net");
    punch(wild);
    // The net is used up and the wolf arrives as the tamed kind, so the inventory holds nothing
    // else.
    ASSERT_THAT(items(inventory()), ElementsAre("animal_wolf:tamed_wolf"));

    place_mob("animal_wolf:tamed_wolf", {3, 0, 3});
    EXPECT_TRUE(comes_to_heel({15, 0.5, 0}));
    // Forty seconds are longer than a tamed wolf without an owner stays, as the next test shows,
    // so this one must still count as owned.
    wait(40);
    restart();
    EXPECT_TRUE(comes_to_heel({15, 0.5, 15}));
}

// Spawned directly instead of being set down by a player, the wolf has no owner. It is still there
// after 29 seconds and gone after 31.
TEST_F(AnimalTest, ATamedWolfWithoutAnOwnerLeavesAfterHalfAMinute) {
    start_with_mods({"animal_wolf"});
    const Object stray = spawn("animal_wolf:tamed_wolf", {3, 1, 0});
    wait(29);
    EXPECT_TRUE(stray);
    wait(2);
    EXPECT_FALSE(stray);
}

TEST_F(AnimalTest, WolvesDistrustPlayersWhereThereAreFactions) {
    start_with_mods({"animal_wolf", "factions"});
    EXPECT_EQ(factions::find_service(host())->get_base_reputation("players", "wolfs"), -25);
}

TEST_F(AnimalTest, SwimmersAndFlyersKeepMovingInTheirElement) {
    struct Case {
        std::string kind, medium;
        double y;
    };
    const Case cases[] = {
        {"animal_clownfish:clownfish", "default:water_source", -3},
        {"animal_fish_blue_white:fish_blue_white", "default:water_source", -5},
        {"mob_shark:shark", "default:water_source", -20},
        {"animal_gull:gull", "air", 12},
    };
    start_with_mods({"animal_clownfish", "animal_fish_blue_white", "mob_shark", "animal_gull"});
    // The glass block is filled first and then hollowed out, which leaves a shell one node thick
    // that keeps the gull in. The water goes in last, in place of the ground below.
    fill({-25, 1, -25}, {40, 35, 40}, "default:glass");
    fill({-24, 1, -24}, {39, 34, 39}, "air");
    fill({10, -28, 10}, {30, 0, 30}, "default:water_source");
    std::vector<Object> animals;
    for (const Case& each : cases) animals.push_back(spawn(each.kind, {20, each.y, 20}));

    std::vector<double> travelled(animals.size());
    for (int second = 0; second < 300; ++second) {
        wait(1);
        for (std::size_t i = 0; i < animals.size(); ++i) {
            ASSERT_TRUE(animals[i]) << cases[i].kind;
            ASSERT_EQ(node(to_node(*animals[i].position())), cases[i].medium) << cases[i].kind << " at " << second;
            // One speed sample a second, added up, approximates the way covered. More than 30 over
            // 300 seconds means an average speed above 0.1, so an animal that got stuck early
            // fails.
            travelled[i] += std::sqrt(animals[i].velocity().length_squared());
        }
    }
    EXPECT_THAT(travelled, testing::Each(testing::Gt(30)));
}

TEST_F(AnimalTest, TheBlueWhiteFishSwimsToABobberAndLeavesIt) {
    start_with({}, {.mods = {"animal_fish_blue_white"},
                    .load = [](Host& host) { host.registry().register_entity({.name = "fishing:bobber_entity"}); }});
    fill({10, -6, 10}, {30, 0, 30}, "default:water_source");
    const Object bobber = spawn("fishing:bobber_entity", {24, 0, 22});
    const Object fish = spawn("animal_fish_blue_white:fish_blue_white", {16, -3, 20});

    enter(fish, "RSVD_hunger");
    // The fish must still be hungry here, or the wait for "default" below could succeed at once
    // without any swimming. It starts about 8.8 from the bobber and has to end within 2.
    ASSERT_EQ(state_of(fish), "RSVD_hunger");
    ASSERT_TRUE(wait_until([&] { return state_of(fish) == "default"; }));
    ASSERT_TRUE(bobber);
    EXPECT_LT(distance(fish, bobber), 2);
}

TEST_F(AnimalTest, ASharkBitesADiver) {
    start_with_mods({"mob_shark"});
    fill({10, -28, 10}, {30, 0, 30}, "default:water_source");
    const Object shark = spawn("mob_shark:shark", {16, -20, 20});
    go_to({22, -22, 20});
    // Both conditions must hold in the same step, so that the lost health goes with a shark close
    // by. They start about 6.3 apart.
    EXPECT_TRUE(wait_until([&] { return distance(shark, player()) <= 2 && player().hp() < 20; }, 20));
}

TEST_F(AnimalTest, EachKindIsCaughtWithItsOwnToolAndTheYoungAndShornToo) {
    struct Case {
        std::string kind, tool, item;  // an empty item: it cannot be caught with that tool
    };
    const std::string lasso = "animalmaterials:lasso", net = "animalmaterials:net";
    const Case cases[] = {
        {"animal_cow:cow", lasso, "animal_cow:cow"},
        {"animal_cow:steer", lasso, "animal_cow:steer"},
        {"animal_cow:baby_calf_f", lasso, "animal_cow:baby_calf_f"},
        {"animal_cow:baby_calf_m", lasso, "animal_cow:baby_calf_m"},
        {"animal_sheep:sheep", lasso, "animal_sheep:sheep"},
        {"animal_sheep:sheep_naked", lasso, "animal_sheep:sheep_naked"},
        {"animal_sheep:lamb", lasso, "animal_sheep:lamb"},
        {"animal_deer:deer_f", lasso, "animal_deer:deer_f"},
        {"animal_rat:rat", net, "animal_rat:rat"},
        {"animal_wolf:tamed_wolf", net, "animal_wolf:tamed_wolf"},
        {"animal_clownfish:clownfish", net, "animal_clownfish:clownfish"},
        {"animal_fish_blue_white:fish_blue_white", net, "animal_fish_blue_white:fish_blue_white"},
        {"mob_guard:guard", "animalmaterials:contract", "mob_guard:guard"},
        {"mob_archer:archer", "animalmaterials:contract", "mob_archer:archer"},
        {"animal_sheep:sheep", net, ""},
        {"mob_shark:shark", net, ""},
        {"animal_gull:gull", net, ""},
        {"mob_npc:npc", lasso, ""},
    };
    start_with_mods({"animal_cow", "animal_sheep", "animal_deer", "animal_rat", "animal_wolf", "animal_clownfish",
                     "animal_fish_blue_white", "mob_shark", "animal_gull", "mob_guard", "mob_archer", "mob_npc"});
    fill({10, -28, -10}, {30, 0, 10}, "default:water_source");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind + " with " + each.tool);
        // Both fish kinds have "fish" in their names, but the shark does not and is named
        // separately. Swimmers start in the pool, the gull at height 12 and the rest on dry land
        // at x = -10.
        const bool swims = each.kind.find("fish") != std::string::npos || each.kind == "mob_shark:shark";
        const bool flies = each.kind == "animal_gull:gull";
        const Object animal = spawn(each.kind, swims ? Vec3{20, -20, 0} : Vec3{-10, flies ? 12.0 : 2.0, 0});
        // Two tools are given so that use can be told from loss: a catch takes one and leaves 1, a
        // refused catch leaves 2.
        wield(ItemStack(each.tool, 2));
        punch(animal);
        EXPECT_EQ(animal.exists(), each.item.empty());
        EXPECT_EQ(count(each.tool), each.item.empty() ? 2 : 1);
        EXPECT_EQ(count(each.item), each.item.empty() ? 0 : 1);
        // An animal that was not caught is still there and would be around for the next case.
        // Left-over tools and the caught item go as well, because the counts above expect to start
        // from nothing.
        animal.remove();
        inventory().remove_item("main", ItemStack(each.tool, 99));
        if (!each.item.empty()) inventory().remove_item("main", ItemStack(each.item, 99));
    }
}

TEST_F(AnimalTest, KillsYieldEachItemAsOftenAsTheyShould) {
    struct Case {
        zelk::KillResult drop;
        std::map<std::string, double> mean;  // by the name within "animalmaterials"
    };
    const Case cases[] = {
        {animal_cow::cattle_drop, {{"meat_beef", 5.25}, {"coat_cattle", 0.25}, {"bone", 0.1}}},
        {animal_deer::deer_m_drop, {{"meat_venison", 2.25}, {"deer_horns", 0.25}, {"fur_deer", 0.25}, {"bone", 0.1}}},
        {animal_deer::deer_f_drop, {{"meat_venison", 2.05}, {"fur_deer", 0.25}, {"bone", 0.1}}},
        {animal_fish_blue_white::fish_blue_white_drop,
         {{"fish_bluewhite", 3}, {"scale_blue", 0.01}, {"scale_white", 0.01}}},
        {mob_shark::shark_drop, {{"fish_shark", 3}, {"shark_tooth", 0.03}, {"shark_skin", 0.01}}},
        {animal_vombie::vombie_drop, {{"bone", 1.05}, {"meat_undead", 1}}},
    };
    constexpr int kills = 20000;
    start({.mods = {"animalmaterials"}});
    // The fixed seed gives the same draws on every run, so the narrow tolerance below cannot fail
    // by chance now and then.
    Random random(1);
    for (const Case& each : cases) {
        std::map<std::string, double> total;
        for (int kill = 0; kill < kills; ++kill) {
            for (const ItemStack& stack : each.drop.draw(random)) total[stack.name] += stack.count;
        }
        // This has to come before the loop, because total[...] there adds an entry for a name that
        // was never drawn. The sizes also differ if a drop yields an item that is not in the
        // table.
        EXPECT_EQ(total.size(), each.mean.size());
        for (const auto& [name, mean] : each.mean) {
            EXPECT_NE(host().registry().item_def("animalmaterials:" + name), nullptr) << name;
            // For an item with a mean of 0.01, the tolerance allows 0.002 to 0.018 per kill, which
            // is 40 to 360 pieces in 20000 kills.
            EXPECT_NEAR(total["animalmaterials:" + name] / kills, mean, 0.008) << name;
        }
    }
}

TEST_F(AnimalTest, AModWhoseKindIsRefusedGoesOnLoadingButSkipsWhatNeedsIt) {
    bool went_on = false;
    const ModInfo twice = zelk::creature_mod({
        .name = "twice",
        .version = "1.0",
        .log = {.loading = "loading twice", .loaded = "twice "},
        .kinds = {animal_cow::cow_prototype(), animal_cow::cow_prototype()},
        .once_added = [&](zelk::Runtime&) { went_on = true; },
    });
    start({.mods = {"zelk", "animalmaterials"}, .own_mods = {twice}});
    EXPECT_FALSE(went_on);
    EXPECT_THAT(log_lines(), testing::Contains("twice 1.0 loaded"));
}

}  // namespace
}  // namespace orvane::test
