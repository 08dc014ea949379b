/*
 * Runs a mob's bomb in two stages that share one timestamp. The trigger stores the time at which a
 * target came within range, and the handler sets the bomb off once the delay has passed since
 * then. The blast harms objects, then nodes, then lights fires, and kills the mob last.
 */
#include "zelk/interactions/self_destruct.h"

#include "zelk/core/sound.h"
#include "zelk/interactions/area_damage.h"
#include "zelk/interactions/cool_down.h"
#include "zelk/interactions/death.h"

namespace orvane::zelk::fighting {
namespace {

void fill_with_fire(const Runtime& zelk_rtd, Vec3 pos, double edge) {
    if (!zelk_rtd.fire_enabled) {
        return zelk_rtd.log(LOGLEVEL_NOTICE, "ZELK: self destruct without fire isn't really impressive!");
    }
    const Node flame{zelk_rtd.registry.content_id(flame_name)};
    // Half the edge is passed on, so a bomb range of 6 gives 3 here. Only air turns to flame, so
    // what the blast has left standing stays.
    for_nodes_around(pos, edge / 2, [&](NodePos node) {
        if (zelk_rtd.map.content(node) == ContentId::air) zelk_rtd.map.set_node(node, flame);
    });
}

}  // namespace

void self_destruct_trigger(Mob& mob, double distance, Seconds now) {
    const auto& bomb = mob.data.combat->self_destruct;
    auto& triggered = mob.dynamic_data.combat->ts_self_destruct_triggered;
    // A fuse that is already lit keeps its first time, so a target that lingers doesn't delay the
    // blast.
    if (bomb && distance <= bomb->range && !triggered) triggered = now;
}

bool self_destruct_handler(Mob& mob, Seconds now) {
    const auto& bomb = mob.data.combat->self_destruct;
    const auto& triggered = mob.dynamic_data.combat->ts_self_destruct_triggered;
    if (!bomb || !triggered || !has_passed(bomb->delay, *triggered, now)) return false;

    const Runtime& zelk_rtd = mob.zelk_rtd;
    const Vec3 pos = mob.position();
    sound::play(zelk_rtd, pos, mob.data.sound.self_destruct);
    zelk_do_area_damage(zelk_rtd, pos, Object(), bomb->damage, bomb->range);
    zelk_do_node_damage(zelk_rtd, pos, NodeSet(), bomb->node_damage_range, 1 - 1 / bomb->node_damage_range);
    fill_with_fire(zelk_rtd, pos, bomb->range);
    die(mob, "self destruct");
    return true;
}

}  // namespace orvane::zelk::fighting
