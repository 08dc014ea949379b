/*
 * Clicks through the list of known mobs, where a double click adds a kind to the stored blacklist
 * or takes it off. Green marks a kind that is allowed and red one that is blacklisted. The click
 * changes only the stored list, and the next start decides which kinds are registered and what
 * becomes of mobs already in the world. Hence the tests go from click to restart and only then
 * look at the result.
 */
#include "tests/mods/zelk_settings/settings_form_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class KnownMobsTest : public SettingsFormTest {
protected:
    // The list's entries after that event.
    std::string click(std::string_view event) {
        // The expression ends at the first closing bracket, so the entries come back with their
        // colours as one text.
        return extract(send({{"tl_1_mobs", std::string(event)}}), R"(tl_1_mobs;([^\]]*))");
    }

    Value blacklist() { return zelk_rtd().settings.get_serialized("zelk_blacklist"); }

    // A rat and one of its spawners are in the world when the server starts without their kind.
    void blacklist_rats(bool delete_disabled_mobs) {
        start_as_admin({.mods = {"animal_rat"}});
        place_mob(rat, {4, 0, 0});
        // Clears spawners that are there already, so that later counts concern just the one placed
        // next.
        for (const Object spawner : objects(rat_spawner)) spawner.remove();
        spawn(rat_spawner, {-4, 1, 0});
        set_switch("delete_disabled_mobs", delete_disabled_mobs);
        click("DCL:1");
        // The rat is still active after the click, as blacklisting waits for the restart.
        ASSERT_THAT(mobs(rat), SizeIs(1));
        restart();
        step();
    }

    const std::string rat = "animal_rat:rat";
    const std::string rat_spawner = "animal_rat:rat_spawner_shadows";
};

TEST_F(KnownMobsTest, ADoubleClickTogglesAKindAndTheNextStartActsOnIt) {
    start_as_admin({}, {walker(), swimmer(), flyer()});
    EXPECT_EQ(click("DCL:3"), "#00FF00test:walker,#00FF00test:swimmer,#FF0000test:flyer");
    EXPECT_THAT(blacklist().texts(), ElementsAre("test:flyer"));
    EXPECT_TRUE(zelk_get_mob_definition(zelk_rtd(), "test:flyer"));

    restart();
    EXPECT_FALSE(zelk_get_mob_definition(zelk_rtd(), "test:flyer"));
    // After the restart the blacklisted kind stands first, so the same flyer is now entry 1 and no
    // longer 3.
    EXPECT_EQ(click("CHG:1"), "#FF0000test:flyer,#00FF00test:walker,#00FF00test:swimmer");
    EXPECT_EQ(click("DCL:1"), "#00FF00test:flyer,#00FF00test:walker,#00FF00test:swimmer");
    // Taking off the last kind leaves an empty list, which differs from the absent value of a list
    // never touched.
    EXPECT_EQ(blacklist(), Value(Value::List{}));

    restart();
    EXPECT_TRUE(zelk_get_mob_definition(zelk_rtd(), "test:flyer"));
}

TEST_F(KnownMobsTest, AStoredListMayHoldDuplicatesOrBeUnreadable) {
    start_as_admin({}, {walker()});
    // One click has to remove both copies of the walker, or it would stay blacklisted. The kinds
    // that are not registered keep their places.
    zelk_rtd().settings.zelk_set_world_setting("zelk_blacklist", R"(["test:walker","b:b","test:walker","a:a"])");
    click("DCL:1");
    EXPECT_THAT(blacklist().texts(), ElementsAre("b:b", "a:a"));

    // An unreadable list counts as empty, so the click adds the walker instead of removing it.
    zelk_rtd().settings.zelk_set_world_setting("zelk_blacklist", "[[");
    EXPECT_EQ(click("DCL:1"), "#FF0000test:walker");
    EXPECT_THAT(blacklist().texts(), ElementsAre("test:walker"));
}

TEST_F(KnownMobsTest, OtherEventsOnlyRedraw) {
    start_as_admin({}, {walker()});
    for (const std::string& index : bad_numbers) EXPECT_EQ(click("DCL:" + index), "#00FF00test:walker") << index;
    for (const auto event : {"CHG:1", "DCL:2", "DCL", "DCL:1:1", ""})
        EXPECT_EQ(click(event), "#00FF00test:walker") << event;
    // The event is valid for the walker, but it names another list.
    send({{"tl_1_other", "DCL:1"}});
    EXPECT_TRUE(blacklist().is_absent());
}

TEST_F(KnownMobsTest, OldMobsStandStillUntilTheirKindIsBack) {
    blacklist_rats(false);
    // objects() still finds the frozen rat, while mobs() leaves it out because it has no active
    // mob behind it.
    const std::vector<Object> frozen = objects(rat);
    ASSERT_THAT(frozen, SizeIs(1));  // the spawner is of no registered type, and stays in storage
    const auto before = frozen[0].position();
    wait(30);
    EXPECT_EQ(frozen[0].position(), before);
    EXPECT_THAT(mobs(rat), IsEmpty());

    click("DCL:1");
    restart();
    step();
    ASSERT_THAT(mobs(rat), SizeIs(1));
    // The name of the player who placed the rat has survived the run in which its kind was
    // missing.
    EXPECT_EQ(mob(mobs(rat)[0]).dynamic_data.spawning.spawner, "alice");
    EXPECT_THAT(objects(rat_spawner), SizeIs(1));
}

TEST_F(KnownMobsTest, OldMobsAndSpawnersVanishIfTheSwitchSaysSo) {
    blacklist_rats(true);
    EXPECT_THAT(objects(rat), IsEmpty());

    click("DCL:1");
    restart();
    // Allowing the kind again brings nothing back, as the old objects were deleted and not just
    // frozen. New rats can be placed.
    EXPECT_THAT(objects(rat), IsEmpty());
    EXPECT_TRUE(place_mob(rat, {4, 0, 0}));
}

}  // namespace
}  // namespace orvane::test
