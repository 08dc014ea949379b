/*
 * Starts and ends a mob's patrol along a player's path. A right click ends a running patrol or
 * else offers the player's own paths, and the form's answer comes back through switch_patrol. The
 * field patrol_state_before ties this together: it is set exactly while the mob patrols, and holds
 * the state to return to.
 */
#include "zelk/core/mob_state.h"
#include "zelk/interactions/combat_target.h"
#include "zelk/movement/path.h"

namespace orvane::zelk::zelk_path {
namespace {

struct Patroller {
    Object object;
};

// Needs a kind with a patrol and a path that exists, as switch_patrol and answer_patrol_menu
// check.
void start_patrol(Mob& mob, const PathName& path) {
    DynamicData& dynamic = mob.dynamic_data;
    const State* patrol = mob_state::get_state_by_name(mob.data, mob.data.patrol->state);
    zelk_assert_backtrace(patrol != nullptr, "a patrol must name one of the mob's states");
    fighting::end_fight(mob);
    // A mob that changes from one path to another keeps the state it first had. Noting it again
    // would record the patrol state itself, and the patrol could not be left.
    if (!dynamic.patrol_state_before) {
        // After a reload a mob still patrols, but no longer knows what it did before.
        dynamic.patrol_state_before =
            dynamic.state.current == patrol ? &mob_state::default_state(mob.data) : dynamic.state.current;
        mob_state::lock(mob, true);
    }
    mob_state::change_state(mob, patrol);

    // The path data is set after the change of state, so it replaces whatever movement data that
    // change leaves.
    dynamic.p_movement = std::make_unique<PathMovementData>(PathMovementData{
        .path = mob.zelk_rtd.path_data.getpoints(path.ownername, path.pathname),
        .pathowner = path.ownername,
        .pathname = path.pathname,
    });
    dynamic.movement.target = {};  // a point of the path that it walked before would hold it for ever
}

void end_patrol(Mob& mob) {
    // Clearing the field first marks the patrol as ended, and a second call finds null and does
    // nothing.
    const State* before = std::exchange(mob.dynamic_data.patrol_state_before, nullptr);
    if (!before) return;
    fighting::end_fight(mob);
    mob_state::change_state(mob, before);
    mob_state::lock(mob, false);
}

}  // namespace

bool config_check(const Mob& mob) {
    return mob.data.patrol.has_value();
}

std::string buttontext(const Mob& mob) {
    return mob.dynamic_data.patrol_state_before ? "Disable path" : "Select path";
}

void mob_rightclick_callback(Mob& mob, const Player& player) {
    if (mob.dynamic_data.patrol_state_before) return switch_patrol(mob, std::nullopt);

    const auto handle = mob.zelk_rtd.data_store.zelk_global_data_store(player, Patroller{mob.object});
    std::vector<std::string> own_paths;
    // Other owners' paths are left out even for an administrator: a button carries only the path's
    // name, and the answer takes the clicking player as its owner.
    for (const PathName& path : mob.zelk_rtd.path_data.get_pathlist(player.name(), false)) {
        own_paths.push_back(path.pathname);
    }
    Form buttons;
    const double y = add_path_buttons(buttons, str("zelkpath:", handle, ":"), own_paths);
    player.show_form(patrol_form, Form().size(4.5, y - 0.25).raw(buttons.text()).text());
}

void answer_patrol_menu(Runtime& zelk_rtd, const Player& player, const FormFields& fields) {
    for (const auto& [field, value] : fields) {
        const auto parts = split(field, ':');
        if (parts.size() < 3 || parts[0] != "zelkpath") continue;
        const auto patroller = zelk_rtd.data_store.zelk_global_data_get<Patroller>(player, parts[1]);
        Mob* mob = patroller ? active_mob(patroller->object) : nullptr;
        const PathName path{player.name(), decode_name(parts[2])};
        // The mob or the path may have gone while the form was open, so both are looked up again.
        if (mob && zelk_rtd.path_data.find(path.ownername, path.pathname)) switch_patrol(*mob, path);
    }
}

void switch_patrol(Mob& mob, const std::optional<PathName>& path) {
    if (path && mob.data.patrol && !mob.data.patrol->state.empty()) {
        start_patrol(mob, *path);
    } else {
        // A path for a kind that names no patrol state also ends up here, and changes nothing
        // unless a patrol is on.
        end_patrol(mob);
    }
}

}  // namespace orvane::zelk::zelk_path
