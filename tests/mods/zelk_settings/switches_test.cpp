// Each switch is set in the form and judged by what happens in the world. The one that deletes disabled mobs is tested
// with the blacklist.
#include "tests/mods/zelk_settings/settings_form_test.h"

namespace orvane::test {
namespace {

const std::string rat = "animal_rat:rat";
const std::string vombie = "animal_vombie:vombie";

using Game = SettingsFormTest;

// Generates a chunk that nobody has seen.
void explore(Game& game) {
    // The move is relative to the player, so a second call in the same session goes on to further
    // land instead of returning to a chunk that already exists.
    game.go_to(*game.player().position() + Vec3{160, 0, 0});
}

Object vombie_in_the_night(Game& game) {
    game.set_time(0);
    return game.spawn(vombie, {6, 1.5, 0});
}

// Two rats at one spot are what both logging switches need: one check looks for the overlap
// warning, the other for the removal that follows.
void put_a_rat_into_another(Game& game) {
    game.spawn(rat, {4, 0.6, 0});
    game.spawn(rat, {4, 0.6, 0});
    game.step();
}

// The counter runs through the session, so once land has been populated this stays false until a
// restart brings a new runtime.
bool new_land_stays_empty(Game& game) {
    explore(game);
    game.wait(2);
    return game.zelk_rtd().total_spawned == 0;
}

bool rats_are_sprites(Game& game) {
    return game.place_mob(rat, {4, 0, 0}).entity_def()->look.visual == "sprite";
}

// The walker is the kind that the test equips with a secondary algorithm. Earlier walkers are
// removed before the call, so any found here came with the new land.
bool new_land_has_secondary_kinds(Game& game) {
    explore(game);
    game.wait(2);
    return !game.mobs("test:walker").empty();
}

bool an_overlap_is_logged(Game& game) {
    put_a_rat_into_another(game);
    return game.logged("within something else!");
}

// The vombie is placed at midnight and noon is set afterwards, so the flames are awaited on a mob
// that was there before the light.
bool vombies_show_flames(Game& game) {
    vombie_in_the_night(game);
    game.set_time(0.5);
    return game.wait_until([&] { return !game.objects("animal_vombie:vombie_flame").empty(); }, 3);
}

bool a_removal_is_logged(Game& game) {
    put_a_rat_into_another(game);
    return game.logged("ZELK: removing rat at ");
}

bool a_stranger_cannot_catch(Game& game) {
    const Object pet = game.place_mob(rat, {4, 0, 0});
    game.join("bob");
    game.wield("animalmaterials:net");
    game.punch(pet);
    const bool refused = game.count(rat) == 0;
    // A rat that was caught is taken away again and alice becomes the current player, because this
    // check runs three times and the form is submitted in between.
    game.inventory().remove_item("main", {rat, 1});
    game.leave();
    game.as("alice");
    return refused;
}

bool rats_get_a_lifebar(Game& game) {
    return game.mob(game.place_mob(rat, {4, 0, 0})).lifebar.exists();
}

bool mobs_are_counted(Game& game) {
    game.place_mob(rat, {4, 0, 0});
    // Six seconds outlast one statistics window of 5.05 seconds, so the count has been calculated
    // at least once.
    game.wait(6);
    return game.zelk_rtd().tracing.statistics().mobs.current > 0;
}

bool new_land_queues_jobs(Game& game) {
    // The wait comes first, to let jobs of earlier land run off. The queue is then read right
    // after exploring, before further waiting could empty it.
    game.wait(2);
    explore(game);
    return game.zelk_rtd().zelk_job_queue.size() > 0;
}

bool vombies_head_straight_for_their_prey(Game& game) {
    // A reference to the pointer is kept, not a copy, so the loop sees the movement once the mob
    // gets one. A path of a single point is the straight line that is expected without
    // pathfinding.
    const auto& walk = game.mob(vombie_in_the_night(game)).dynamic_data.p_movement;
    EXPECT_TRUE(game.wait_until([&] { return walk && walk->path; }, 10));
    return walk && walk->path && walk->path->size() == 1;
}

bool spawners_answer_a_punch(Game& game) {
    game.punch(game.spawn("animal_rat:rat_spawner_shadows", {4, 1, 0}));
    return !game.output.prints.empty() && game.output.prints.back().starts_with("ZELK: punched spawner");
}

// has_effect answers true when the world behaves as it should with the box ticked, also for
// switches that disable something. needs_restart marks those whose change shows only after the
// next start.
struct Switch {
    std::string checkbox;
    bool (*has_effect)(Game&);
    bool on_at_first = false;
    bool needs_restart = false;
};

// GoogleTest finds this by argument type and uses the text as the test's name, so a checkbox must
// be unique and made of letters, digits and underscores.
void PrintTo(const Switch& row, std::ostream* out) {
    *out << row.checkbox;
}

const Switch switches[] = {
    {.checkbox = "disable_animal_spawning", .has_effect = new_land_stays_empty, .needs_restart = true},
    {.checkbox = "disable_3d_mode", .has_effect = rats_are_sprites, .needs_restart = true},
    {.checkbox = "animal_spawning_secondary", .has_effect = new_land_has_secondary_kinds, .needs_restart = true},
    {.checkbox = "log_bug_warnings", .has_effect = an_overlap_is_logged},
    {.checkbox = "vombie_3d_burn_animation_enabled", .has_effect = vombies_show_flames},
    {.checkbox = "log_removed_entities", .has_effect = a_removal_is_logged},
    {.checkbox = "grief_protection", .has_effect = a_stranger_cannot_catch},
    {.checkbox = "lifebar", .has_effect = rats_get_a_lifebar, .on_at_first = true},
    {.checkbox = "enable_statistics", .has_effect = mobs_are_counted, .needs_restart = true},
    {.checkbox = "delayed_spawning", .has_effect = new_land_queues_jobs, .on_at_first = true, .needs_restart = true},
    {.checkbox = "disable_pathfinding", .has_effect = vombies_head_straight_for_their_prey, .on_at_first = true},
    {.checkbox = "show_spawners", .has_effect = spawners_answer_a_punch, .needs_restart = true},
};

class SwitchTest : public SettingsFormTest, public testing::WithParamInterface<Switch> {
protected:
    bool is_ticked(const std::string& form) {
        // A checkbox is written as name, caption and state. If it is missing, extract() returns
        // its "no match" text, which counts as not ticked.
        return extract(form, "cb_2_" + GetParam().checkbox + R"(;[^;]*;(\w+))") == "true";
    }

