/*
 * Checks riding: a punch with a saddle in hand mounts a player on a kind that has ride settings,
 * the keys then steer the mob in place of its own movement, and the ride ends by the rider's punch
 * or when one of the two dies, leaves or is moved. The fixture places a horse in a world that also
 * knows a rideable flyer and a cow that can't be ridden. Callbacks on the horse count hits and
 * steps of its own behaviour. Tests mount first, hold keys, run steps and then compare velocity,
 * parent and texture.
 */
#include "tests/mods/zelk/interactions/livestock.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::test {
namespace {

using zelk::pi;

constexpr const char* saddle = "animalmaterials:saddle";

class Riding : public ZelkTest {
protected:
    Riding() {
        zelk::MobDefinition kind = livestock("horse");
        kind.ride = {.attacheoffset = {0, 10, 0},
                     .texturemod = "^saddle.png",
                     .walk_anim = "walk",
                     .stand_anim = "stand",
                     .state_stand = "eating"};
        // The result is true on each call, since the count is at least 1 after the increment.
        kind.generic.on_hit_callback = [this](zelk::Mob&, Object) { return ++hits > 0; };
        kind.generic.custom_on_step_handler = [this](zelk::Mob&, Seconds, Seconds) { ++thoughts; };
        zelk::MobDefinition bird = flyer();
        bird.generic.base_health = 100;
        // Default ride settings are enough to make a kind rideable; the cow has none and refuses
        // the saddle.
        bird.ride = zelk::Ride{};
        start_with({kind, bird, livestock("cow")}, {.mods = {"sethome"}});
        horse = place_mob("test:horse", {2, 0, 0});
        wait(1);
    }

    // The saddle has to be in hand before the punch, because the punch is what mounts. A
    // successful mount uses it up.
    void mount(Object steed) {
        wield(saddle);
        punch(steed);
    }

    // Clears the count first, so that only the coming second matters. The step handler isn't
    // called while the mob is ridden, which makes this the test for a free mob.
    bool thinks() {
        thoughts = 0;
        wait(1);
        return thoughts > 0;
    }

