/*
 * Drives patrol paths through the forms that a player would use. Placing a marker opens a form
 * that adds the point to a path, a right click on a guard opens one that starts or ends a patrol,
 * and a management form lists, locks, marks and deletes paths. The fixture presses the buttons,
 * and the tests read the stored points, the guard's movement data or the form's text. Paths are
 * kept by owner and name. Button names carry ids, owners and path names joined by colons, which is
 * why odd names and replayed buttons have tests of their own.
 */
#include "tests/mods/zelk/test_kinds.h"
#include "zelk/movement/path.h"

namespace orvane::test {
namespace {

using namespace zelk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointee;
using testing::SizeIs;

class Paths : public ZelkTest {
protected:
    void SetUp() override { start_in_game({follower()}); }

    void set_marker(NodePos ground) {
        wield("zelk:path_marker");
        place(ground);
    }

    void add_point(NodePos ground, const std::string& typed_name) {
        set_marker(ground);
        // The button for a new path comes last, after those for existing paths. The form must have
        // at least one button, as the index is its count less one.
        press(buttons_of(last_form().text).size() - 1, {{"new_path_name", typed_name}});
    }

    // The result is matched with Pointee, which also fails if there is no such path.
    Waypoints points(std::string_view name) { return zelk_rtd().path_data.getpoints("alice", name); }

    // Takes the menu's last entry, and then the player's first path if a choice is offered.
    void switch_patrol(Object guard) {
        rightclick(guard);
        press(buttons_of(last_form().text).size() - 1);
        if (last_form().name == zelk_path::patrol_form) press(0);
    }

    void manage(const std::string& field, const std::string& value = "") {
        submit(zelk_path::management_form, {{field, value}});
    }

