/*
 * Checks that entities outlive saving, unloading and restarts, once each and with their state. The
 * tests move entities or the player between two places 480 nodes, or six chunks, apart and compare
 * the data texts found afterwards. Through the hooks they step into activation and saving, where
 * an entity may move another, remove itself or throw.
 */
#include "tests/engine/objects/objects_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntityStorage : public ObjectsTest {
protected:
    static constexpr Vec3 home{0, 1, 0}, abroad{480, 1, 0};

    // Long enough for the map that is left behind to be unloaded.
    void travel(Vec3 pos) {
        go_to(pos);
        wait(12);
    }

    std::vector<std::string> all_data() {
        std::vector<std::string> texts;
        for (const Object object : objects()) texts.push_back(data(object));
        return texts;
    }
};

TEST_F(EntityStorage, AnEntityHasItsStateBackBeforeItsActivationButNotItsAttachment) {
    // The zero byte in the middle would cut the text to "a" if its length were not kept.
    const Object mob = spawn("test:ghost", {3, 5, 7}, std::string("a\0b", 3));
    mob.set_velocity({1, 2, 3});
    mob.set_yaw(2);
    mob.set_hp(3.5);
    spawn("test:spirit", home).attach(mob, {0, 10, 0});
    int activated = 0;
    // Set after both spawns, so it counts the activations of the restart alone. The ghost comes
    // first, and only its state is compared.
    hooks.activate = [&](Probe& probe) {
        if (activated++ > 0) return;
        EXPECT_EQ(probe.data, std::string("a\0b", 3));
        EXPECT_EQ(probe.object.velocity(), (Vec3{1, 2, 3}));
        EXPECT_EQ(probe.object.yaw(), 2);
        EXPECT_EQ(probe.object.hp(), 3.5);
    };
    restart();
    ASSERT_EQ(activated, 2);
    EXPECT_THAT(objects().front().position(), is_at({3, 5, 7}));
    // An offset of 10 is one node, so the spirit returns at the height where it was carried,
    // though no longer attached.
    EXPECT_THAT(objects().back().position(), is_at({3, 6, 7}));
    EXPECT_FALSE(objects().back().parent());
}

TEST_F(EntityStorage, EntitiesLeaveAndReturnWithTheirChunk) {
    const Object mob = spawn("test:ghost", home, "stays");
    travel(abroad);
    EXPECT_FALSE(mob);
    EXPECT_THAT(objects(), IsEmpty());
    travel(home);
    EXPECT_THAT(all_data(), ElementsAre("stays"));

    // The chunk has been saved with this entity in it, so the removal must reach the stored copy
    // too.
    objects().front().remove();
    restart();
    EXPECT_THAT(objects(), IsEmpty());
}

TEST_F(EntityStorage, EntitiesThatReachUnloadedMapWaitThereAndExistOnce) {
    for (const bool with_restart : {false, true}) {
        travel(abroad);
        spawn("test:ghost", abroad, "native");
        travel(home);
        const Object sent = spawn("test:ghost", home, "sent"), flown = spawn("test:ghost", home, "flown");
        spawn("test:ghost", home, "carried").attach(sent, {});
        // Stores all three as part of home. Once they leave, that copy has to go, or they would
        // exist twice.
        save();

        // There is no live object to return, yet the entity is kept and turns up when the place
        // loads.
        EXPECT_FALSE(host().objects().add_entity(abroad, "test:ghost", "born"));
        sent.set_position(abroad);
        // 480 nodes * 20 per second * 0.05 s brings it exactly there in one step.
        flown.set_velocity((abroad - home) * 20);
        step();
        if (with_restart) restart();
        EXPECT_THAT(objects(), IsEmpty());

        // Stops "flown" as it loads, since it still has the speed it arrived with.
        hooks.activate = [](Probe& probe) { probe.object.set_velocity({}); };
        travel(abroad);
        EXPECT_THAT(all_data(), ElementsAre("native", "born", "sent", "carried", "flown")) << with_restart;
        for (const Object object : objects()) object.remove();
    }
}

TEST_F(EntityStorage, AnEntityMovedOrRemovedDuringASaveIsNeitherDoubledNorRevived) {
    const Object moved = spawn("test:ghost", home, "moved");
    spawn("test:ghost", home, "mover");
    // Runs in the middle of a save, when one of the two may already be written at its old place.
    hooks.save = [&](Probe& probe) {
        if (probe.data != "mover") return;
        moved.set_position(abroad);
        probe.object.remove();
    };
    save();
    hooks.save = {};
    restart();
    EXPECT_THAT(objects(), IsEmpty());
    travel(abroad);
    EXPECT_THAT(all_data(), ElementsAre("moved"));
}

TEST_F(EntityStorage, AnActivationThatFailsLeavesTheDataAsItWas) {
    spawn("test:ghost", home, "precious");
    hooks.activate = [](Probe& probe) {
        probe.data = "half read";
        throw std::runtime_error("on purpose");
    };
    // The first restart meets the failure, the second saves what it left behind: the text from
    // before, not "half read".
    restart();
    hooks = {};
    restart();
    EXPECT_THAT(all_data(), ElementsAre("precious"));
    expect_callback_errors(1);
}

TEST_F(EntityStorage, ARiderAtTheEdgeOfTheWorldCanJoinAgain) {
    constexpr Vec3 edge{world_limit, world_limit, 0};
    go_to(edge);
    player().attach(spawn("test:ghost", edge), {20, 20, 0});
    restart();
    // The offset puts the rider two nodes past the edge. It is brought back to the outer face of
    // the last node, half a node from its centre.
    EXPECT_THAT(player().position(), is_at(edge + Vec3{0.5, 0.5, 0}));
}

TEST_F(EntityStorage, EntitiesOfAnAbsentModAreKeptUntouched) {
    const WorldSetup with_mod{.load = [](Host& host) { host.registry().register_entity({.name = "test:guest"}); }};
    restart(with_mod);
    go_to(home);
    spawn("test:guest", {3, 5, 7}).set_hp(42);

    restart(WorldSetup{});
    EXPECT_THAT(objects(), IsEmpty());
    // Saving and unloading write the chunk while the type is unknown, which must not lose the
    // guest.
    save();
    travel(abroad);
    travel(home);

    restart(with_mod);
    ASSERT_EQ(objects().size(), 1);
    EXPECT_EQ(objects().front().hp(), 42);
}

}  // namespace
}  // namespace orvane::test
