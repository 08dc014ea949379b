/*
 * Plays the factions tab as its users do, then compares its answers with the faction service and
 * the stored invitations. The latest answer is kept in `form`. Selecting and pressing read the
 * data id from it, send an event under that id and replace it with the reply, so each action
 * builds on the one before. A test must therefore open the tab before it acts, and open it again
 * after changing players.
 */
#include "tests/mods/zelk_settings/settings_form_test.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Its players are no administrators of the mob system, so for them the tab is the third.
class FactionsTabTest : public SettingsFormTest {
protected:
    void start_with_factions(std::vector<std::string> mods = {}) {
        mods.insert(mods.end(), {"zelk_settings", "factions"});
        start({.mods = mods});
        arrive("alice", "faction_admin");
    }

    // The privilege is granted before the tab is opened, because the controls are drawn for the
    // privileges of that moment. The newcomer is the acting player from then on.
    void arrive(std::string_view name, std::string_view privilege = "interact") {
        join(name);
        grant(privilege);
        form = open_tab(3);
    }

    // Read anew for each event, since a submitted id is spent and the reply carries the next one.
    std::string data_id() { return extract(form, R"(available_factions:(\d+))"); }

    // The index counts from 1, and entry 1 of the factions is "players", which exists from the
    // start.
    void select(std::string_view list, std::string_view index) {
        form = send({{str("tl_3_", list, ":", data_id()), str("CHG:", index)}});
    }

    // Returns the message at the foot of the tab.
    std::string press(std::string_view button, FormFields typed = {}) {
        typed[str("btn_3_", button, ":", data_id())] = "";
        form = send(typed);
        // The label is optional in the pattern, so a tab without a message gives an empty text.
        // The pattern is tied to the form's end, which lets the message itself hold escaped
        // brackets. An empty result does not prove that the action took place, so tests of
        // refusals also ask the service.
        return extract(form, R"(;set\](?:label\[[^;]*;(.*)\])?$)");
    }

    std::string create(std::string name) { return press("create", {{"te_factionname", std::move(name)}}); }
    std::string invite(std::string name) { return press("invite", {{"te_inviteename", std::move(name)}}); }
    std::string set_reputation(std::string value) {
        return press("set_reputation", {{"te_baserep", std::move(value)}});
    }

    // Its entries and its selection, as in "players,red;2".
    std::string list(const std::string& name) { return extract(form, name + R"(:\d+;((?:\\.|[^\]])*))"); }

    factions::Service& service() { return *zelk_rtd().faction_service; }

    // Reads the stored file and not the service, so it needs factions.json to exist already.
    std::vector<std::string> invited_to(std::string_view faction) {
        return host().deserialize(*host().files().read("factions.json"))["invitations"][faction].texts();
    }

    std::string form;
};

TEST_F(FactionsTabTest, ACreatorBecomesMemberAndAdministrator) {
    start_with_factions();
    // An empty name is refused with a message, while a submission without the name field is passed
    // over silently.
    EXPECT_EQ(create(""), "Refusing to create faction with no name!");
    EXPECT_EQ(press("create"), "");
    EXPECT_EQ(create("red"), "");
    EXPECT_TRUE(service().is_member("red", player()));
    EXPECT_TRUE(service().is_admin("red", "alice"));
    EXPECT_EQ(create("red"), "Faction \"red\" already exists");

    select("available_factions", "2");
    EXPECT_EQ(press("delete"), "");
    EXPECT_EQ(list("available_factions"), "players,red;2");
}

TEST_F(FactionsTabTest, ControlsAndActionsFollowThePrivileges) {
    start_with_factions();
    EXPECT_THAT(form, AllOf(HasSubstr(";Delete]"), HasSubstr(";Create]"), HasSubstr(";Invite]")));

    arrive("bob", "faction_user");
    EXPECT_THAT(form, AllOf(Not(HasSubstr(";Delete]")), Not(HasSubstr(";Create]")), HasSubstr(";Invite]")));
    // Bob's form has no Create button, so this submission is forged. It brings no message, and
    // only the service shows that nothing was created.
    EXPECT_EQ(create("red"), "");
    EXPECT_FALSE(service().exists("red"));

    arrive("carol");
    EXPECT_THAT(form, Not(HasSubstr(";Invite]")));
    // With a faction selected, the missing privilege is the one thing left that can stop carol's
    // invitation.
    select("available_factions", "1");
    EXPECT_EQ(invite("dave"), "");
    EXPECT_THAT(invited_to("players"), ElementsAre());
}

TEST_F(FactionsTabTest, AnInviterInvitesToTheirOwnFactionsAndToFreeOnes) {
    start_with_factions();
    // Added through the service, "free" gets no creator as its administrator. The list then reads
    // players, free, red, so entry 2 is "free" and entry 3 is alice's "red".
    service().add_faction("free");
    create("red");
    EXPECT_EQ(invite("dave"), "No faction selected to invite to");
    select("available_factions", "3");
    EXPECT_EQ(invite(""), "You can't invite nobody!");
    EXPECT_EQ(invite("dave"), "");

    arrive("bob", "faction_user");
    select("available_factions", "3");
    EXPECT_EQ(invite("erin"), "Not allowed to invite for faction red");
    select("available_factions", "2");
    EXPECT_EQ(invite("erin"), "");
    EXPECT_THAT(invited_to("red"), ElementsAre("dave"));
    EXPECT_THAT(invited_to("free"), ElementsAre("erin"));
}

