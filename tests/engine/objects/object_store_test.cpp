/*
 * Checks the store of live objects: handles, refused values, removal during callbacks, attachment,
 * radius queries, punches and dropped items. The suite names are aliases of one fixture, so they
 * share its player, its entity types and its hooks. A typical test spawns objects, sets hooks that
 * act on the store while it is calling them, steps the world and then looks at what handles and
 * queries report.
 */
#include <limits>

#include "tests/engine/objects/objects_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectLife = ObjectsTest;
using Attachments = ObjectsTest;
using RadiusQueries = ObjectsTest;
using Punches = ObjectsTest;
using DroppedItems = ObjectsTest;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST_F(ObjectLife, AStaleHandleDoesNotReachTheObjectThatTookItsPlace) {
    const Object stale = spawn("test:ghost", {0, 5, 0});
    stale.remove();
    // Spawned right after the removal, so that it can take over the freed place. What goes through
    // the old handle must not touch it.
    const Object heir = spawn("test:ghost", {1, 5, 0});

    stale.set_position({9, 9, 9});
    stale.set_velocity({1, 1, 1});
    stale.punch({.tool = {.damage_groups = {{"fleshy", 5}}}});
    stale.attach(player(), {});
    // A dead parent is refused as well; the heir would otherwise not stay at its own position.
    heir.attach(stale, {});
    stale.remove();
    step();
    EXPECT_NE(stale, heir);
    // A dead handle answers with empty values and an hp of 0 instead of failing.
    EXPECT_FALSE(stale.position() || stale.entity() || stale.hp() != 0);
    EXPECT_THAT(heir.position(), is_at({1, 5, 0}));
    EXPECT_EQ(heir.hp(), 10);
}

TEST_F(ObjectLife, ValuesThatAreNotFiniteOrOutsideTheWorldAreRefused) {
    const Object ghost = spawn("test:ghost", {0, 5, 0});
    for (const Vec3 bad : {Vec3{nan, 0, 0}, Vec3{0, 31001, 0}, Vec3{0, 0, -1e300}}) {
        EXPECT_FALSE(host().objects().add_entity(bad, "test:ghost"));
        ghost.set_position(bad);
        // Offsets count tenths of a node, so the factor 10 makes the offset as bad as the
        // position.
        ghost.attach(player(), bad * 10);
    }
    ghost.set_velocity({nan, 0, 0});
    ghost.set_acceleration({0, nan, 0});
    ghost.set_hp(nan);
    ghost.set_yaw(nan);
    step();
    EXPECT_THAT(ghost.position(), is_at({0, 5, 0}));
    // One sum covers both: hp is still 10 and yaw still 0.
    EXPECT_EQ(ghost.hp() + ghost.yaw(), 10);
    EXPECT_THAT(near({nan, 0, 0}, 10), IsEmpty());
    EXPECT_FALSE(host().objects().add_entity({}, "absent:entity"));
}

TEST_F(ObjectLife, AnObjectIsFoundFromItsActivationUntilTheCallbackThatRemovedItReturns) {
    hooks.activate = [&](Probe& probe) { EXPECT_THAT(near({0, 5, 0}, 0.25), testing::Contains(probe.object)); };
    const Object first = spawn("test:ghost", {0, 5, 0}), second = spawn("test:ghost", {0, 5, 0});
    hooks.punch = [](Probe&, const Punch&) { ADD_FAILURE() << "a removed object was punched"; };
    // Runs for the first object alone, because the second is removed before its turn. Both stay
    // findable until this callback returns, but a removed object no longer receives punches.
    hooks.step = [&](Probe& probe, Seconds) {
        EXPECT_EQ(probe.object, first);
        second.remove();
        second.punch({});
        first.remove();
        EXPECT_THAT(near({0, 5, 0}, 0.25), ElementsAre(first, second));
    };
    step();
    EXPECT_THAT(near({0, 5, 0}, 0.25), IsEmpty());
}

