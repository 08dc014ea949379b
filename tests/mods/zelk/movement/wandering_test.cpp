/*
 * Lets mobs roam for a long time and checks what they may and may not do: stay unhurt and within
 * their speed, keep to their ground or band of height, and still cover some distance. watch()
 * samples the mobs after every step interval, gathers one Track for each and checks health and
 * speed, while the tests judge distance and height. Other tests put a single mob in water, rock, a
 * hole or on wrong ground and wait until it is out, put back or lost. The last one calls the
 * prediction functions directly.
 */
#include <array>

#include "tests/mods/zelk/test_kinds.h"
#include "zelk/movement/movement_generic.h"

namespace orvane::test {
namespace {

using namespace zelk;
using namespace zelk::movement_generic;

constexpr Seconds half_an_hour = 30 * 60;

MobDefinition runner() {
    MobDefinition kind = walker();
    kind.name = "runner";
    // Replaces the walker's movement as a whole, so the fields not named here have their defaults
    // and not the walker's values.
    kind.movement = {.min_accel = 0.2, .max_accel = 0.4, .max_speed = 2, .pattern = "stop_and_go"};
    return kind;
}

MobDefinition hopper() {
    MobDefinition kind = walker();
    kind.name = "hopper";
    kind.movement = {.min_accel = 0.4, .max_accel = 0.6, .max_speed = 1, .pattern = "run_and_jump_low"};
    // The box is 0.4 wide, and the last test relies on the half width of 0.2.
    kind.states[0].graphics_3d = model({-0.2, -0.0625, -0.2, 0.2, 0.125, 0.2});
    return kind;
}

// Members are initialised in the order they are declared, so the mob has to come before the
// position read from it, and that before the heights. The mob must be in the world at this moment.
struct Track {
    Object mob;
    Vec3 last = *mob.position();
    double travelled = 0;
    double top_speed = 0;
    double lowest = last.y, highest = last.y;
};

class Wandering : public ZelkTest {
protected:
    // Every one of the mobs must stay in the world, unhurt, and within a little of its greatest speed.
    std::vector<Track> watch(const std::vector<Object>& watched, Seconds duration) {
        std::vector<Track> tracks;
        for (const Object object : watched) tracks.push_back({object});
        for (Seconds time = 0; time < duration; time += Mob::step_interval) {
            wait(Mob::step_interval);
            for (Track& track : tracks) {
                const Vec3 pos = mob(track.mob).position();
                // Stores the new position and takes the old one in exchange. Only the way along
                // the ground counts, so a fall doesn't raise the speed.
                const double way = zelk_calc_distance_2d(std::exchange(track.last, pos), pos);
                track.travelled += way;
                track.top_speed = std::max(track.top_speed, way / Mob::step_interval);
                track.lowest = std::min(track.lowest, pos.y);
                track.highest = std::max(track.highest, pos.y);
            }
        }
        for (const Track& track : tracks) {
            const MobDefinition& kind = mob(track.mob).data;
            EXPECT_EQ(track.mob.hp(), kind.generic.base_health) << kind.name;
            // A follower is sped up, and slowed down only in its next step.
            const bool follows = mob(track.mob).dynamic_data.current_movement_gen->name == "follow_mov_gen";
            const double speedup = follows ? kind.movement.follow_speedup.factors.x * Mob::step_interval : 1;
            // The runner, with a top speed of 2 and an acceleration of 0.4, must stay below 2.4,
            // and the hopper below 1 + 0.6.
            EXPECT_LT(track.top_speed, kind.movement.max_speed + kind.movement.max_accel * speedup) << kind.name;
        }
        return tracks;
    }

