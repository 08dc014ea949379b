/*
 * Starts small worlds with chosen mob definitions, settings and host mods, then checks what
 * registration made of them: log lines, refused kinds, entity definitions and the hook lists of
 * placed mobs. A definition reaches the framework either through start_with or through a load
 * callback that runs during the start. Tests change settings first and restart afterwards, so that
 * the new values are in force at the next start. Mobs are looked up again after a restart, and
 * wait, which counts in seconds, drives whatever happens over time.
 */
#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {
namespace {

using namespace zelk;
using testing::ElementsAre;

using Registration = ZelkTest;

TEST_F(Registration, StartUpAnnouncesEachStepInOrderAndNotesTheOptionalMods) {
    start_with({}, {.log_level = LogLevel::info});
    std::vector<std::string> steps = log_lines(LogLevel::info);
    // Drops info lines from elsewhere, because the match below is exact in both order and number.
    std::erase_if(steps, [](const std::string& line) { return !line.starts_with("ZELK: "); });
    EXPECT_THAT(
        steps,
        ElementsAre("ZELK: Initializing mob framework", "ZELK: Reading mob blacklist", "ZELK: Initialize timesource...",
                    "ZELK: Initialize statistics...", "ZELK: Initialize asynchronous job handling...",
                    "ZELK: Initialize factions support...", "ZELK: Initialize external mod dependencys...",
                    "ZELK: Initializing probabilistic movement generator", "ZELK: Initializing weaponry..",
                    "ZELK: Initializing debug hooks..", "ZELK: Initializing mob preservation..",
                    "ZELK: Initialize path handling subsystem..", "ZELK: Initialize lifebar subsystem..",
                    "ZELK: Initialize zelk supplied modules..", "ZELK: Register rightclick button handler..",
                    "ZELK: Initializing step time quota .. "));
    EXPECT_THAT(output.prints, testing::IsSupersetOf({"MOD: zelk loading ...", "MOD: zelk version 2.3.6 loaded"}));
    EXPECT_FALSE(zelk_rtd().fire_enabled || zelk_rtd().inventory_plus_enabled);

    // The mod object has no behaviour of its own; being present under the right name is enough to
    // turn the flag on.
    const auto present = [](const char* name) {
        return ModInfo{.name = name, .load = [](Host&) { return std::make_unique<Mod>(); }};
    };
    restart(with_kinds({}, {.own_mods = {present("fire"), present("inventory_plus")}}));
    EXPECT_TRUE(zelk_rtd().fire_enabled && zelk_rtd().inventory_plus_enabled);
}

TEST_F(Registration, NamelessAndRepeatedKindsAreRefused) {
    std::vector<bool> added;
    const auto load = [&](Host& host) {
        MobDefinition patternless = flyer();
        // The name stays test:flyer, so the bird placed further down is of this kind.
        patternless.movement.pattern = "";
        // The first walker is new and accepted, the second repeats its name, the stray has a name
        // but no modname, and the last lacks only its movement pattern. That gives true, false,
        // false, true.
        for (const MobDefinition& kind : {walker(), walker(), MobDefinition{.name = "stray"}, patternless}) {
            added.push_back(zelk_add_mob(host.mod<Runtime>(), kind));
        }
    };
    start_with({}, {.load = load});
    EXPECT_THAT(added, ElementsAre(true, false, false, true));
    EXPECT_THAT(log_lines(LogLevel::error),
                ElementsAre("ZELK: test:walker already known not registering mob with same name!",
                            "ZELK: name and modname are mandatory for ALL mobs!"));
    // The absent pattern is reported, but not as an error: the exact list above holds just the two
    // refusals.
    EXPECT_TRUE(logged("ZELK: no movement pattern specified!"));

    const Object bird = place_mob("test:flyer", {5, 0, 5});
    // A kind accepted without a pattern must still move; the bird has thirty seconds to climb past
    // height 3.
    wait(30);
    EXPECT_GT(bird.position()->y, 3);
}

TEST_F(Registration, AFaultyDefinitionStopsTheStart) {
    // Each copy of a valid walker gets a single fault, so a throw can be traced to it: an unknown
    // environment, a renamed first state, hunger with a range but no targets, hunger with targets
    // but no range, and an unknown movement generator. Unlike a repeated name, which merely
    // returns false, these throw while the world is being built.
    std::vector<MobDefinition> faulty(5, walker());
    faulty[0].generic.envid = "moon";
    faulty[1].states[0].name = "standing";
    faulty[2].hunger = Hunger{.range = 5};
    faulty[3].hunger = Hunger{.target_nodes = {"default:grass_1"}};
    faulty[4].states[0].movgen = "teleport";
    for (const MobDefinition& kind : faulty) EXPECT_ANY_THROW(World{with_kinds({kind})});
}

TEST_F(Registration, OnlyKindsWithASpriteChangeIn2dMode) {
    start_with({walker(), flyer()});
    // The switch acts on the entity definition, which is built at start, so the restart brings it
    // into force.
    set_switch("zelk_disable_3d_mode", true);
    restart();
    const EntityDef& sprite = *host().registry().entity_def("test:walker");
    // The texture chains two colours to be made transparent, in this order. The box below is 1
    // wide and 1.5 high, centred on the object.
    EXPECT_THAT(sprite.look.textures, ElementsAre("testwalker.png^[makealpha:128,0,0^[makealpha:128,128,0"));
    EXPECT_EQ(sprite.collisionbox, (Box{-0.5, -0.75, -0.5, 0.5, 0.75, 0.5}));
    EXPECT_EQ(host().registry().entity_def("test:flyer")->look.mesh, "test.b3d");
}

TEST_F(Registration, MobsOfABlacklistedKindAreFrozenOrDeleted) {
    // The blacklist is read while starting, hence the restart after each change.
    const auto restart_with_blacklist = [&](const std::vector<std::string>& names) {
        zelk_rtd().settings.set_serialized("zelk_blacklist", names);
        restart();
    };
    start_in_game({walker()});
    // The mob is set walking so that, if it were not frozen, its position would change during the
    // five seconds measured below.
    enter(place_mob("test:walker", {5, 0, 5}), "walking");
    wait(10);

    restart_with_blacklist({"test:walker"});
    EXPECT_TRUE(logged("ZELK: test:walker was blacklisted"));
    // Blacklisting does not take the kind's name out of the known mobs.
    EXPECT_TRUE(zelk_is_known_mob(zelk_rtd(), "test:walker"));
    const Object frozen = objects("test:walker").at(0);
    const auto pos = frozen.position();
    wait(5);
    EXPECT_EQ(frozen.position(), pos);

    // With the list empty the same mob becomes active again, still owned by alice, so freezing has
    // to leave its saved data intact.
    restart_with_blacklist({});
    EXPECT_EQ(mob(mobs("test:walker").at(0)).dynamic_data.spawning.spawner, "alice");

    set_switch("zelk_delete_disabled_mobs", true);
    restart_with_blacklist({"test:walker"});
    // Spawners of the kind are placed too, so the empty result after one step covers both the
    // stored walker and any that they might have made.
    for (const char* suffix : {"", "_at_night", "_shadows"}) spawn(str("test:walker_spawner", suffix), {9, 1, 9});
    step();
    EXPECT_TRUE(objects("test:walker").empty());
}

TEST_F(Registration, HooksRunInOrderFourTimesASecondUntilOneSaysStop) {
    std::string calls;
    // Builds a hook that leaves a trace: a plus and its name when initialised, the name alone on
    // each run. go_on is what the handler returns, and false ends the round for the hooks after
    // it.
    const auto hook = [&](char name, bool enabled, bool go_on) {
        return StepHook{.handler =
                            [&calls, name, go_on](Mob&, Seconds, Seconds dtime) {
                                calls += name;
                                EXPECT_NEAR(dtime, 0.25, 1e-6);
                                return go_on;
                            },
                        .init = [&calls, name](Mob&, Seconds) { calls += str("+", name); },
                        .configcheck = [enabled](const Mob&) { return enabled; }};
    };
    MobDefinition kind = walker();
    // Marks the start of each round with a space, since it runs before the hooks registered below.
    kind.generic.custom_on_step_handler = [&](Mob&, Seconds, Seconds) { calls += ' '; };
    start_with({kind});
    // A hook without a handler is refused.
    EXPECT_FALSE(register_on_step_callback(zelk_rtd(), {.name = "hollow"}));
    for (const StepHook& added :
         {hook('a', true, true), hook('b', false, true), hook('c', true, false), hook('d', true, true)}) {
        register_on_step_callback(zelk_rtd(), added);
    }
    place_mob("test:walker", {5, 0, 5});
    wait(1);
    // b fails its configcheck, so it is neither initialised nor run. d is initialised but never
    // runs, because c returns false before it. One second holds four steps of 0.25 seconds, each
    // adding a space, a and c.
    EXPECT_EQ(calls, "+a+c+d ac ac ac ac");
}

TEST_F(Registration, EachSectionOfADefinitionEnablesItsOwnHooks) {
    // The defaults are the hooks of a plain walker, so a case gives only the lists that its
    // section changes. Order counts in all three lists.
    struct Case {
        std::string name;
        std::function<void(MobDefinition&)> section;
        std::vector<std::string> step;
        std::vector<std::string> punch = {"punching"};
        std::vector<std::string> rightclick = {"debugcallback"};
    };
    // Sections insert their hooks at fixed places among these instead of appending them; sound,
    // for one, comes before update_graphics.
    const std::vector<std::string> always = {"state_change", "check_pop_dense", "update_graphics", "custom_hooks"};
    // A fighter gets the attention hook without having an attention section, a hit sound adds no
    // step hook while a random one does, and catching and harvest both lead to the same harvesting
    // hook.
    const std::vector<Case> cases = {
        {"plain", [](MobDefinition&) {}, always},
        {"fighter",
         [](MobDefinition& kind) { kind.combat = Combat{.angryness = 0.5, .melee = {.maxdamage = 1, .range = 1}}; },
         {"state_change", "combat", "attention", "check_pop_dense", "update_graphics", "custom_hooks"}},
        {"quiet", [](MobDefinition& kind) { kind.sound.hit = SoundSpec{.name = "hit"}; }, always},
        {"loud",
         [](MobDefinition& kind) {
             kind.sound.random = RandomSound{.sounds = {{.name = "baa"}}, .min_delta = 10, .chance = 0.5};
         },
         {"state_change", "check_pop_dense", "sound", "update_graphics", "custom_hooks"}},
        {"uncatchable", [](MobDefinition& kind) { kind.catching = Catching{.tool = ""}; }, always},
        {"catchable",
         [](MobDefinition& kind) { kind.catching = Catching{.tool = "animalmaterials:lasso"}; },
         always,
         {"harvesting", "punching"}},
        {"shorn",
         [](MobDefinition& kind) { kind.harvest = Harvest{.tool = "default:axe_wood", .result = "default:dirt"}; },
         always,
         {"harvesting", "punching"}},
        {"mount", [](MobDefinition& kind) { kind.ride = Ride{}; }, always, {"riding", "punching"}},
        {"watcher",
         [](MobDefinition& kind) { kind.attention = Attention{.attention_distance_value = 1}; },
         {"state_change", "attention", "check_pop_dense", "update_graphics", "custom_hooks"}},
        {"trader",
         [](MobDefinition& kind) {
             // The trader's hook goes before the debug one, whereas the guard's path hook below
             // goes after it.
             kind.trader_inventory = TraderInventory{.goods = {{"default:dirt", "default:stone"}}};
         },
         always,
         {"punching"},
         {"tradercallback", "debugcallback"}},
        {"guard",
         [](MobDefinition& kind) { kind.patrol = Patrol{.state = "walking"}; },
         always,
         {"punching"},
         {"debugcallback", "pathcallback"}},
    };
    std::vector<MobDefinition> kinds;
    for (const Case& each : cases) {
        MobDefinition kind = walker();
        // A name for each case keeps the kinds from being refused as repeats.
        kind.name = each.name;
        each.section(kind);
        kinds.push_back(std::move(kind));
    }
    start_in_game(kinds);

    const auto names = [](const auto& hooks) {
        std::vector<std::string> found;
        for (const auto* hook : hooks) found.push_back(hook->name);
        return found;
    };
    double x = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // x grows by 2 before it is used, so the eleven mobs stand in a row from 2 to 22.
        const Mob& placed = mob(spawn(str("test:", each.name), {x += 2, 1, 5}));
        EXPECT_EQ(names(placed.on_step_hooks), each.step);
        EXPECT_EQ(names(placed.on_punch_hooks), each.punch);
        EXPECT_EQ(names(placed.on_rightclick_hooks), each.rightclick);
    }
}

TEST_F(Registration, OldWoolTurnsIntoTheGamesWool) {
    // Both nodes are registered during the load, so the old and the new name exist before the
    // world holds the old one.
    start_with({}, {.load = [](Host& host) {
                   for (const char* name : {"animalmaterials:wool_grey", "wool:grey"}) {
                       host.registry().register_node({{.name = name}});
                   }
               }});
    setnode({2, 1, 2}, "animalmaterials:wool_grey");
    // The test calls nothing to convert the node; it has to change by itself within two seconds.
    wait(2);
    EXPECT_EQ(node({2, 1, 2}), "wool:grey");
}

}  // namespace
}  // namespace orvane::test