TEST_F(ObjectLife, CallbacksAndDestructorsMayCreateRemoveAndThrow) {
    const Object parent = spawn("test:ghost", {0, 5, 0}, "parent"), friend_ = spawn("test:ghost", {0, 5, 0});
    // The additions happen while the store is walking through its objects. The new spirits get no
    // turn in this step, or each would add a thousand more and throw.
    hooks.step = [&](Probe& probe, Seconds) {
        for (int i = 0; i < 1000; ++i) host().objects().add_entity({1, 5, 0}, "test:spirit");
        probe.object.remove();
        throw std::runtime_error("on purpose");
    };
    // The handle is already dead when the destructor runs. Destroying the parent removes its
    // friend before the friend's turn, so the step hook runs once: 1000 spirits and one point
    // remain, with one error.
    hooks.destroy = [&](Probe& probe) {
        EXPECT_FALSE(probe.object);
        if (probe.data != "parent") return;
        friend_.remove();
        host().objects().add_entity({2, 5, 0}, "test:point");
    };
    step();
    EXPECT_FALSE(parent || friend_);
    EXPECT_EQ(objects().size(), 1001);
    expect_callback_errors(1);

    // Taken now so that the destructors run by kill() can reach the store without going through
    // host(). Additions are refused by then.
    Objects& store = host().objects();
    hooks.destroy = [&store](Probe&) { EXPECT_FALSE(store.add_entity({0, 5, 0}, "test:ghost")); };
    kill();
}

TEST_F(ObjectLife, AStepIntervalGathersTime) {
    std::vector<Seconds> turns;
    hooks.step = [&](Probe&, Seconds dtime) { turns.push_back(dtime); };
    const Object ghost = spawn("test:ghost", {0, 5, 0});
    step();
    // 0.7 s are 14 steps: turns after 5 and 10, with 0.2 s left over. The shorter interval keeps
    // that time, so the next step makes 0.25 and is due at once; three more steps make 0.15, the
    // first sum to reach 0.11.
    ghost.set_step_interval(0.25);
    wait(0.7);
    ghost.set_step_interval(0.11);
    wait(0.2);
    EXPECT_THAT(turns, ElementsAre(0.05, 0.25, 0.25, 0.25, 0.15));
}

TEST_F(Attachments, AChainFollowsItsRootAndNeverClosesOnItself) {
    const Object boat = launch("test:ghost", {0, 5, 0}, {10, 0, 0}, {});
    const Object hat = launch("test:ghost", {}, {0, 0, 1}, {});
    hat.attach(player(), {0, 200, 0});
    player().attach(boat, {0, 11, -3});
    // Boat carries player and player carries hat, so this would close a ring, and the next line a
    // ring of one. Both are refused and the boat stays the root.
    boat.attach(hat, {});
    boat.attach(boat, {});
    wait(1);
    EXPECT_FALSE(boat.parent());
    // The boat has gone 10 nodes along x. Offsets of 11 and 200 tenths add 1.1 and 20 to its
    // height of 5, and the hat's own velocity plays no part while it is attached.
    EXPECT_THAT(near({10, 26.1, -0.3}, 0.25), ElementsAre(hat));

    boat.remove();
    step();
    EXPECT_FALSE(player().parent());
    // Losing its parent leaves the player where it was carried.
    EXPECT_THAT(near({10, 6.1, -0.3}, 0.25), ElementsAre(player()));

    leave();
    EXPECT_FALSE(hat.parent());
}

TEST_F(RadiusQueries, AgreeWithALookAtEveryObject) {
    join("bob", Vec3{47, 47, 47});
    Random& random = host().random();
    const auto around = [&random](double spread) {
        return Vec3{random.fraction() - 0.5, random.fraction() - 0.5, random.fraction() - 0.5} * spread;
    };
    // Together with bob's place this has the crowd spread over chunk borders on all three axes.
    const Vec3 corner{47.5, 47.5, 47.5};  // of eight chunks
    // The handles start empty, so the first round launches the whole crowd and later rounds
    // replace the dead.
    std::vector<Object> crowd(200);
    const auto any = [&] { return random.pick(crowd); };
    const EntityDef& ghost = *host().registry().entity_def("test:ghost");

    for (int round = 0; round < 100; ++round) {
        for (Object& object : crowd) {
            if (!object) object = launch("test:ghost", corner + around(60), around(8), {});
        }
        for (int i = 0; i < 5; ++i) {
            // The picks may be dead, equal or already attached to each other, so refused calls are
            // part of the mix.
            any().attach(any(), around(40));
            any().detach();
            any().set_position(corner + around(60));
        }
        // Taking the centre from an object puts it where a radius of 0 can find something. A dead
        // pick falls back to the corner.
        const Vec3 center = any().position().value_or(corner);
        any().remove();
        step();
        // The square of 1e300 overflows to infinity, and such a radius must still find everything.
        for (const double radius : {0.0, 0.25, 3.0, 20.0, 45.0, 1000.0, 1e300}) {
            std::vector<Object> expected = host().objects().all();
            std::erase_if(expected, [&](Object object) { return (*object.position() - center).length() > radius; });
            // The lists are compared in order, so a query has to return objects in the same order
            // as all().
            ASSERT_EQ(near(center, radius), expected) << radius;

            // A count of one type sees those that are carried, and asks about each.
            const auto carried = [](Object object) { return object.parent().exists(); };
            std::erase_if(expected, [&](Object object) { return object.is_player() || !carried(object); });
            ASSERT_EQ(host().objects().count_inside_radius(center, radius, ghost, carried), expected.size()) << radius;
        }
    }
}