TEST_F(FactionsTabTest, ReputationsAreShownInColourAndSet) {
    start_with_factions();
    create("red");
    create("blue");
    // With nothing selected in either list, both sides are equally empty, and the answer is the
    // one for a faction and itself. Once a single list has a selection, the message changes.
    EXPECT_EQ(set_reputation("5"), "Can't set base reputation of faction to itself!");
    select("available_factions", "2");
    EXPECT_EQ(set_reputation("5"), "Only one faction selected or no value given!");
    select("faction_reputation", "2");
    EXPECT_EQ(set_reputation("5"), "Can't set base reputation of faction to itself!");

    select("faction_reputation", "1");
    EXPECT_EQ(set_reputation(""), "Only one faction selected or no value given!");
    // No number, not a number, and a number too large for a double: none of them may become a
    // reputation.
    for (const auto text : {"much", "nan", "1e999"}) EXPECT_EQ(set_reputation(text), "Failed to set base reputation");
    EXPECT_EQ(set_reputation("2.5"), "");
    select("faction_reputation", "3");
    EXPECT_EQ(set_reputation("-7"), "");
    // Positive values are green, negative ones red, and 0 has no colour. Red's own row stays at 0,
    // as it cannot be set.
    EXPECT_EQ(list("faction_reputation"), "#00FF00(2.5) players,(0) red,#FF0000(-7) blue;3");
    EXPECT_THAT(form, HasSubstr("te_baserep;;-7]"));

    // Opening the tab anew forgets the selection, and without a chosen faction there are no
    // reputations to list.
    form = open_tab(3);
    EXPECT_EQ(list("faction_reputation"), ";0");
}

TEST_F(FactionsTabTest, NamesCannotBreakTheForm) {
    start_with_factions();
    // The name holds the characters that separate a form's entries, fields and elements. They are
    // escaped only for display: creating the same raw name again finds the existing faction.
    create("a,b]label[;");
    select("available_factions", "2");
    EXPECT_EQ(list("available_factions"), R"(players,a\,b\]label\[\;;2)");
    EXPECT_EQ(list("faction_reputation"), R"((0) players,(0) a\,b\]label\[\;;0)");
    EXPECT_EQ(create("a,b]label[;"), R"(Faction "a\,b\]label\[\;" already exists)");
}

TEST_F(FactionsTabTest, ABadIndexKeepsTheSelection) {
    start_with_factions();
    select("faction_reputation", "1");  // a row of a list that shows none until a faction is chosen
    EXPECT_EQ(list("faction_reputation"), ";0");
    // The order matters: the reputations have no rows to select until the first round has chosen a
    // faction.
    for (const std::string name : {"available_factions", "faction_reputation"}) {
        select(name, "1");
        const std::string before = list(name);
        for (const std::string& index : bad_numbers) {
            select(name, index);
            EXPECT_EQ(list(name), before) << index;
        }
    }
}

TEST_F(FactionsTabTest, AHandleAnswersOnceAndOnlyToItsViewer) {
    start_with_factions();
    create("red");
    select("available_factions", "1");
    select("faction_reputation", "2");
    const std::string shown_to_alice = form;
    // Puts alice's old form back before pressing, so that data_id() finds the same handle again,
    // and returns the reputation that results.
    const auto replay = [&](const std::string& value) {
        form = shown_to_alice;
        EXPECT_EQ(set_reputation(value), "");
        return service().get_base_reputation("players", "red");
    };

    join("bob");
    // Bob sends alice's handle and changes nothing. He gets a tab without a selection, and the
    // handle is not used up, as alice's own attempt then sets 2. Her second attempt finds it
    // spent, and the 2 stays.
    EXPECT_EQ(replay("1"), 0);
    EXPECT_EQ(list("available_factions"), "players,red;0");
    as("alice");
    EXPECT_EQ(replay("2"), 2);
    EXPECT_EQ(replay("3"), 2);
}

TEST_F(FactionsTabTest, TheReputationDecidesWhomAWolfAttacks) {
    start_with_factions({"animal_wolf"});
    const auto index_of = [&](std::string_view name) {
        const factions::Names names = service().get_faction_list();
        // Gives the position from 1, as select() expects. A name that is not in the list would
        // give the number after the last entry.
        return str(std::ranges::find(names, name) - names.begin() + 1);
    };
    const auto set_with_wolves = [&](std::string_view faction, const std::string& value) {
        // The faction has to be chosen first, as the second list shows the reputations that belong
        // to it.
        select("available_factions", index_of("wolfs"));
        select("faction_reputation", index_of(faction));
        EXPECT_EQ(set_reputation(value), "");
    };
    const auto victim_of_a_new_wolf = [&] {
        const Object wolf = spawn("animal_wolf:wolf", {2, 1, 0});
        const auto& target = mob(wolf).dynamic_data.combat->target;
        // Copies the name before the wolf is removed, because `target` refers to data inside that
        // wolf. Removing it leaves the next wolf alone with the players.
        const std::string victim(wait_until([&] { return target.has_value(); }, 10) ? target->player_name() : "nobody");
        wolf.remove();
        return victim;
    };
    join("bob", Vec3{3, 1, 0});
    as("alice");
    EXPECT_NE(victim_of_a_new_wolf(), "nobody");

    set_with_wolves("players", "0");
    EXPECT_EQ(victim_of_a_new_wolf(), "nobody");

    // Alice joins "hunters" by creating it, and bob does not. Bob stands one node from where the
    // wolf appears, so the choice of alice comes from the reputation and not from distance.
    create("hunters");
    set_with_wolves("hunters", "-1");
    EXPECT_EQ(victim_of_a_new_wolf(), "alice");
}

}  // namespace
}  // namespace orvane::test
