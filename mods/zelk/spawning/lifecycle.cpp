/*
 * Creates, removes and exchanges mobs. A replacement builds the heir while the old mob still
 * stands, removes the old one once the heir has proved able to live there, and then hands over its
 * data. The replaced mark tells remove() whether a mob may go to mob_preserve, so it has to change
 * between those steps.
 */
#include "zelk/spawning/lifecycle.h"

#include "zelk/core/activation.h"
#include "zelk/core/lifebar.h"
#include "zelk/interactions/factions.h"

namespace orvane::zelk::spawning {

Object spawn_and_check(Runtime& zelk_rtd, std::string_view name, Vec3 pos, std::string_view text) {
    zelk_assert_validpos(pos);
    const Object object = zelk_rtd.objects.add_entity(pos, name);
    if (object) {
        zelk_rtd.log(LOGLEVEL_INFO, "ZELK: spawning ", name, " entity by ", text, " at position ", printpos(pos));
    } else {
        zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK BUG!!! no ", name, " object has been created by ", text, "!");
    }
    return object;
}

void remove(Mob& mob, std::optional<std::string_view> reason) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    // Set before the steps below, so that a call made from within them returns at once.
    if (std::exchange(mob.removed, true)) return;
    if (zelk_rtd.switches.zelk_log_removed_entities) {
        reason = reason.value_or("unknown");
        zelk_rtd.log(LOGLEVEL_NOTICE, "ZELK: removing ", mob.data.name, " at ", printpos(mob.position()),
                     " due to: ", *reason);
    }
    // While its predecessor is staying, replace_entity() can still fall back on that mob, so a
    // failed heir is not handed over.
    if (mob.replaced != Predecessor::staying) zelk_rtd.mob_preserve.handle_remove(mob, reason);
    zelk_lifebar::del(mob.lifebar);
    mob.object.remove();
}

// The saved owner is put in place first, because remove() passes the mob on to mob_preserve.
void remove_uninitialized(Mob& mob, const PermanentData& saved) {
    mob.dynamic_data.spawning = {
        .player_spawned = saved.playerspawned, .spawnpoint = saved.spawnpoint, .spawner = saved.spawner};
    remove(mob, "remove uninitialized");
}

Object replace_entity(Mob& mob, std::string_view name, Age age) {
    Runtime& zelk_rtd = mob.zelk_rtd;
    const EntityDef* new_type = zelk_rtd.registry.entity_def(name);
    if (!new_type) {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: replace_entity: Bug no ", name, " is registred");
        return {};
    }
    if (name == mob.kind.name) {
        zelk_rtd.log(LOGLEVEL_INFO, "ZELK: not replacing ", name, " by entity of same type!");
        return {};
    }

    // The heir comes first, so that the mob lives on as it was if the heir cannot live there.
    SpawningData& origin = mob.dynamic_data.spawning;
    // Kept for the way back, since the new time goes into the old mob's own data, which the heir
    // inherits.
    const Seconds spawntime = origin.original_spawntime;
    if (age == Age::restart) origin.original_spawntime = zelk_rtd.zelk_get_current_time();
    const std::vector<std::string> memberships = zelk_factions::leave_all(mob);  // a tamed wolf leaves the pack
    // With the mob's text the heir is saved, or stashed, as its owner's even if its activation does not complete, and
    // a kind that is disabled keeps it until the kind is back.
    const Vec3 pos = mob.getbasepos().above(-new_type->collisionbox.y1);
    const Object heir = add_replacement(zelk_rtd, name, pos, mob.get_staticdata(), Predecessor::staying);
    if (heir.is_removed()) {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: replace_entity 4 : Bug no ", name, " has been created");
        origin.original_spawntime = spawntime;
        zelk_factions::setupentity(mob, memberships);
        return {};
    }

    Mob* successor = heir.entity<Mob>();
    // The old mob is now certain to go, so a later removal of the heir must reach mob_preserve.
    if (successor) successor->replaced = Predecessor::leaving;
    // Health and yaw are read while the object still exists. The dynamic data move only after
    // remove(), which works on the old mob with its data in place.
    Inheritance inheritance{{}, mob.object.hp(), mob.object.yaw()};
    remove(mob, "replaced");
    inheritance.data = std::move(mob.dynamic_data);
    if (successor && successor->is_active()) {
        inherit(*successor, std::move(inheritance));
    } else {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: replace_entity: dynamic data not set for ", name,
                     " maybe delayed activation?");
        if (successor) successor->dyndata_delayed = std::make_unique<Inheritance>(std::move(inheritance));
    }
    return heir;
}

Object add_replacement(Runtime& zelk_rtd, std::string_view name, Vec3 pos, std::string_view staticdata,
                       Predecessor predecessor) {
    // Marks only the entity created by the next call; left set, it would make later ones look like
    // replacements.
    zelk_rtd.replacing_NOW = predecessor;
    const Object replacement = zelk_rtd.objects.add_entity(pos, name, staticdata);
    zelk_rtd.replacing_NOW = Predecessor::none;
    return replacement;
}

}  // namespace orvane::zelk::spawning
