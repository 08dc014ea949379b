// What the creature mods tell the log while they load, and the materials that they share.
#include <algorithm>

#include "tests/mods/creatures/animals.h"

namespace orvane::test {
namespace {

// Its lines, in the order in which it logs them.
struct Mod {
    std::string name;
    std::vector<std::string> lines;
};

// The lines are compared whole, so uneven spacing, a trailing blank or a missing tab is part of
// what is expected. Two examples are the blank after the dots of animal_deer and the line "adding
// mob dm", which has no tab.
const Mod mods[] = {
    {"animal_cow",
     {"MOD: animal_cow mod loading ...", "\tadding baby_calf_f", "\tadding baby_calf_m", "\tadding cow",
      "\tadding steer", "MOD: animal_cow mod             version 0.1.3 loaded"}},
    {"animal_sheep",
     {"MOD: animal_sheep mod loading ...", "\tadding animal sheep", "\tadding animal sheep_naked",
      "\tadding animal lamb", "MOD: animal_sheep mod           version 0.1.3 loaded"}},
    {"animal_deer",
     {"MOD: animal_deer mod loading ... ", "\tadding mob deer_m", "\tadding mob deer_f",
      "MOD: animal_deer mod            version 0.1.3 loaded"}},
    {"animal_rat",
     {"MOD: animal_rat loading ...", "\tadding rat", "MOD: animal_rat mod             version 0.0.11 loaded"}},
    {"animal_wolf",
     {"MOD: mob_wolf loading ...", "\tadding mob wolf", "\tadding mob tamed_wolf",
      "MOD: animal_wolf mod            version 0.0.17 loaded"}},
    {"animal_clownfish",
     {"MOD: animal_clownfish mod loading ...", "\tadding animal clownfish",
      "MOD: animal_clownfish mod       version 0.0.10 loaded"}},
    {"animal_fish_blue_white",
     {"MOD: animal_fish_blue_white loading ...", "\tadding mob fish_blue_white",
      "MOD: animal_fish_blue_white mod version 0.1.0 loaded"}},
    {"mob_shark", {"MOD: mob_shark loading ...", "\tadding mob shark", "MOD: mob_shark mod version 0.0.1 loaded"}},
    {"animal_gull",
     {"MOD: animal_gull loading ...", "\tadding mob gull", "MOD: animal_gull mod            version 0.0.14 loaded"}},
    {"animal_big_red",
     {"MOD: animal_big_red mod loading ...", "\tadding mob big_red",
      "MOD: animal_big_red mod         version 0.0.20 loaded"}},
    {"animal_creeper",
     {"MOD: animal_creeper mod loading ...", "\tadding mob creeper",
      "MOD: animal_creeper mod         version 0.0.19 loaded"}},
    {"animal_dm",
     {"MOD: animal_dm loading ...", "adding mob dm", "MOD: animal_dm mod              version 0.0.20 loaded"}},
    {"mob_oerkki",
     {"MOD: mob_oerkki mod loading ...", "\tadding mob oerkki", "MOD: mob_oerkki mod         version 0.0.4 loaded"}},
    {"animal_vombie",
     {"MOD: loading animal_vombie ... ", "\tadding mob vombie",
      "MOD: animal_vombie mod          version 0.0.26 loaded"}},
    {"mob_slime",
     {"MOD: mob_slime mod loading ...", "\tadding mob slime_L", "\tadding mob slime_M", "\tadding mob slime_S",
      "MOD: mob_slime mod              version 0.0.13 loaded"}},
    {"mob_archer",
     {"MOD: mob_archer mod loading ...", "\tadding mob archer",
      "MOD: mob_archer mod                version 0.0.5 loaded"}},
    {"mob_guard",
     {"MOD: mob_guard mod loading ...", "\tadding mob guard",
      "MOD: mob_guard mod                version 0.0.4 loaded"}},
    {"mob_npc",
     {"MOD: mob_npc mod loading ...", "\tadding mob npc_trader", "\tadding mob npc",
      "MOD: mob_npc mod                version 0.0.14 loaded"}},
    {"barn", {"MOD: barn mod loading ...", "MOD: barn mod version 0.0.11 loaded"}},
    {"trap", {"MOD: trap mod loading ...", "MOD: trap mod                    version 0.0.3 loaded"}},
};

// Loads all the mods of the table into one world and then looks for the lines of each mod
// separately. Other lines may stand between them, but their own order must hold.
TEST_F(AnimalTest, EachModLogsItsLoadingItsKindsAndItsVersion) {
    std::vector<std::string> names;
    for (const Mod& mod : mods) names.push_back(mod.name);
    start({.mods = names});
    const std::vector<std::string> logged = log_lines(LogLevel::action);
    for (const Mod& mod : mods) {
        // Each mod is searched for from the start of the log, so the order in which the mods load
        // need not be that of the table.
        auto from = logged.begin();
        for (const std::string& line : mod.lines) {
            // The next search begins at the line just found, so a line that was logged too early
            // is missed. Once a line is missing, the search stands at the end and the mod's
            // remaining lines are reported as well.
            from = std::find(from, logged.end(), line);
            EXPECT_NE(from, logged.end())
                << mod.name << " did not log, or not in its order: " << testing::PrintToString(line);
        }
    }
    // This mod is not in the table, so it gets loaded only because others need it. Its line is
    // looked for among the prints, not in the log.
    EXPECT_THAT(output.prints, testing::Contains("animalmaterials mod version 0.0.7 loaded"));
}

TEST_F(AnimalTest, EveryMaterialThatCreaturesGiveExistsAndMeatAndFishCanBeEaten) {
    // The number is the change in health from eating the item: negative for harmful meat, and 0
    // for things that cannot be eaten.
    const std::pair<std::string, int> materials[] = {
        {"meat_beef", 1},         {"meat_lamb", 1},
        {"meat_venison", 1},      {"meat_undead", -2},
        {"meat_toxic", -5},       {"fish_clownfish", 1},
        {"fish_bluewhite", 1},    {"fish_shark", 1},
        {"meat_raw", 1},          {"milk", 1},
        {"coat_cattle", 0},       {"deer_horns", 0},
        {"fur_deer", 0},          {"fur", 0},
        {"shark_tooth", 0},       {"shark_skin", 0},
        {"contract", 0},          {"saddle", 0},
        {"sword_deamondeath", 0}, {"feather", 0},
    };
    start_with_mods({"animalmaterials"});
    for (const auto& [name, eaten_for] : materials) {
        SCOPED_TRACE(name);
        const std::string item = "animalmaterials:" + name;
        // A missing item ends the whole test here, since the steps below cannot work without it.
        ASSERT_NE(host().registry().item_def(item), nullptr);
        // Starting at 10 leaves room both ways: meat_toxic must bring it to 5 and milk to 11, with
        // neither end of the health range in the way.
        player().set_hp(10);
        wield(item);
        use();
        EXPECT_EQ(player().hp(), 10 + eaten_for);
        // Food is used up by eating, while a thing with the value 0 must still be there. For
        // meat_undead that means health 8 and count 0, for a saddle health 10 and count 1.
        EXPECT_EQ(count(item), eaten_for == 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace orvane::test
