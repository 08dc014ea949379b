// The tabs "Tools", "Stats" and "Info".
#include "tests/mods/zelk_settings/settings_form_test.h"

namespace orvane::test {
namespace {

using testing::StartsWith;

using OpenTabsTest = SettingsFormTest;

// Bob joins without the privilege that alice was granted, yet the tool button answers him. Carol's
// inventory is filled with dirt first, so a marker finds no room: she gets none, none lands on the
// ground, and the form comes back as before.
TEST_F(OpenTabsTest, AnybodyGetsPathMarkersAsFarAsTheyFit) {
    start_as_admin();
    join("bob");
    for (int press = 0; press < 2; ++press) EXPECT_EQ(tabs(send({{"btn_1_pathmaker_tool", ""}})), "Tools,Info;1");
    EXPECT_EQ(count("zelk:path_marker"), 2);

    join("carol");
    give("default:dirt 3168");
    EXPECT_EQ(tabs(send({{"btn_1_pathmaker_tool", ""}})), "Tools,Info;1");
    EXPECT_EQ(count("zelk:path_marker"), 0);
    EXPECT_TRUE(dropped_items().empty());
}

TEST_F(OpenTabsTest, OtherFormsTakeThePlaceOfTheTools) {
    start_as_admin();
    join("bob");
    for (const auto& [button, form] : {std::pair{"btn_1_preserved_mobs", "mob_preserve:main"},
                                       std::pair{"btn_1_path_manager", "zelk:path:management_menu"}}) {
        // send() clears the recorded forms before it submits. One form afterwards therefore means
        // that the other mod's form came up and the settings form was not shown beside it.
        send({{button, ""}});
        ASSERT_EQ(output.forms.size(), 1u);
        EXPECT_EQ(last_form().name, form);
    }
}

TEST_F(OpenTabsTest, StatsAndInfoShowTheLastWindow) {
    start_as_admin({}, {walker()});
    set_switch("enable_statistics", true);
    // The statistics switch takes effect at a start, so the ticked box alone would leave the
    // windows uncounted.
    restart();
    place_mob("test:walker", {4, 0, 0});
    place_mob("test:walker", {-4, 0, 0});
    zelk::Tracing& tracing = zelk_rtd().tracing;
    const auto finish_window = [&] {
        const double last = tracing.statistics().lastcalc;
        ASSERT_TRUE(wait_until([&] { return tracing.statistics().lastcalc != last; }));
    };
    // Work is reported just after a window has closed, so that all of it falls into the next one.
    finish_window();

    // The stepped clock measures no work, so the test reports some: 1 % to 9 % of a window of 5.05 seconds.
    using enum zelk::Facility;
    // The start passed on is the present minus the duration: 50.5 ms is 1 % of 5050 ms, and the
    // ninth duration, 454.5 ms, is 9 %. The expected total of 21 % is 1+2+3+4+5+6, so the three
    // user facilities stay outside it.
    for (double duration = 50.5; const auto facility : {on_step_total, delayed_processing, abm, mapgen, spawn_onstep,
                                                        onactivate_total, user_1, user_2, user_3}) {
        tracing.zelk_warn_long_fct(tracing.zelk_get_time_ms() - duration, facility, "work");
        duration += 50.5;
    }
    finish_window();
    const std::string stats = labels(open_tab(4));
    EXPECT_THAT(stats, StartsWith("Facility            Current   Abs.Max   Maximum   |" + std::string(50, '-') +
                                  "|Total               |21.00%    |10"));
    // The first alternative swallows the two maximum columns and the second the bar after the
    // name, which leaves "Onstep 1.00% " of a whole row.
    EXPECT_EQ(std::regex_replace(stats.substr(stats.find("Onstep")), std::regex(R"( *\|\d+ *\|[^|]*\|| *\|)"), " "),
              "Onstep 1.00% Job processing 2.00% ABM 3.00% MapGen 4.00% Spawn onstep 5.00% Activate 6.00% "
              "User 1 7.00% User 2 8.00% User 3 9.00% ");

    // An idle window with one walker fewer separates current from maximum: ABM falls to 0 % but
    // keeps its 3 %, and the mobs read 1 and 2.
    mobs("test:walker").back().remove();
    finish_window();
    EXPECT_THAT(labels(open_tab(4)), testing::ContainsRegex(R"(ABM +\|0.00%     \|1(49|50)       \|3.00%     \|)"));
    set_time(0.5);
    zelk_rtd().total_spawned = 17;
    EXPECT_EQ(labels(open_tab(5)),
              "Timesource:|engine microsecond clock      |Daytime:|0.50|"
              "Active Mobs         |     1    |          |     2    |"
              "Jobqueue            |     0    |0         |     0    |"
              "Mobs spawned by mapgen this session:|17|");
}

}  // namespace
}  // namespace orvane::test