    bool has_effect() {
        // Mobs, log lines and prints of an earlier call would otherwise be taken for the effect of
        // this one.
        for (const Object object : objects()) object.remove();
        output = {};
        return GetParam().has_effect(*this);
    }
};

// The box and the world are compared three times: at first, after the change and after a restart.
// For "disable_3d_mode" the box reads false, true, true and the effect false, false, true; for
// "lifebar" both read true, false, false.
TEST_P(SwitchTest, HasItsEffectAndIsKept) {
    zelk::MobDefinition latecomer = walker();
    latecomer.spawning.secondary_algorithms = {{.algorithm = "willow_mapgen", .rate = 1, .density = 40, .height = 2}};
    start_as_admin({.mods = {"animal_rat", "animal_vombie"}, .log_level = LogLevel::info}, {latecomer});
    const Switch& row = GetParam();
    const bool at_first = row.on_at_first, changed = !at_first;
    EXPECT_EQ(is_ticked(open_tab(2)), at_first);
    EXPECT_EQ(has_effect(), at_first);

    EXPECT_EQ(is_ticked(set_switch(row.checkbox, changed)), changed);
    EXPECT_EQ(has_effect(), row.needs_restart ? at_first : changed);

    // The restart shows that the change was stored, and gives the switches that are read at a
    // start their chance to act.
    restart();
    EXPECT_EQ(is_ticked(open_tab(2)), changed);
    EXPECT_EQ(has_effect(), changed);
}

INSTANTIATE_TEST_SUITE_P(, SwitchTest, testing::ValuesIn(switches), testing::PrintToStringParamName());

}  // namespace
}  // namespace orvane::test