TEST_F(Punches, TakeDamageByArmourAndPatienceBeforeTheEntityIsCalled) {
    struct Case {
        const char* name;
        std::optional<Groups> armor;
        Seconds waited;
        double left;
    };
    const ToolCapabilities tool{.full_punch_interval = 2, .damage_groups = {{"fleshy", 4}, {"fiery", 10}}};
    // The damage is the sum of group damage * armour / 100, scaled by waited / 2 within 0 and 1.
    // Waiting 0.5 gives 4 * 0.25 = 1, so 9 is left. Armour of 50 and 25 gives 2 + 2.5, so 5.5 is
    // left. Without armour of its own the ghost ignores "fiery", and "immortal" stops all damage.
    for (const Case& each : std::vector<Case>{{"test:ghost", {}, 9, 6},
                                              {"test:ghost", {}, 0.5, 9},
                                              {"test:ghost", {}, -1, 10},
                                              {"test:ghost", Groups{{"fleshy", 50}, {"fiery", 25}}, 2, 5.5},
                                              {"test:ghost", Groups{{"fiery", 300}}, 2, 0},
                                              {"test:ghost", Groups{{"fleshy", 100}, {"immortal", 1}}, 2, 10},
                                              {"test:spirit", {}, 2, 10}}) {
        const Object target = spawn(each.name, {0, 5, 0});
        if (each.armor) target.set_armor_groups(*each.armor);
        std::optional<double> seen;
        // Reads hp inside the callback, which shows that the damage is taken before it.
        hooks.punch = [&](Probe& probe, const Punch&) { seen = probe.object.hp(); };
        target.punch({.time_from_last_punch = each.waited, .tool = tool});
        step();
        EXPECT_EQ(seen, each.left);
        // An entity at 0 hp stays until something removes it.
        EXPECT_TRUE(target);
    }
}

TEST_F(Punches, HurtAndKillPlayersWhoCannotBeRemovedOrPushed) {
    const Punch blow{.tool = {.damage_groups = {{"fleshy", 12.5}}}};
    // Capped at 20, which is why a blow of 12.5 leaves 7.5.
    player().set_hp(50);
    player().punch(blow);
    player().set_velocity({1, 0, 0});
    player().remove();
    step();
    EXPECT_EQ(player().hp(), 7.5);
    EXPECT_THAT(player().position(), is_at({-20, 1, -20}));

    player().punch(blow);
    step();
    EXPECT_THAT(output.deaths, ElementsAre("alice"));
}

TEST_F(DroppedItems, ComeToRestSurviveARestartAndGoToThePuncherAsFarAsTheyFit) {
    EXPECT_FALSE(host().objects().add_item({0, 5, 0}, {}));
    host().objects().add_item({0, 5, 0}, "basic:stick 10").set_velocity({2, 3, 0});
    host().objects().add_item({0, 5, 0}, "basic:pick 1 500 a b");
    wait(3);
    const Vec3 rest = *objects().front().position();
    restart();
    wait(1);
    // The item rests with its centre 0.2 above the ground's top at 0.5, and neither the restart
    // nor the wait moves it sideways.
    EXPECT_THAT(objects().front().position(), is_at(rest.with_y(0.7)));
    EXPECT_THAT(dropped_items(), ElementsAre("basic:stick 10", "basic:pick 1 500 a b"));

    // Thirty stacks of dirt and the sticks leave one slot free, number 31.
    for (int slot = 0; slot < 30; ++slot) give("basic:dirt 99");
    give("basic:stick 95");
    // The pick goes first and takes the free slot. Of the ten sticks four then fit on the 95, up
    // to the stack limit of 99, and six stay on the ground.
    punch(objects().back());
    punch(objects().front());
    EXPECT_THAT(dropped_items(), ElementsAre("basic:stick 6"));
    EXPECT_EQ(count("basic:stick"), 99);
    EXPECT_EQ(inventory().stack("main", 31), ItemStack("basic:pick 1 500 a b"));
}

}  // namespace
}  // namespace orvane::test
