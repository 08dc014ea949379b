#include <algorithm>
#include <filesystem>

#include "tests/simulation/actions.h"
#include "tests/simulation/forgery.h"
#include "zelk/runtime.h"

namespace orvane::test::simulation {
namespace {

void pause(Stage& stage) {
    stage.run("wait ", stage.random.range(1, 20) * 0.05);
}

void wait_long(Stage& stage) {
    stage.run("wait ", stage.random.range(10, 120));
}

void jump_in_time(Stage& stage) {
    stage.run("time ", stage.random.range(0, 20) * 0.05);
}

void change_player(Stage& stage) {
    if (stage.random.one_in(8)) stage.leave();
    stage.act_as(stage.any_player_name());
}

// Players share a few camps, so that they meet, and come back to what was unloaded.
void travel(Stage& stage) {
    constexpr NodePos camps[] = {{0, 4, 0},   {0, 4, 0},    {0, 4, 0},         {30, 4, 8},
                                 {168, 4, 8}, {0, -150, 0}, {30996, 4, -30996}};
    const bool explores = stage.random.one_in(8);
    const NodePos camp =
        explores ? NodePos{stage.random.range(-500, 500), 4, stage.random.range(-500, 500)} : stage.random.pick(camps);
    stage.run("goto ", word(camp));
    stage.run("goto ", word(stage.ground(0).above()));
}

// The game reads its files at the start only.
void damage_a_file(Stage& stage) {
    Host& host = stage.world.host();
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(stage.world.folder())) {
        if (!file.path().filename().string().starts_with("world.")) names.push_back(file.path().filename());
    }
    std::ranges::sort(names);
    const std::string& name = stage.random.pick(names);
    const std::string text = host.files().read(name).value();
    const Value content = host.deserialize(text);
    const std::string damaged = content.is_absent() || stage.random.one_in(8)
                                    ? tampered(stage.random, text)
                                    : host.serialize(tampered(stage.random, host, content));
    check(host.files().write(name, damaged), "cannot write to the world folder");
}

// So that a later kill falls back to a save made in the middle of the play.
void save(Stage& stage) {
    stage.run("save");
}

// As an operator may between two starts, and the mobs of those kinds stand still or vanish.
void switch_kinds_off(Stage& stage) {
    Random& random = stage.random;
    zelk::Runtime& zelk_rtd = stage.world.mod<zelk::Runtime>();
    const std::vector<std::string> kinds = zelk_rtd.registred_mob;
    Value::List off;
    for (int left = random.range(0, 6); left > 0; --left) off.emplace_back(random.pick(kinds));
    zelk_rtd.settings.set_serialized("zelk_blacklist", off);
    zelk_rtd.settings.zelk_set_world_setting("zelk_delete_disabled_mobs", random.one_in(2));
}

void restart(Stage& stage) {
    Random& random = stage.random;
    if (random.one_in(3)) switch_kinds_off(stage);
    if (random.one_in(2)) damage_a_file(stage);
    stage.shut_down(random.one_in(3) ? Stage::Ending::kill : Stage::Ending::stop);
    const std::vector<ModInfo> mods = linked_mods();
    stage.start_up(random.one_in(4) ? random.pick(mods).name : "");
    ++stage.reached["restarts"];
}

constexpr Action actions[] = {
    {150, pause}, {3, wait_long}, {10, jump_in_time}, {70, change_player}, {8, travel}, {2, save}, {4, restart},
};

}  // namespace

std::span<const Action> upheavals() {
    return actions;
}

}  // namespace orvane::test::simulation
