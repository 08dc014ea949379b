// The game on a Host that is not the engine, linked as docs/porting.md says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/mods.h"
#include "tests/porting/small_host.h"
#include "tests/support/codec_contract.h"
#include "zelk/runtime.h"

namespace orvane::porting {
namespace {

using testing::Contains;

TEST(Port, LoadsEveryShippedModAndItsContent) {
    SmallHost host(server::shipped_mods());
    EXPECT_EQ(host.mod_names().size(), server::shipped_mods().size());
    // The load order puts "default" ahead of the mods that depend on it.
    EXPECT_EQ(host.mod_names().front(), "default");
    // The 28 kinds, and the example llama and its cria.
    EXPECT_EQ(host.mod<zelk::Runtime>().registred_mob_data.size(), 30u);

    const Registry& registry = host.registry();
    EXPECT_TRUE(registry.entity_def("animal_rat:rat"));
    EXPECT_TRUE(registry.item_def("animalmaterials:net"));
    // This name is an alias, so the lookup has to follow it to the grass node. The map below must
    // then hand out that same node's id.
    EXPECT_TRUE(registry.item_def("mapgen_dirt_with_grass"));
    EXPECT_EQ(host.map().get_node({0, 0, 0}).id, host.registry().content_id("default:dirt_with_grass"));
}

TEST(Port, MobsWalkOnTheGroundAndSaveTheirData) {
    SmallHost host(server::shipped_mods());
    std::vector<Object> mobs;
    for (const char* kind : {"animal_rat:rat", "animal_cow:cow", "animal_wolf:wolf", "animal_deer:deer_m"}) {
        // The mobs stand 10 nodes apart and start above the ground, so they have to fall and land
        // first.
        mobs.push_back(host.objects().add_entity({10.0 * static_cast<double>(mobs.size()), 2, 0}, kind));
        ASSERT_TRUE(mobs.back()) << kind;
    }
    const std::vector<Vec3> start{*mobs[0].position(), *mobs[1].position(), *mobs[2].position(), *mobs[3].position()};
    // 2400 steps of 0.05 seconds are two minutes of game time.
    for (int step = 0; step < 2400; ++step) host.step();

    // The host catches what a callback throws and logs it as a line with this beginning, so a
    // failure inside a mob shows up here and not as a crash.
    EXPECT_THAT(host.lines, testing::Not(Contains(testing::StartsWith("ERROR")))) << testing::PrintToString(host.lines);
    double farthest = 0;
    for (std::size_t i = 0; i < mobs.size(); ++i) {
        ASSERT_TRUE(mobs[i].exists()) << i;
        const Vec3 pos = *mobs[i].position();
        // The ground node is centred on y = 0 and its top lies at 0.5, where the lower edge of
        // each collision box must rest.
        EXPECT_NEAR(pos.y + mobs[i].entity_def()->collisionbox.y1, 0.5, 0.01) << i;
        // Falling is left out of the distance, and one mob that has wandered more than a node is
        // enough.
        farthest = std::max(farthest, (pos - start[i]).with_y(0).length());
    }
    EXPECT_GT(farthest, 1);

    const std::string saved = mobs[0].entity()->get_staticdata();
    const Value data = host.deserialize(saved);
    EXPECT_FALSE(data["version"].is_absent()) << saved;
    EXPECT_TRUE(data["spawnpoint"].position()) << saved;
    // The second rat is made two minutes after the first, so an equal spawn time can only come
    // from the saved text.
    const Object again = host.objects().add_entity(*mobs[0].position(), "animal_rat:rat", saved);
    EXPECT_EQ(host.deserialize(again.entity()->get_staticdata())["original_spawntime"], data["original_spawntime"]);
}

TEST(Port, TheCodecThatAPortCanTakeKeepsWhatTheGameStores) {
    // No mod is needed, since the host's codec works without any.
    test::expect_codec_contract(SmallHost({}));
}

}  // namespace
}  // namespace orvane::porting