    // The next waypoints that the guard heads for, as digits. It must walk all the way.
    std::string next_stops(Object guard, std::size_t count) {
        std::string stops;
        Vec3 last = *guard.position();
        EXPECT_TRUE(wait_until(
            [&] {
                const std::string heading_for = str(mob(guard).dynamic_data.p_movement->next_path_index);
                // Adds a digit only when the heading changes, however often it is seen. This works
                // for paths of up to nine points, as each index must be a single digit.
                if (!stops.ends_with(heading_for)) stops += heading_for;
                // Swaps the new position in and compares it with the old one. A teleport would
                // exceed half a node between two looks.
                EXPECT_LT(zelk_calc_distance(std::exchange(last, *guard.position()), *guard.position()), 0.5);
                return stops.size() == count;
            },
            30.0 * count));
        return stops;
    }
};

TEST_F(Paths, TheMarkerOffersUnlockedPathsAndStandsForThirtySeconds) {
    add_point({1, 0, 0}, "round");
    EXPECT_EQ(last_form().text,
              "size[4.5,2.25]label[0,0.25;-----------------------------]field[0.25,1.25;4.5,0.5;new_path_name;;]"
              "button_exit[1.5,1.75;1.5,0.5;zelkpath:addnew:0;new path]");
    // Nothing is stored under an empty name, so the next form offers "round" alone. That form is
    // the third, and its buttons carry the number 2.
    add_point({2, 0, 0}, "");
    set_marker({3, 0, 0});
    EXPECT_THAT(buttons_of(last_form().text), ElementsAre("zelkpath:existing:2:round", "zelkpath:addnew:2"));
    press(0);
    // A second press of the same button must not add the point again: {3, 1, 0} is stored once.
    press(0);
    manage("lock_path:round:alice:");
    // A locked path is no longer offered as a button, but typing its name still adds the point to
    // it.
    add_point({4, 0, 0}, "round");
    EXPECT_THAT(buttons_of(last_form().text), SizeIs(1));
    EXPECT_EQ(count("zelk:path_marker"), 1);

    // Markers stand for 30 seconds: all four are there at 29.5 and none at 30.5.
    wait(29.5);
    EXPECT_THAT(objects("zelk:path_marker_entity"), SizeIs(4));
    wait(1);
    EXPECT_THAT(objects("zelk:path_marker_entity"), SizeIs(0));
    restart();
    EXPECT_THAT(points("round"), Pointee(ElementsAre(Vec3{1, 1, 0}, Vec3{3, 1, 0}, Vec3{4, 1, 0})));
    EXPECT_TRUE(zelk_rtd().path_data.find("alice", "round")->locked);
}

TEST_F(Paths, AGuardPatrolsItsRoundGoesOnAfterARestartAndReturnsToItsPost) {
    for (const NodePos corner : {NodePos{0, 0, 0}, NodePos{8, 0, 0}, NodePos{8, 0, 8}, NodePos{0, 0, 8}}) {
        add_point(corner, "round");
    }
    Object guard = place_mob("test:follower", {-4, 0, -4});
    switch_patrol(guard);
    EXPECT_EQ(next_stops(guard, 15), "123412341234123");
    wait(2);

    restart();
    guard = mobs("test:follower").at(0);
    // The fifteen stops above end with the guard heading for 3, so after the restart it goes on
    // with 3, 4, 1, 2 and doesn't begin at 1.
    EXPECT_EQ(next_stops(guard, 4), "3412");
    // On the reloaded guard this starts the round afresh from point 1. The same call further down,
    // with the patrol chosen from the menu, ends it.
    switch_patrol(guard);
    EXPECT_EQ(next_stops(guard, 2), "12");
    rightclick(guard);
    EXPECT_THAT(last_form().text, HasSubstr("Disable path"));

    switch_patrol(guard);
    wait(20);
    EXPECT_EQ(state_of(guard), "default");
    EXPECT_FALSE(mob(guard).dynamic_data.state.locked);
    EXPECT_LT(zelk_calc_distance(mob(guard).getbasepos(), {-4, 1, -4}), 0.2);
}

TEST_F(Paths, AGuardKeepsToAPathOfOnePointAndToADeletedOneUntilItIsReloaded) {
    add_point({6, 0, 0}, "spot");
    const Object guard = place_mob("test:follower", {0, 0, 0});
    switch_patrol(guard);
    // The path is deleted while the guard is on its way, and it still walks to x 6.
    manage("delete_path:spot:alice:");
    wait(20);
    const auto rest = guard.position();
    EXPECT_NEAR(rest->x, 6, 0.2);
    restart();
    wait(70);
    // With the path gone, the reloaded guard stays exactly where it was and doesn't walk back to x
    // 0.
    EXPECT_EQ(mobs("test:follower").at(0).position(), rest);
}

TEST_F(Paths, DebugInfoDescribesAndMarksAPatrol) {
    add_point({3, 0, 4}, "spot");
    // Outlasts the marker that add_point() left, so that the one counted at the end comes from the
    // debug entry.
    wait(31);
    const Object guard = place_mob("test:follower", {0, 0, 0});
    switch_patrol(guard);
    grant("zelkw_admin");
    rightclick(guard);
    press(0);
    // From (0, 1, 0) to (3, 1, 4) is 3 along x and 4 along z, hence the distance of 5.
    EXPECT_THAT(output.prints, testing::IsSupersetOf({"ZELK: \t\tpath:                        {(3,1,4)}",
                                                      "ZELK: \t\tdistance to next point:      5"}));
    EXPECT_THAT(objects("zelk:path_marker_entity"), SizeIs(1));
}

TEST_F(Paths, EveryNameSurvivesAllThreeForms) {
    grant("zelkw_admin");
    const Object guard = place_mob("test:follower", {0, 0, 0});
    // These names hold the characters that separate button fields or form elements, and one that
    // looks already escaped. Each has to come back unchanged from the marker form, the patrol menu
    // and the management form.
    for (const std::string name : {"a:b", ":", "x;y,z", "back\\", "100%3A", "[ü"}) {
        SCOPED_TRACE(name);
        add_point({3, 0, 3}, name);
        set_marker({4, 0, 3});
        press(0);
        EXPECT_THAT(points(name), Pointee(SizeIs(2)));

        switch_patrol(guard);
        EXPECT_EQ(mob(guard).dynamic_data.p_movement->pathname, name);
        switch_patrol(guard);

        manage("tl_paths:::", "CHG:1");
        // For an unlocked path the second button deletes, so the next name starts with an empty
        // list. For a locked one it shows the points.
        press(1);
        EXPECT_THAT(zelk_rtd().path_data.get_pathlist("alice", true), SizeIs(0));
    }
}

TEST_F(Paths, TheManagementFormSelectsLocksAndMarks) {
    add_point({1, 0, 2}, "round");
    // Added straight to the store, since this point is too far off to be marked by hand. It has no
    // marker in the count below.
    zelk_rtd().path_data.add_point({"alice", "round"}, {900, 1, 0});
    wait(31);
    grant("zelkw_admin");
    command("/zelk_manage_paths");
    EXPECT_EQ(last_form().text,
              "size[13,10]label[0,-0.125;Zelk path management]label[0,1;Pathname]label[3,1;Owner]label[6,1.5;Points]"
              "textlist[0,1.5;5.25,8.5;tl_paths:::;round (alice)]");

    manage("tl_paths:::", "DCL:1");
    EXPECT_THAT(last_form().text, HasSubstr("tl_path_points:round:alice:;1:   (1\\,1\\,2),2:   (900"));
    press(0);
    // There is no ninth row, so the selection stays on "round", which the first button has just
    // locked.
    manage("tl_paths:round:alice:", "CHG:9");
    EXPECT_THAT(buttons_of(last_form().text),
                ElementsAre("unlock_path:round:alice:", "show_points:round:alice:", "unused:round:alice:"));
    press(1);
    // Showing the points twice must not leave a second marker at the same point.
    press(1);
    EXPECT_THAT(objects("zelk:path_marker_entity"), SizeIs(1));

    output.forms.clear();
    manage("quit", "true");
    EXPECT_THAT(output.forms, SizeIs(0));
}

TEST_F(Paths, NobodyReachesAnothersPathsOrHandles) {
    const Object guard = place_mob("test:follower", {0, 0, 0});
    add_point({1, 0, 2}, "round");
    set_marker({3, 0, 3});
    // Alice's two forms are kept so that their buttons can be sent again, first by Bob and then by
    // Alice with the parts mixed up.
    const Transcript::Form marker_form = last_form();
    rightclick(guard);
    press(0);
    const Transcript::Form patrol_form = last_form();

    join("bob");
    add_point({5, 0, 5}, "round");
    for (const Transcript::Form& form : {marker_form, patrol_form}) submit(form.name, {{buttons_of(form.text)[0], ""}});
    manage("delete_path:round:alice:");
    EXPECT_THAT(last_form().text, Not(HasSubstr("alice")));

    as("alice");
    submit(marker_form.name,
           {{str("zelkpath:existing:", split(buttons_of(patrol_form.text)[0], ':')[1], ":round"), ""}});
    submit(patrol_form.name, {{"zelkpath:1:round", ""}, {"zelkpath:", ""}});
    EXPECT_EQ(state_of(guard), "default");
    // The second marker only opened a form, so Alice's path still has its one point, and Bob's
    // path of the same name is kept apart.
    EXPECT_THAT(points("round"), Pointee(SizeIs(1)));
    EXPECT_THAT(zelk_rtd().path_data.getpoints("bob", "round"), Pointee(SizeIs(1)));
}

}  // namespace
}  // namespace orvane::test
