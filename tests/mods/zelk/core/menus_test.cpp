/*
 * Works the mob menus, the stash of lost mobs and the chat commands as a player would, by
 * clicking, sending form fields and reading the form or chat that comes back. A right click runs a
 * hook or shows a menu, whose buttons carry numbers that the tests also forge or send as another
 * player. Mobs removed for certain reasons land in the stash, from which the form hands them back
 * as items. The fixture starts each test with a walker and a follower kind, and privileges are
 * granted midway to compare both views.
 */
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::test {
namespace {

using namespace zelk;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Menus : public ZelkTest {
protected:
    void SetUp() override { start_in_game({walker(), follower()}); }

    bool showed_debuginfo() {
        // Empties the prints as it reads them, so each call tells only what came since the last
        // one, and a second call without a new click gives false.
        const auto prints = std::exchange(output.prints, {});
        return testing::Value(prints, Contains(HasSubstr(" is alive for ")));
    }

    void lose_mob(std::optional<std::string_view> reason) {
        spawning::remove(mob(place_mob("test:walker", {5, 0, 5})), reason);
        // The step lets the removal take effect, since the next mob is placed on the same spot and
        // would be refused there.
        step();
    }

    std::string stash() {
        command("/zelk_restore_mobs");
        return last_form().text;
    }
};

TEST_F(Menus, ASingleHookRunsAtOnceAndSeveralMakeAMenu) {
    const Object sheep = place_mob("test:walker", {5, 0, 5}), guard = place_mob("test:follower", {9, 0, 9});
    rightclick(sheep);
    EXPECT_FALSE(showed_debuginfo());
    rightclick(guard);
    // The only button still ends in 1, because the debug entry, shown to holders of the privilege,
    // comes before it.
    EXPECT_EQ(last_form().text, "size[2.5,1]button_exit[0,0.25;2.5,0.5;zelkrightclick_0_1;Select path]");

    grant("zelkw_admin");
    rightclick(sheep);
    EXPECT_THAT(output.prints, Contains("ZELK: \tCurrent state:               default"));
    EXPECT_TRUE(showed_debuginfo());
    rightclick(guard);
    EXPECT_THAT(last_form().text, StartsWith("size[2.5,1.75]"));
    press(0);
    EXPECT_TRUE(showed_debuginfo());
    // A menu is spent by its first press, so the same button does nothing the second time.
    press(0);
    EXPECT_FALSE(showed_debuginfo());
}

TEST_F(Menus, AButtonServesOnlyItsPlayerWhileTheyHoldThePrivilegeAndTheMobIsThere) {
    const Object guard = place_mob("test:follower", {9, 0, 9});
    grant("zelkw_admin");
    rightclick(guard);
    const std::string debug_button = buttons_of(last_form().text).at(0);
    join("bob");
    submit("zelk_rightclick:main", {{debug_button, ""}});
    EXPECT_FALSE(showed_debuginfo());

    as("alice");
    for (const char* forged : {"zelkrightclick_1_0", "zelkrightclick_x_-1", "zelkrightclick_", "quit"}) {
        submit("zelk_rightclick:main", {{forged, ""}});
    }
    EXPECT_FALSE(showed_debuginfo());
    // The forged fields must not have used up the menu: alice's real button still works after
    // them.
    press(0);
    EXPECT_TRUE(showed_debuginfo());

    rightclick(guard);
    revoke("zelkw_admin");
    // The privilege is looked at when the button is pressed and not only when the menu is shown.
    // The single check at the end covers this press and the one after the mob is gone.
    press(0);
    grant("zelkw_admin");
    rightclick(guard);
    spawning::remove(mob(guard));
    step();
    press(0);
    EXPECT_FALSE(showed_debuginfo());
}

TEST_F(Menus, AWalledInMobComesBackThroughTheStash) {
    const Object sheep = place_mob("test:walker", {5, 0, 5});
    enter(sheep, "walking");
    wait(5);
    fill({0, 1, 0}, {10, 3, 10}, "default:cobble");
    wait(1);
    EXPECT_FALSE(sheep);

    restart();
    EXPECT_EQ(stash(),
              "size[13,10]button_exit[11,9.5;2,0.5;main; Exit]label[0.5,0;Stashed mobs:]label[11.5,0;Page 0]"
              " label[0.5,1.75;alice       ]label[3.0,1.75;mgen probab solidblockch]label[6.5,1.75;test:walker]"
              "button[10.5,1.75;2,0.5;take_1__1_0;take]");
    press(1);
    EXPECT_THAT(items(inventory()), ElementsAre("test:walker"));
    // After another restart the entry must still be gone, or the same mob could be taken twice.
    restart();
    EXPECT_THAT(buttons_of(stash()), ElementsAre("main"));
}

TEST_F(Menus, OnlyAPlayersMobThatWasLostByAccidentIsStashed) {
    for (const char* reason : {"cought", "killed", "died by sun", "replaced"}) lose_mob(reason);
    // The reason is one that does stash a mob, but no player placed this one.
    spawning::remove(mob(spawn("test:walker", {9, 1, 9})), "self destruct");
    EXPECT_THAT(buttons_of(stash()), ElementsAre("main"));

    lose_mob(std::nullopt);
    place_mob("test:follower", {9, 0, 0});
    // Walls in the follower right before the restart, so that it is lost while being activated
    // again and not while moving.
    fill({9, 1, 0}, {9, 2, 0}, "default:cobble");
    restart();
    EXPECT_THAT(stash(), testing::AllOf(HasSubstr(";unknown "), HasSubstr(";remove uninitialized ")));
}

TEST_F(Menus, TheStashShowsAPlayerTheirOwnAndAnAdministratorAllInPages) {
    for (int lost = 0; lost < 10; ++lost) lose_mob("self destruct");
    EXPECT_THAT(stash(), Not(HasSubstr("page down")));
    join("bob");
    lose_mob("self destruct");
    // The first number is the place in the list as the player sees it: bob's only mob is 1 for him
    // and 11 for an administrator.
    EXPECT_THAT(buttons_of(stash()), ElementsAre("main", "take_1__11_0"));

    grant("zelkw_admin");
    EXPECT_THAT(stash(), HasSubstr("Stashed mobs total: 11"));
    press(0);
    EXPECT_THAT(buttons_of(last_form().text), ElementsAre("page_0", "main", "take_11__11_1"));
}

TEST_F(Menus, AStaleForgedOrUnaffordableTakeLeavesTheStash) {
    lose_mob("self destruct");
    const std::string before = stash();
    for (const char* field : {"take_1__2_0", "take_0__1_0", "take_2__1_0", "take_x__1_0", "take_1", "page_-1",
                              "page_2147483647", "page_1e99"}) {
        submit("mob_preserve:main", {{field, ""}});
    }
    join("bob");
    submit("mob_preserve:main", {{"take_1__1_0", ""}});
    // With the inventory filled to the last slot the item has nowhere to go, so the mob must stay
    // in the stash.
    as("alice");
    while (give("default:dirt 99") > 0) continue;
    submit("mob_preserve:main", {{"take_1__1_0", ""}});
    EXPECT_EQ(stash(), before);
}

TEST_F(Menus, SpawnmobTakesOnlyAKnownKindAndAPlaceInTheWorld) {
    // Sent without the privilege; the list at the end holds just the two mobs made later.
    command("/spawnmob test:walker 5,1,5");
    grant("zelkw_admin");
    for (const char* param : {"", "test:walker 1,2", "test:walker 1,2,x", "test:walker 1, 2,3", "test:walker nan,1,1",
                              "test:walker 1,inf,1", "test:walker 1,1,40000", "test:walker 1,,2,3"}) {
        output.chat.clear();
        command(str("/spawnmob ", param));
        EXPECT_THAT(chat(), ElementsAre("Usage: /spawnmob <mobname> <X,Y,Z> ")) << param;
    }
    command("/spawnmob test:yeti");
    EXPECT_EQ(last_chat(), "Unknown mob name >test:yeti<");

    // Without coordinates the mob appears near the player, so standing at negative ones tells the
    // follower from the walker in the list.
    go_to({-15, 1, -15});
    command("/spawnmob test:walker 5,1,5");
    command("/spawnmob test:follower");
    output.chat.clear();
    for (const char* line : {"/listactivemobs", "/zelk_count", "/listdefinedmobs", "/zelk_version"}) command(line);
    EXPECT_THAT(chat(), ElementsAre("1: walker at (5,1.3,5)", StartsWith("2: follower at (-"), "Active mobs: 2",
                                    "ZELK: test:walker test:follower ", EndsWith(": 2.3.6")));
}

}  // namespace
}  // namespace orvane::test