    Object wanderer(NodePos ground) {
        const Object placed = place_mob("test:walker", ground);
        // Begins in the state that moves, so a test needn't wait for the mob to choose it.
        enter(placed, "walking");
        return placed;
    }
};

TEST_F(Wandering, ForHalfAnHourWalkersKeepToTheirIslandAndTheirPlateau) {
    start_in_game({walker(), runner(), hopper()});
    // The grass is an island with 4 nodes of water on each side, and the dirt a plateau 4 nodes
    // high. Leaving either would show as a change of height or as lost health.
    fill({-26, 0, -12}, {-2, 0, 12}, "default:water_source");
    fill({-22, 0, -8}, {-6, 0, 8}, "default:dirt_with_grass");
    fill({12, 1, -8}, {28, 4, 8}, "default:dirt");
    std::vector<Object> herd;
    int z = -2;
    for (const char* kind : {"test:walker", "test:runner", "test:hopper"}) {
        herd.push_back(place_mob(kind, {-14, 0, z}));
        herd.push_back(place_mob(kind, {20, 4, z}));
        z += 2;
    }
    // The tracks begin after this second, so whatever height a mob loses in settling down isn't
    // counted.
    wait(1);
    for (const Track& track : watch(herd, half_an_hour)) {
        EXPECT_GT(track.travelled, 300) << track.mob.entity_name();
        // Only the hopper may and must leave the ground by more than 0.1. The limit of 0.5 for all
        // is less than one node, so nobody has stepped down from the plateau.
        EXPECT_EQ(track.highest - track.lowest > 0.1, track.mob.entity_name() == "test:hopper");
        EXPECT_LT(track.highest - track.lowest, 0.5) << track.mob.entity_name();
    }
}

TEST_F(Wandering, ForHalfAnHourSwimmersAndFlyersRoamTheirBands) {
    start_in_game({swimmer(), flyer()});
    fill({-12, -16, -12}, {12, 0, 12}, "default:water_source");
    const std::vector<Object> roamers{spawn("test:swimmer", {0, -4, 0}), place_mob("test:flyer", {20, 0, 20})};
    // Gives both a minute to reach their band, because the lowest and highest points count from
    // the start of the watch.
    wait(60);
    const std::vector<Track> tracks = watch(roamers, half_an_hour);
    const Track &fish = tracks[0], &bird = tracks[1];
    EXPECT_GT(fish.travelled, 500);
    // The water goes down to -16, so it is the fish's own band and not the ground that holds it
    // above -10.5.
    EXPECT_GT(fish.lowest, -10.5);
    EXPECT_LT(fish.highest, 1);
    EXPECT_GT(fish.highest - fish.lowest, 3);
    EXPECT_GT(bird.travelled, 3000);
    EXPECT_GT(bird.lowest, 5);
    EXPECT_LT(bird.highest, 25);
    EXPECT_GT(bird.highest - bird.lowest, 3);
}

// A follower that keeps to the walker wherever it goes, and is never moved there.
MobDefinition escort() {
    MobDefinition kind = follower();
    kind.name = "escort";
    kind.movement.guardspawnpoint = false;
    kind.movement.teleportdelay.reset();
    kind.movement.max_distance = 2;
    return kind;
}

TEST_F(Wandering, ForHalfAnHourAllKindsLiveInTheHills) {
    start_in_game({walker(), runner(), hopper(), flyer(), follower(), escort()}, {.hills = true});
    std::vector<NodePos> lawn = find("default:dirt_with_grass", {-16, -32, -16}, {32, 40, 32});
    // Keeps only the grass with a full cube of 3 by 3 by 3 air nodes over it, which is 27, so that
    // each mob has room to start.
    std::erase_if(lawn, [&](NodePos pos) {
        return find("air", pos + NodePos{-1, 1, -1}, pos + NodePos{1, 3, 1}).size() < 27;
    });
    ASSERT_GT(lawn.size(), 5u);
    std::vector<Object> herd;
    for (const char* kind : {"test:walker", "test:runner", "test:hopper", "test:flyer", "test:follower"}) {
        // Spreads the five kinds over the list: with 50 places they get numbers 0, 10, 20, 30 and
        // 40. The check for more than 5 places keeps these numbers apart.
        herd.push_back(place_mob(kind, lawn[herd.size() * lawn.size() / 5]));
    }
    herd.push_back(place_mob("test:escort", lawn[0]));
    // The escort follows the walker, the first of the herd, which was placed on the same spot.
    EXPECT_TRUE(mob(herd.back()).dynamic_data.current_movement_gen->set_target(mob(herd.back()), herd[0]));
    for (const Track& track : watch(herd, half_an_hour)) {
        if (track.mob.entity_name() == "test:follower") {
            // The follower has no target and already stands at its post, so it must not move at
            // all.
            EXPECT_EQ(track.travelled, 0);
        } else {
            EXPECT_GT(track.travelled, 200) << track.mob.entity_name();
        }
    }
}

TEST_F(Wandering, AFishThatFallsBackIntoTheWaterLevelsOff) {
    start_in_game({swimmer()});
    fill({-8, -16, -8}, {8, 0, 8}, "default:water_source");
    const Object fish = spawn("test:swimmer", {0, 0, 0});
    enter(fish, "swiming");
    fish.set_position({0, 1, 0});
    // The fish falls from y 1 into deep water and has to catch itself within 3 nodes, well above
    // the bottom at -16.
    EXPECT_GT(watch({fish}, 5)[0].lowest, -3);
}

TEST_F(Wandering, AWalkerJumpsOutOfAHole) {
    start_in_game({hopper()});
    setnode({5, 0, 5}, "air");
    const Object trapped = place_mob("test:hopper", {5, -1, 5});
    enter(trapped, "walking");
    EXPECT_TRUE(wait_until([&] { return zelk_calc_distance_2d(*trapped.position(), {5, 0, 5}) > 2; }));
}

TEST_F(Wandering, AWalkerBetweenAStepAndTheWaterFindsItsWayOut) {
    // A bank seen in the hills, in rows of z from -3: the ground from x -1 with water east of it, and a step up from x
    // -3.
    constexpr std::array ground{"....~", "...~~", "..~~~", "..~~~", ".~~~~", ".~~~~", "~~~~~"};
    constexpr std::array step{"###", "###", "##.", "##.", "#..", "...", "..."};
    start_in_game({walker()});
    fill({4, 0, -12}, {12, 0, 12}, "default:water_source");
    fill({-1, 0, 4}, {3, 0, 12}, "default:water_source");
    fill({-12, 1, -12}, {-4, 1, 0}, "default:dirt");
    // Column 0 is x -1 in the first map and x -3 in the second, and row 0 is z -3. The last sign
    // of the first row thus puts water at x 3, z -3. The larger fills above continue the bank
    // outward.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (ground[row][column] == '~') setnode({column - 1, 0, row - 3}, "default:water_source");
        }
        for (int column = 0; column < 3; ++column) {
            if (step[row][column] == '#') setnode({column - 3, 1, row - 3}, "default:dirt");
        }
    }
    const Object sheep = wanderer({0, 0, 0});
    sheep.set_position({0.2, 1.3, -0.45});
    double lowest = 1.3;
    EXPECT_TRUE(wait_until(
        [&] {
            lowest = std::min(lowest, sheep.position()->y);
            return zelk_calc_distance_2d(*sheep.position(), {0.2, 0, -0.45}) > 3;
        },
        300));
    // The lowest height over the whole way must stay near the starting 1.3, so the sheep may not
    // pass through the water to get out.
    EXPECT_GT(lowest, 1.2);
}

