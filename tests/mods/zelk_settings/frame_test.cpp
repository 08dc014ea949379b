/*
 * Checks the frame around the tabs: which of them a player sees, how they are numbered and which
 * submissions have an effect. A field such as cb_2_lifebar carries the tab's number as that player
 * counts it, so the same number can mean different tabs for two players. Tests of forged fields
 * compare the stored settings before and after, since the reply alone would not show a change.
 */
#include "tests/mods/zelk_settings/settings_form_test.h"
#include "zelk/utils/text.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using FrameTest = SettingsFormTest;

TEST_F(FrameTest, BothCommandsOpenTheFirstTabThatThePlayerMaySee) {
    start_as_admin();
    command("/zelk");
    EXPECT_EQ(last_form().name, "zelk_settings");
    EXPECT_THAT(last_form().text, StartsWith("size[8,9]label[5.5,8.9;ZELK version: 2.3.6]tabheader["));
    EXPECT_EQ(tabs(last_form().text), "Known Mobs,Settings,Tools,Info;1");
    EXPECT_THAT(chat(), ElementsAre());

    join("bob");
    command("/zelk_settings");
    EXPECT_THAT(chat(), ElementsAre("ZELK: >zelk_settings< is DEPRECATED use >zelk<"));
    // Without the administrator's tabs, Tools moves up to number 1, and its button names follow.
    EXPECT_EQ(tabs(last_form().text), "Tools,Info;1");
    EXPECT_THAT(last_form().text, HasSubstr("btn_1_pathmaker_tool"));
}

TEST_F(FrameTest, TheSinglePlayerNeedsNoPrivilege) {
    start({.mods = {"zelk_settings", "factions"}, .singleplayer = true});
    as("singleplayer");
    // With these privileges gone, only being the single player can explain the full set of tabs.
    // Factions is then the fifth, as all the others come before it.
    for (const auto privilege : {"zelkw_admin", "faction_admin", "faction_user"}) revoke(privilege);
    const std::string form = open_tab(5);
    EXPECT_EQ(tabs(form), "Known Mobs,Settings,Tools,Info,Factions;5");
    EXPECT_THAT(form, HasSubstr("btn_5_create"));
}

TEST_F(FrameTest, TabsAreSettledAtTheStartAndCountedAsThePlayerSeesThem) {
    start_as_admin();
    set_switch("enable_statistics", true);
    join("bob");
    // The switch is on, but the tabs still date from the start: bob's second is Info and he has no
    // third. After the restart Stats stands before Info, as number 2 for him and 4 for alice.
    EXPECT_THAT(open_tab(2), HasSubstr("Timesource:"));
    EXPECT_EQ(open_tab(3), "");

    restart();
    EXPECT_THAT(open_tab(2), HasSubstr("th_2_maintab;Tools,Stats,Info;2]label[0.5,0.25;Facility"));
    as("alice");
    EXPECT_THAT(open_tab(4), HasSubstr("th_4_maintab;Known Mobs,Settings,Tools,Stats,Info;4]label[0.5,0.25;Facility"));
}

TEST_F(FrameTest, ASubmissionThatNamesNoTabDoesNothing) {
    start_as_admin();
    const auto before = stored_settings();
    for (const std::string& number : bad_numbers) {
        EXPECT_EQ(send({{"th_1_maintab", number}}), "") << number;
        EXPECT_EQ(send({{str("cb_", number, "_lifebar"), "false"}}), "") << number;
    }
    // Each of these lacks a part of the pattern of kind, tab and name, or has a kind that does not
    // fit, as te_ for a checkbox.
    for (const auto field : {"quit", "", "_", "__", "cb_2", "te_2_lifebar", "te_factionname"}) {
        EXPECT_EQ(send({{field, "false"}}), "") << field;
    }
    EXPECT_EQ(stored_settings(), before);
}

TEST(TextlistEvent, IsAKindAndAnIndexOrNothing) {
    struct Case {
        std::string_view text, typ;
        std::optional<int> index;
    };
    // Blanks around the two parts are dropped. A missing or third part, or an index that is no
    // whole number, turns the whole event into INV without an index.
    for (const auto& [text, typ, index] :
         {Case{"DCL:3", "DCL", 3}, Case{" CHG : 2 ", "CHG", 2}, Case{"", "INV", {}}, Case{"DCL", "INV", {}},
          Case{"DCL:1:2", "INV", {}}, Case{"DCL::3", "INV", {}}, Case{"DCL:", "INV", {}}, Case{"DCL:three", "INV", {}},
          Case{"DCL:2.5", "INV", {}}}) {
        const zelk::TextlistEvent event = zelk::explode_textlist_event(text);
        EXPECT_EQ(event.typ, typ) << text;
        EXPECT_EQ(event.index, index) << text;
    }
}

TEST_F(FrameTest, OnlyOtherFormsReachLaterHandlers) {
    std::vector<std::string> passed_on;
    start_as_admin({.load = [&](Host& host) {
        host.events().on_receive_fields([&](const Player&, std::string_view name, const FormFields&) {
            passed_on.emplace_back(name);
            return false;
        });
    }});
    send({{"quit", "true"}});
    // The field would switch the lifebar off in the mob system's own form. Under another form's
    // name it must be left alone and passed on.
    submit("other", {{"cb_2_lifebar", "false"}});
    EXPECT_THAT(passed_on, ElementsAre("other"));
    EXPECT_TRUE(zelk_rtd().switches.zelk_lifebar);
}

TEST_F(FrameTest, ForgedFieldsChangeNoSetting) {
    start_as_admin({}, {walker()});
    const auto before = stored_settings();
    // Even an administrator gets a mere redraw for this field, and the comparison at the end shows
    // that nothing was stored.
    EXPECT_EQ(tabs(send({{"cb_2_enable_callback_statistics", "true"}})), "Known Mobs,Settings,Tools,Info;2");

    revoke("zelkw_admin");
    // The range runs past both ends of the tab numbers. The privilege was revoked after the form
    // was shown, so it has to be checked at each submission.
    for (int tab = -1; tab <= 6; ++tab) {
        EXPECT_THAT(send({{str("cb_", tab, "_lifebar"), "false"}}), testing::Not(HasSubstr("checkbox")));
        EXPECT_THAT(send({{str("tl_", tab, "_mobs"), "DCL:1"}}), testing::Not(HasSubstr("test:walker")));
    }
    EXPECT_EQ(stored_settings(), before);
}

}  // namespace
}  // namespace orvane::test
