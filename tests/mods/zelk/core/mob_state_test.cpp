/*
 * Covers how a mob chooses, enters and leaves its states, and the hunger that sends it to food.
 * Some tests call the state callback or enter a state directly to get past the chance and the
 * countdown; others let the world run and watch the outcome. Hunger is entered as a state of its
 * own: it looks for a target in range, walks the mob there and ends in "eating", or falls back to
 * "default" if nothing can be reached. The kinds are copies of the walker with single fields
 * changed.
 */
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/core/hunger.h"

namespace orvane::test {
namespace {

using namespace zelk;

using States = ZelkTest;

MobDefinition grazer() {
    MobDefinition kind = walker();
    kind.hunger = Hunger{.target_nodes = {"default:grass_3"}, .range = 10, .chance = 0.2, .typical_walk_time = 30};
    return kind;
}

TEST_F(States, AChanceIsTheOddsOfBeingAcceptedOnceDrawn) {
    MobDefinition kind = walker();
    kind.states[1].chance = [](Mob&, Seconds, Seconds) { return 0.5; };
    // A state of this mode is left to orders and is not drawn, which is why only three names turn
    // up below.
    kind.states.push_back({.name = "ordered", .chance = 0.5, .state_mode = StateMode::user_def});
    start_in_game({kind});
    Mob& deciding = mob(place_mob("test:walker", {5, 0, 5}));

    constexpr int decisions = 8000;
    std::map<std::string, double> share;
    for (int decision = 0; decision < decisions; ++decision) {
        // The huge time step runs the countdown out, so each call makes a decision.
        mob_state::callback(deciding, 0, 1e6);
        share[deciding.current_state().name] += 1.0 / decisions;
        ASSERT_GE(deciding.dynamic_data.state.time_to_next_change, 2);
    }
    EXPECT_EQ(share.size(), 3u);
    // Either state is drawn first half the time and accepted with 0.5, which gives 0.25. It comes
    // second after a refusal in 0.5 * 0.5 * 0.5 = 0.125 of the cases, 0.375 in all, and the
    // remaining quarter goes to "default".
    EXPECT_NEAR(share["eating"], 0.375, 0.02);
    EXPECT_NEAR(share["walking"], 0.375, 0.02);
}

TEST_F(States, TheCountdownStartsAtThirtySecondsAndStopsWhileLocked) {
    MobDefinition kind = walker();
    kind.states[1].chance = 0;
    kind.states[2].chance = 1;
    start_in_game({kind});
    const Object placed = place_mob("test:walker", {5, 0, 5});
    wait(20);
    mob_state::lock(mob(placed), true);
    wait(60);
    mob_state::lock(mob(placed), false);
    // Only unlocked time counts: 20 + 9.5 = 29.5 seconds is just short of 30, and one more second
    // passes it.
    wait(9.5);
    EXPECT_EQ(state_of(placed), "default");
    wait(1);
    EXPECT_EQ(state_of(placed), "walking");
    EXPECT_EQ(mob(placed).dynamic_data.animation, &mob(placed).data.animation.at("walk"));
}

TEST_F(States, ReenteringSkipsTheLeaveHandlerAndAnUnknownGeneratorChangesNothing) {
    std::string calls;
    MobDefinition kind = walker();
    kind.states.push_back({.name = "odd",
                           .movgen = "warp",
                           .HANDLER_enter_state = [&](Mob&) { calls += "enter "; },
                           .HANDLER_leave_state = [&](Mob&, const State& next) { calls += next.name; }});
    start_in_game({kind});
    const Object placed = place_mob("test:walker", {5, 0, 5});
    for (const char* state : {"walking", "odd", "odd"}) enter(placed, state);
    EXPECT_EQ(mob(placed).dynamic_data.current_movement_gen->name, "probab_mov_gen");
    EXPECT_TRUE(logged("ZELK: movement generator \"warp\" not found!"));
    enter(placed, "unheard of");
    // Two entries without a leave between them, then one leave towards "default", which stands in
    // for the unknown state.
    EXPECT_EQ(calls, "enter enter default");
}

TEST_F(States, ARandomSoundKeepsItsInterval) {
    MobDefinition kind = walker();
    kind.sound.random = RandomSound{.sounds = {{"baa"}, {"meh"}}, .min_delta = 30, .chance = 0.5};
    start_in_game({kind});
    place_mob("test:walker", {5, 0, 5});
    wait(30);
    EXPECT_TRUE(sounds().empty());
    wait(300);
    // Sounds can come just after 30, 60 and so on up to 300 seconds, and an eleventh would need
    // more than the 330 that have passed. That leaves nearly 30 seconds for draws that the chance
    // of 0.5 refuses.
    EXPECT_THAT(sounds(), testing::AllOf(testing::SizeIs(10), testing::IsSupersetOf({"baa", "meh"})));
}

TEST_F(States, LeftToItselfAGrazerEats) {
    start_in_game({grazer()});
    for (int x = -30; x < 45; x += 8) fill({x, 1, -30}, {x, 1, 45}, "default:grass_3");
    const auto blades = [&] { return find("default:grass_3", {-32, 1, -32}, {47, 1, 47}).size(); };
    const std::size_t grown = blades();
    place_mob("test:walker", {5, 0, 5});
    wait(1800);
    EXPECT_LT(blades(), grown);
}

TEST_F(States, AHungryMobWalksToItsFoodFromAnywhereInItsNode) {
    start_in_game({grazer()});
    // Raises a patch of ground by one node, so that the second food, at height 2, takes a climb.
    // The third lies in the very node where the mob starts.
    fill({5, 1, 3}, {7, 1, 5}, "default:dirt_with_grass");
    for (const NodePos food : {NodePos{-6, 1, 4}, NodePos{6, 2, 4}, NodePos{0, 1, 0}}) {
        SCOPED_TRACE(str(food));
        setnode(food, "default:grass_3");
        // Nearly in the corner of its node, as nodes reach 0.5 from their middle; a path that took
        // the mob to be in the middle would start wrong here.
        const Object hungry = spawn("test:walker", {0.45, 1.3, -0.45});
        enter(hungry, "RSVD_hunger");
        ASSERT_TRUE(wait_until([&] { return state_of(hungry) == "eating"; }));
        EXPECT_EQ(node(food), "air");
        EXPECT_LT(zelk_calc_distance_2d(*hungry.position(), food.center()), 0.5);
        EXPECT_EQ(hungry.velocity().x, 0) << "the walk must not steer a mob that has begun to eat";
        EXPECT_EQ(hungry.acceleration(), (Vec3{0, -9.81, 0}));
        hungry.remove();
        step();
    }
}

TEST_F(States, FoodOutOfReachIsNotSoughtAndWhatReplacedFoodIsNotEaten) {
    start_in_game({grazer()});
    // A pillar three nodes high puts the grass within range but out of reach.
    fill({5, 1, 0}, {5, 3, 0}, "default:dirt");
    setnode({5, 4, 0}, "default:grass_3");
    const Object hungry = place_mob("test:walker", {0, 0, 0});
    enter(hungry, "RSVD_hunger");
    EXPECT_EQ(state_of(hungry), "default");

    setnode({-3, 1, 0}, "default:grass_3");
    enter(hungry, "RSVD_hunger");
    // Swapped while the mob is on its way: it still arrives and starts eating, but the node is
    // looked at again before it is taken away.
    setnode({-3, 1, 0}, "default:torch");
    ASSERT_TRUE(wait_until([&] { return state_of(hungry) == "eating"; }));
    EXPECT_EQ(node({-3, 1, 0}), "default:torch");
}

class Bait final : public Entity, public Edible {
    // Being eaten removes the object, so whether the bait exists tells if this was called.
    void zelk_hunger_interface(Mob&, std::string_view) override { object.remove(); }
};

TEST_F(States, AnEntityIsEatenUnlessTheKindKeepsItsFood) {
    MobDefinition eater = walker();
    eater.hunger = Hunger{.target_entities = {"test:bait"}, .range = 10};
    MobDefinition nibbler = eater;
    nibbler.name = "nibbler";
    nibbler.hunger->keep_food = true;
    const auto load = [](Host& host) {
        host.registry().register_entity({.name = "test:bait", .create = [] { return std::make_unique<Bait>(); }});
    };
    start_in_game({eater, nibbler}, {.load = load});
    const Object bait = spawn("test:bait", {4, 1, 0});
    // The nibbler has to come first, because it leaves the bait that the walker then eats.
    for (const std::string kind : {"test:nibbler", "test:walker"}) {
        const Object hungry = place_mob(kind, {0, 0, 0});
        enter(hungry, "RSVD_hunger");
        ASSERT_TRUE(wait_until([&] { return state_of(hungry) == "eating"; }));
        EXPECT_EQ(bait.exists(), kind == "test:nibbler");
    }
}

}  // namespace
}  // namespace orvane::test