TEST_F(Wandering, AMobInWaterOrRockReturnsToItsLastGoodPlaceOrIsLost) {
    start_in_game({walker()});
    fill({10, -3, 10}, {16, 0, 16}, "default:water_source");
    const Object sheep = wanderer({0, 0, 0});
    for (const Vec3 trap : {Vec3{13, 0, 13}, Vec3{0, -9, 0}}) {
        // Half a second on good ground comes before each trap, so that there is a place to return
        // to. It is also short enough for the sheep to remain within 0.5 of it.
        wait(0.5);
        sheep.set_position(trap);
        wait(0.5);
        EXPECT_LT(zelk_calc_distance(mob(sheep).position(), {0, 1.3, 0}), 0.5);
    }
    // Two nodes deeper than the first trap the sheep isn't put back but removed, and its handle
    // turns false.
    sheep.set_position({13, -2, 13});
    wait(0.5);
    EXPECT_FALSE(sheep);
    EXPECT_TRUE(logged("due to: mgen probab watercheck"));
}

TEST_F(Wandering, AWrongSurfaceWearsAMobDown) {
    MobDefinition tender = walker();
    tender.generic.base_health = 25;
    tender.generic.wrong_surface_damage_time = 2;
    start_in_game({tender});
    // Covers 80 by 80 nodes so that the sheep can't walk off the wrong surface during the test.
    fill({-32, 0, -32}, {47, 0, 47}, "default:tree");
    const Object sheep = wanderer({5, 0, 5});
    wait(2);
    EXPECT_EQ(sheep.hp(), 25);
    wait(1);
    EXPECT_EQ(sheep.hp(), 24);
    // At one point about every 2 seconds, 25 points last some 50 seconds, so the mob is gone
    // before the 63 seconds are over.
    wait(60);
    EXPECT_TRUE(logged("due to: mgen probab surfacecheck"));
}

TEST_F(Wandering, APredictionEndsWithinOneNodeAndTwoSeconds) {
    start_in_game({hopper()});
    // Height is left out: neither the 5 upward nor the -9 of acceleration changes the result.
    EXPECT_EQ(predict_next_block({}, {1, 5, 0}, {0, -9, 0}), (Vec3{1, 0, 0}));
    // At speed 3 the prediction stops at 0.9, after 0.3 seconds, short of a full node. From rest,
    // an acceleration of 0.25 gives 0.25 * 2 * 2 / 2 = 0.5 in the two seconds allowed. At speed 20
    // even the first step would pass one node, so the position stays as it is.
    EXPECT_NEAR(predict_next_block({}, {3, 0, 0}, {}).x, 0.9, 1e-9);
    EXPECT_EQ(predict_next_block({}, {}, {0, 0, 0.25}), (Vec3{0, 0, 0.5}));
    EXPECT_EQ(predict_next_block({}, {20, 0, 0}, {}), Vec3{});
    const Mob& rat = mob(place_mob("test:hopper", {5, 0, 5}));
    // At 0.4 the front of the box, 0.2 ahead of its centre, is at 0.6 and so past the node's
    // border at 0.5.
    EXPECT_NEAR(predict_enter_next_block(rat, {}, {1, 0, 0}, {}).x, 0.4, 1e-9);
}

}  // namespace
}  // namespace orvane::test