    Object horse;
    int hits = 0, thoughts = 0;
};

TEST_F(Riding, ASaddleMountsAndOnlyTheRidersPunchDismounts) {
    const Object cow = place_mob("test:cow", {-2, 0, 0});
    mount(cow);
    EXPECT_FALSE(player().parent());

    mount(horse);
    EXPECT_EQ(player().parent(), horse);
    EXPECT_EQ(count(saddle), 0);
    EXPECT_EQ(texture_mod(horse), "^saddle.png");
    EXPECT_FALSE(thinks());

    join("bob");
    mount(horse);
    horse.punch({.hitter = cow});
    horse.punch({});
    // The three are Bob's punch, the cow's and the one without a hitter. Alice's mounting punch
    // isn't among them, and her dismounting punch below leaves the count at 3 as well.
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(count(saddle), 1);

    as("alice");
    punch(horse);
    EXPECT_FALSE(player().parent());
    EXPECT_EQ(count(saddle), 1);
    EXPECT_EQ(texture_mod(horse), "");
    EXPECT_TRUE(thinks());
    EXPECT_EQ(hits, 3);
}

TEST_F(Riding, TheKeysSteerInTheVeryNextStep) {
    // The turn is added to the facing of 1 radian. For up and left that is 1 + pi / 4, about
    // 1.785, which gives x -0.64 and z 2.93 at speed 3. Left and right together cancel out but
    // still run straight ahead, and sneak alone stands still.
    const struct {
        Controls keys;
        double turn, speed;
    } cases[] = {
        {{.up = true}, 0, 3},
        {{.down = true}, pi, 3},
        {{.left = true}, pi / 2, 3},
        {{.right = true}, -pi / 2, 3},
        {{.up = true, .left = true}, pi / 4, 3},
        {{.up = true, .right = true}, -pi / 4, 3},
        {{.down = true, .left = true}, 3 * pi / 4, 3},
        {{.down = true, .right = true}, 5 * pi / 4, 3},
        {{.left = true, .right = true}, 0, 3},
        {{.up = true, .sneak = true}, 0, 0.5},
        {{.sneak = true}, 0, 0},
    };
    mount(horse);
    face(1);
    for (const auto& [keys, turn, speed] : cases) {
        hold(keys);
        step();
        EXPECT_NEAR(horse.velocity().x, speed * std::cos(1 + turn), 1e-9) << turn;
        EXPECT_NEAR(horse.velocity().z, speed * std::sin(1 + turn), 1e-9) << turn;
    }
}

TEST_F(Riding, TheMountCarriesItsRiderAndJumpsOnlyFromTheGround) {
    mount(horse);
    face(0);
    hold({.up = true});
    wait(2);
    // Two seconds at speed 3 take the horse from x 2 to x 8.
    EXPECT_NEAR(horse.position()->x, 8, 0.2);
    EXPECT_EQ(player().position(), horse.position()->above());

    hold({.jump = true});
    step();
    // The leap keeps the 3 along x from the ride. In the next step jump is still held, but the
    // horse is off the ground, so there is no second leap, and without a direction key x drops to
    // 0.
    EXPECT_EQ(horse.velocity(), (Vec3{3, 30, 0}));
    step();
    EXPECT_EQ(horse.velocity(), (Vec3{0, -9.81, 0}));
}

TEST_F(Riding, StandingEntersTheStandStateUnlessAnotherIsLocked) {
    mount(horse);
    step();
    EXPECT_EQ(state_of(horse), "eating");
    enter(horse, "default");
    step();
    EXPECT_EQ(state_of(horse), "default");
}

TEST_F(Riding, ARiderWhoIsTakenOffLeavesTheMobFree) {
    join("bob");  // keeps the map loaded
    as("alice");
    grant("home");
    command("/sethome");
    // The endings share one horse, so each must leave it fit to be mounted again. The other mount
    // comes last because the player is still riding that one after the loop.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"death", [&] { player().set_hp(0); }},
        {"teleport",
         [&] {
             go_to({0, 1, 9});
         }},
        {"home", [&] { command("/home"); }},
        {"leaving", [&] { leave(), join(); }},
        {"another mount",
         [&] {
             mount(place_mob("test:horse", {-9, 0, 0}));
         }},
    };
    for (const auto& [name, end_ride] : endings) {
        SCOPED_TRACE(name);
        mount(horse);
        ASSERT_EQ(player().parent(), horse);
        hold({.up = true});
        step();
        end_ride();
        EXPECT_TRUE(thinks());
        // Compared with this horse and not with no parent at all, since the last ending leaves the
        // player on another one.
        EXPECT_NE(player().parent(), horse);
        EXPECT_EQ(texture_mod(horse), "");
        EXPECT_EQ(horse.velocity().with_y(0), Vec3{});
    }
    EXPECT_TRUE(player().parent());
}

TEST_F(Riding, AFlyerThatIsLeftNeitherBoltsNorFalls) {
    const Object bird = spawn("test:flyer", {0, 20, 0});
    go_to({0, 20, 1});
    mount(bird);
    hold({.up = true});
    step();
    // Makes sure that there is a fall to stop before the punch, or the zeros below would prove
    // nothing.
    ASSERT_EQ(bird.velocity().y, -9.81);
    punch(bird);
    EXPECT_EQ(bird.velocity(), Vec3{});
    EXPECT_EQ(bird.acceleration(), Vec3{});
}

TEST_F(Riding, AMobThatGoesOrIsReloadedLetsItsRiderGo) {
    mount(horse);
    restart();
    // The restart replaces the mob's object, so the handle has to be fetched again before it is
    // used.
    horse = mobs("test:horse").at(0);
    EXPECT_FALSE(player().parent());
    EXPECT_TRUE(thinks());

    mount(horse);
    zelk::spawning::remove(mob(horse), "killed");
    step();
    EXPECT_FALSE(player().parent());
}

}  // namespace
}  // namespace orvane::test
