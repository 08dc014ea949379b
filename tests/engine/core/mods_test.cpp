/*
 * Checks the order in which mods load, what they see of each other meanwhile, how they end, and
 * what happens when one throws. The order tests use a ModSet alone, without a world. The others
 * start a world with small mods whose destructors print, so that the recorded prints show the
 * order of destruction.
 */
#include "engine/core/mod_set.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using Names = std::vector<std::string>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Returns the load order for a fixed list, where with and without switch mods on and off against
// their defaults. The optional "unheard_of" is not in the list and must not matter.
Names order(const Names& with, const Names& without) {
    const std::vector<ModInfo> available{
        {.name = "wolf", .depends = {"mobs"}},
        {.name = "wool"},
        {.name = "mobs", .optional_depends = {"clans", "unheard_of"}},
        {.name = "clans", .on_by_default = false},
        {.name = "fire"},
        {.name = "hen", .depends = {"egg"}, .on_by_default = false},
        {.name = "egg", .depends = {"hen"}, .on_by_default = false},
    };
    return engine::ModSet(available, with, without).names();
}

TEST(ModOrder, KeepsTheListsOrderWhereDependenciesAllow) {
    // The results fit taking, each time, the first mod in the list whose dependencies are loaded:
    // wolf waits for mobs, so wool goes first, then mobs, and then wolf before fire. Once clans is
    // on, the optional dependency counts and mobs waits for it.
    EXPECT_THAT(order({}, {}), ElementsAre("wool", "mobs", "wolf", "fire"));
    EXPECT_THAT(order({"clans"}, {"wool"}), ElementsAre("clans", "mobs", "wolf", "fire"));
}

TEST(ModOrder, RefusesWhatCannotLoadAndNamesTheMods) {
    // In turn: a needed mod switched off, a dependency that is off by default, two that need each
    // other, an unknown name in either list, and a mod both wanted and unwanted.
    const struct {
        Names with, without, named;
    } cases[] = {
        {{}, {"mobs"}, {"wolf", "mobs"}}, {{"hen"}, {}, {"hen", "egg"}}, {{"hen", "egg"}, {}, {"cycle", "hen", "egg"}},
        {{"yeti"}, {}, {"yeti"}},         {{}, {"yeti"}, {"yeti"}},      {{"fire"}, {"fire"}, {"fire"}},
    };
    for (const auto& bad : cases) {
        for (const std::string& name : bad.named) {
            EXPECT_THAT([&] { order(bad.with, bad.without); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
        }
    }
}

// Notes its own end, and uses a service to do so.
template <typename Base>
struct Mortal : Base {
    Mortal(Host& server, std::string own_name) : host(server), name(std::move(own_name)) {}
    // Printing needs a working host, so mods and entities must be destroyed before the host's
    // services are.
    ~Mortal() override { host.print(name); }

    Host& host;
    std::string name;
};

ModInfo mortal_mod(const std::string& name, Names depends = {}) {
    return {.name = name, .depends = std::move(depends), .load = [name](Host& host) {
                // The entity holds a reference to the host, and its type belongs to the mod being
                // loaded, which the test below relies on.
                host.registry().register_entity({.name = name + ":ghost", .create = [&host] {
                                                     return std::make_unique<Mortal<Entity>>(host, "ghost");
                                                 }});
                return std::make_unique<Mortal<Mod>>(host, name);
            }};
}

using Mods = WorldTest;

TEST_F(Mods, OutliveTheirEntitiesAndThoseThatDependOnThem) {
    // upper is listed first but loads second, since it depends on lower. Mods end in the reverse
    // of the load order, after the entity.
    start({.own_mods = {mortal_mod("upper", {"lower"}), mortal_mod("lower")}});
    join();
    spawn("lower:ghost", {0, 1, 0});
    stop();
    EXPECT_THAT(output.prints, ElementsAre("ghost", "upper", "lower"));
}

TEST_F(Mods, SeeLaterModsAsInstalledButNotYetLoaded) {
    const auto load_early = [](Host& host) {
        EXPECT_EQ(host.current_mod(), "early");
        EXPECT_TRUE(host.is_installed("late"));
        EXPECT_FALSE(host.is_installed("never"));
        EXPECT_EQ(host.find_mod("late"), nullptr);
        // A mod may load without giving an object of its own.
        return nullptr;
    };
    start({.own_mods = {{.name = "early", .load = load_early}, mortal_mod("late")}});
    EXPECT_NE(host().find_mod("late"), nullptr);
}

TEST_F(Mods, OneThatFailsToLoadStopsStartUpAndFreesTheWorld) {
    // "sound" loads before the failing function, which runs as the mod "test", so its object
    // exists and has to be freed when start-up is given up.
    const WorldSetup failing{.own_mods = {mortal_mod("sound")}, .load = [](Host&) { fail("no such luck"); }};
    EXPECT_THAT([&] { start(failing); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"test\""), HasSubstr("no such luck"))));
    EXPECT_THAT(output.prints, ElementsAre("sound"));
    // The same fixture must be able to start again after the failure.
    start();
}

TEST_F(Mods, AnExceptionEndsOneCallbackAndIsLoggedWithItsMod) {
    int survivors = 0;
    start({.load = [&](Host& host) {
        host.events().on_generated([](const Area&, std::uint64_t) { throw std::runtime_error("barren"); });
        host.events().on_generated([&](const Area&, std::uint64_t) { ++survivors; });
        // The throwing call is asked for from within another callback, and must still be put down
        // to "test". It throws an int, which has no message, hence "unknown exception".
        host.clock().after(0, [&] { host.clock().after(0, [] { throw 7; }); });
        host.clock().after(0.1, [&] { ++survivors; });
    }});
    join();
    wait(1);
    // One from the second listener, which runs although the first threw, and one from the call
    // after 0.1 seconds.
    EXPECT_EQ(survivors, 2);
    EXPECT_THAT(log_lines(LogLevel::error),
                ElementsAre("error in mod \"test\": barren", "error in mod \"test\": unknown exception"));
    expect_callback_errors(2);
}

}  // namespace
}  // namespace orvane::test
