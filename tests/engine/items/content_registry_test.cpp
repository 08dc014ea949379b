/*
 * Checks how the registry ties names, ids and definitions together while mods are still
 * registering. Ids can be handed out before their node exists, and node sets are held by
 * reference, so later registrations, aliases and overrides must show through both. Each test
 * drives the bare registry of the fixture, without a world, and the last one closes it with
 * finish_loading.
 */
#include "tests/engine/items/registry_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class Content : public RegistryTest {};

TEST_F(Content, AnIdGivenOutEarlyIsAnOpaqueCubeUntilItsNodeIsRegistered) {
    const ContentId id = registry.content_id("mod:lamp");
    EXPECT_EQ(registry.node_def(id), nullptr);
    EXPECT_TRUE(registry.traits(id).walkable);
    EXPECT_FALSE(registry.traits(id).lit);

    // The guard knows which mod is loading, and the registry takes the owner of the node from
    // there.
    guard.set_loading_mod("mod");
    // Registering fills in the id given out above instead of making a new one, so whoever kept it
    // need not ask again.
    EXPECT_EQ(registry.register_node({.name = "mod:lamp", .lit = true, .light_source = 200, .walkable = false}), id);
    EXPECT_FALSE(registry.traits(id).walkable);
    // The 200 is cut down, since a node may shine at most one level below sunlight.
    EXPECT_EQ(registry.traits(id).light_source, sunlight - 1);
    EXPECT_EQ(registry.node_owner(id), "mod");
    EXPECT_EQ(registry.item_def("mod:lamp")->type, ItemType::node);
    EXPECT_THAT(registry.item_names(), ElementsAre("air", "ignore", "mod:lamp"));
}

TEST_F(Content, AliasesChainInAnyOrderAndNeverLoop) {
    registry.register_alias("a", "b");
    registry.register_alias("b", "mod:rock");
    // This closes the circle a, b, mod:rock, a. Looking up a name must still end, both now and
    // once the node below breaks the circle.
    registry.register_alias("mod:rock", "a");
    registry.register_alias("self", "self");
    const ContentId early = registry.content_id("a");
    EXPECT_EQ(registry.register_node({.name = "mod:rock"}), early);
    // The name follows the chain a, b, mod:rock while the count stays.
    EXPECT_EQ(registry.normalize("a 3"), "mod:rock 3");
    EXPECT_EQ(registry.normalize("self"), "self");
}

TEST_F(Content, ARealRegistrationWinsOverAnAliasBeforeOrAfterIt) {
    const ContentId rock = registry.register_node({.name = "rock"});
    registry.register_alias("before", "rock");
    // At this point the set resolves "before" to rock. The node registered next displaces the
    // alias, and the set already held must change over to the new id.
    const NodeSet& set = registry.node_set({"before"});
    const ContentId before = registry.register_node({.name = "before"});
    registry.register_craftitem({.name = "after"});
    // The name is taken by a real item, so the alias has no effect.
    registry.register_alias("after", "rock");

    EXPECT_NE(before, rock);
    EXPECT_TRUE(set.contains(before));
    EXPECT_FALSE(set.contains(rock));
    EXPECT_EQ(registry.normalize("after"), "after");
}

TEST_F(Content, AnIdWhoseNameBecomesAnAliasActsAsTheTarget) {
    // The id is given out while "old" is an unknown name of its own, and it may be kept from then
    // on. It therefore has to stand for "new" later, in name, traits and sets alike.
    const ContentId old = registry.content_id("old");
    const NodeSet& by_old_name = registry.node_set({"old"});
    const NodeSet& by_group = registry.node_set({"group:soft"});
    registry.register_alias("old", "new");
    const ContentId id = registry.register_node({.name = "new", .walkable = false, .groups = {{"soft", 1}}});

    EXPECT_EQ(registry.content_name(old), "new");
    EXPECT_FALSE(registry.traits(old).walkable);
    for (const ContentId either : {old, id}) EXPECT_TRUE(by_old_name.contains(either) && by_group.contains(either));
}

TEST_F(Content, SetsTraitsAndItemsFollowAChangedDefinitionAtItsOldAddress) {
    const NodeSet& loose = registry.node_set({"group:falling_node"});
    const ContentId sand = registry.register_node({.name = "sand", .groups = {{"falling_node", 1}}});
    const NodeDef* def = registry.node_def(sand);
    EXPECT_TRUE(loose.contains(sand) && registry.traits(sand).falling);

    // The definition is changed in place. Everything derived from it, here the set for the group
    // and the falling trait, must be worked out again, while pointers such as def stay valid.
    registry.override_node("sand", [](NodeDef& node) { node.groups = {{"wet", 2}}; });
    EXPECT_FALSE(loose.contains(sand) || registry.traits(sand).falling);
    EXPECT_EQ(registry.item_def("sand")->groups["wet"], 2);
    EXPECT_EQ(registry.node_def(sand), def);
    EXPECT_THROW(registry.override_node("missing", [](NodeDef&) {}), CheckFailure);
}

TEST_F(Content, WearCountsForToolsAndIsKeptForAnAbsentModsItems) {
    registry.register_node({.name = "wool"});
    registry.register_tool({.name = "axe"});
    // The text reads name, count, wear. A known item that is no tool loses its wear, but an
    // unknown one may be a tool whose mod is away, so its 7 is kept.
    EXPECT_EQ(registry.normalize("wool 1 1"), "wool");
    EXPECT_EQ(registry.normalize("axe 1 7").wear, 7);
    EXPECT_EQ(registry.normalize("absent:axe 1 7").wear, 7);
    EXPECT_EQ(registry.stack_max("axe"), 1);
}

TEST_F(Content, AnInterceptorChangesOnlyLaterActions) {
    registry.register_abm({.chance = 5});
    registry.intercept_abms([](AbmDef& abm) { abm.chance *= 2; });
    registry.register_abm({.chance = 5});
    // The first was registered before the interceptor and keeps 5; the second passes through it
    // and becomes 5 * 2 = 10.
    EXPECT_EQ(registry.abms()[0].value.chance, 5);
    EXPECT_EQ(registry.abms()[1].value.chance, 10);
}

TEST_F(Content, AfterLoadingNamesStillGetIdsButNothingCanBeRegistered) {
    registry.finish_loading();
    EXPECT_THROW(registry.register_node({.name = "late"}), CheckFailure);
    EXPECT_THROW(registry.register_alias("late", "air"), CheckFailure);
    EXPECT_THROW(registry.register_entity({.name = "late"}), CheckFailure);
    EXPECT_EQ(registry.item_def("late"), nullptr);
    // Asking for an id or a set stays possible for a name that nobody registered.
    EXPECT_TRUE(registry.node_set({"late"}).contains(registry.content_id("late")));
}

}  // namespace
}  // namespace orvane::test
