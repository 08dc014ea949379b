/*
 * Prints what a mob is doing to the console when its debug hook is chosen. rightclick_callback
 * calls the describe functions in turn, for state, motion, combat and attention, and these write
 * aligned lines through line and sub_line. The mob itself is only read, but describe_path also
 * marks the path's points.
 */
#include "zelk/debug.h"
#include "zelk/interactions/combat_target.h"
#include "zelk/movement/mgen_follow.h"
#include "zelk/movement/mgen_path.h"
#include "zelk/movement/movement_generic.h"
#include "zelk/movement/path.h"

namespace orvane::zelk::zelk_debug {
namespace {

using namespace movement_generic;

// Labels are brought to this width so that the values start in one column.
constexpr std::size_t label_width = 29;

void line(const Mob& mob, std::string_view label, const auto&... value) {
    mob.zelk_rtd.zelk_print("ZELK: \t", zelk_fixed_size_string(label, label_width), value...);
}

// Indented by one more tab than line, for details that belong to the line above.
void sub_line(const Mob& mob, std::string_view label, const auto&... value) {
    mob.zelk_rtd.zelk_print("ZELK: \t\t", zelk_fixed_size_string(label, label_width), value...);
}

std::string dump_target(const Target& target) {
    // An unset target has neither position nor object, so it must be caught before the two are
    // told apart.
    if (!target.is_set()) return dump({});
    return target.zelk_is_pos() ? printpos(target.position()) : identity(target.object());
}

void describe_following(const Mob& mob) {
    const MovementData& movement = mob.dynamic_data.movement;
    // Without a target position the movement is judged against the spawnpoint.
    const Vec3 goal = movement.target.position().value_or(mob.dynamic_data.spawning.spawnpoint);
    sub_line(mob, "movement state:", mgen_follow::identify_movement_state(mob.zelk_rtd, mob.getbasepos(), goal));
    sub_line(mob, "guard spawnpoint:", movement.guardspawnpoint);
    sub_line(mob, "target:", dump_target(movement.target));
}

void describe_path(const Mob& mob, const PathMovementData& walk) {
    sub_line(mob, "path index:", walk.next_path_index);
    // The walk data can exist without a path. The index is still printed then, but the points and
    // the distance are left out.
    if (!walk.path) return sub_line(mob, "path:", dump({}));

    std::string points;
    for (const Vec3 point : *walk.path) points += str(points.empty() ? "" : ", ", printpos(point));
    sub_line(mob, "path:", "{", points, "}");
    zelk_path::mark_points(mob.zelk_rtd, *walk.path);
    sub_line(mob, "distance to next point:", p_mov_gen::distance_to_next_point(mob, mob.position()));
}

void describe_state(const Mob& mob) {
    const DynamicData& dynamic = mob.dynamic_data;
    // The generator is dereferenced unchecked, so the mob must already have been given one.
    const std::string& generator = dynamic.current_movement_gen->name;
    line(mob, "Current state:", mob.current_state().name);
    line(mob, "Current movgen:", generator);
    // A mob on a path gets both blocks, the one on following and then the one on its path.
    if (generator == "follow_mov_gen" || generator == "mgen_path") describe_following(mob);
    if (generator == "mgen_path" && dynamic.p_movement) describe_path(mob, *dynamic.p_movement);
    line(mob, "Time to state change:", dynamic.state.time_to_next_change, " seconds");
}

void describe_motion(const Mob& mob) {
    const Vec3 base = mob.getbasepos();
    // The next position is derived from the present velocity and acceleration, then rated by the
    // same function as the current one, so the two state lines can be compared.
    Vec3 predicted = predict_next_block(base, mob.object.velocity(), mob.object.acceleration());
    if (!mob.data.movement.canfly) predicted.y = base.y;  // a walker's way is judged at the level where it stands
    line(mob, "Current environmental state:", suitability_at(mob, base));
    line(mob, "Can fly:", mob.data.movement.canfly);
    line(mob, "Current accel:", printpos(mob.object.acceleration()));
    line(mob, "Current speed:", printpos(mob.object.velocity()));
    line(mob, "Spawnpoint:", printpos(mob.dynamic_data.spawning.spawnpoint));
    line(mob, "Spawner:", dump(mob.dynamic_data.spawning.spawner));
    line(mob, "Current pos:", printpos(base));
    line(mob, "Predicted pos:", printpos(predicted));
    line(mob, "Predicted state:", suitability_at(mob, predicted));
}

void describe_attention(const Runtime& zelk_rtd, const AttentionData& attention) {
    zelk_rtd.zelk_print("ZELK: \t Current attention table:");
    for (const auto& [object, value] : attention.watched_objects) {
        zelk_rtd.zelk_print("ZELK: \t\t ", identity(object), ": ", value);
    }
    // The top object may be unset, in which case its line is left out. A player is shown by name,
    // anything else by its identity.
    if (const Object top = attention.most_relevant_target) {
        zelk_rtd.zelk_print("ZELK: \t", zelk_fixed_size_string("Top attention object:", label_width - 1),
                            top.is_player() ? str(top.player_name()) : identity(top));
    }
}

}  // namespace

void rightclick_callback(Mob& mob, const Player&) {
    const Runtime& zelk_rtd = mob.zelk_rtd;
    const Seconds spawntime = mob.dynamic_data.spawning.original_spawntime;
    // The age is the current time less the original spawn time: a mob spawned at 380 and inspected
    // at 500 is alive for 120 seconds.
    zelk_rtd.zelk_print("ZELK: ", mob.data.name, " ", identity(mob.object), " is alive for ",
                        zelk_rtd.zelk_get_current_time() - spawntime, " seconds");
    line(mob, "Absolute spawntime:", spawntime);
    describe_state(mob);
    describe_motion(mob);
    // Combat and attention data are absent in some mobs, so each block depends on its pointer. A
    // fight without a target passes an empty Object on to get_target_name.
    if (const CombatData* fight = mob.dynamic_data.combat.get()) {
        line(mob, "Current combat target:", fighting::get_target_name(fight->target.value_or(Object())));
    }
    if (mob.dynamic_data.attention) describe_attention(zelk_rtd, *mob.dynamic_data.attention);
}

}  // namespace orvane::zelk::zelk_debug
