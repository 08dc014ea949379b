#include "zelk/interactions/harvesting.h"

#include "zelk/core/sound.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::zelk::harvesting {
namespace {

bool is_catchable(const Mob& mob) {
    return mob.data.catching && !mob.data.catching->tool.empty();
}

// Also against explosions and other mobs, which a griefer could use as well as a sword.
bool is_protected_from(const Mob& mob, Object hitter) {
    return mob.zelk_rtd.switches.zelk_grief_protection && mob.dynamic_data.spawning.player_spawned &&
           !mob.is_owned_by(hitter);
}

bool wields(const Player& player, std::string_view tool) {
    return player && !tool.empty() && player.wielded_item().name == tool;
}

// What does not fit is not given: a product is not worth a refusal.
void give(const Player& player, std::string_view item) {
    if (!item.empty()) player.inventory().add_item("main", str(item, " 1"));
}

void catch_mob(Mob& mob, const Player& player) {
    const Catching& catching = *mob.data.catching;
    if (catching.consumed && player.inventory().remove_item("main", {catching.tool, 1}).empty()) {
        return mob.zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR,
                                             "ZELK: BUG!!! player is wearing a item he doesn't have in inventory!!!");
    }
    // A mob that does not fit stays where it is and the tool comes back, so that nothing caught is lost.
    const std::string item = mob.data.generic.addoncatch.value_or(mob.kind.name);
    if (!item.empty() && !player.inventory().add_item("main", str(item, " 1")).empty()) {
        if (catching.consumed) player.inventory().add_item("main", {catching.tool, 1});
        return;
    }
    // Only a catch that happens sounds like one.
    sound::play(mob.zelk_rtd, mob.position(), mob.data.sound.catch_);
    spawning::remove(mob, "cought");
}

void wear_tool(const Registry& registry, const Player& player, double uses) {
    ItemStack tool = player.wielded_item();
    registry.add_wear(tool, max_wear / uses);
    player.set_wielded_item(std::move(tool));
}

// An attempt that comes too early gives nothing, but has all its other effects. One on a mob that cannot take its
// harvested form where it stands has none.
void harvest_mob(Mob& mob, const Player& player, Seconds now) {
    const Harvest& harvest = *mob.data.harvest;
    const ItemStack one_tool(harvest.tool, 1);
    if (harvest.tool_consumed && !player.inventory().contains_item("main", one_tool)) return;
    const bool is_due = harvest.min_delay < 0 || mob.dynamic_data.harvesting->ts_last + harvest.min_delay < now;
    if (!harvest.transforms_to.empty() && !spawning::replace_entity(mob, harvest.transforms_to)) return;
    if (!harvest.tool_consumed && harvest.max_tool_usage) {
        wear_tool(mob.zelk_rtd.registry, player, *harvest.max_tool_usage);
    }

    if (is_due) {
        give(player, harvest.result);
        if (harvest.tool_consumed) player.inventory().remove_item("main", one_tool);
    }
    if (harvest.transforms_to.empty()) mob.dynamic_data.harvesting->ts_last = now;
    sound::play(mob.zelk_rtd, mob.position(), mob.data.sound.harvest);
}

}  // namespace

bool config_check(const Mob& mob) {
    return is_catchable(mob) || mob.data.harvest;
}

void init_dynamic_data(Mob& mob, Seconds now) {
    mob.dynamic_data.harvesting = {.ts_last = now};
}

bool callback(Mob& mob, const Punch& punch, Seconds now) {
    if (is_catchable(mob) && is_protected_from(mob, punch.hitter)) return true;

    const Player player = punch.hitter.as_player();
    if (is_catchable(mob) && wields(player, mob.data.catching->tool)) {
        catch_mob(mob, player);
        return true;
    }
    if (mob.data.harvest && wields(player, mob.data.harvest->tool)) {
        harvest_mob(mob, player, now);
        return true;
    }
    return false;
}

bool transform(Mob& mob, Seconds now, Seconds) {
    // Each try that fails is a line in the log, and what stands in the way seldom goes at once.
    constexpr Seconds retry_interval = 20;
    const AutoTransform& growth = *mob.data.auto_transform;
    Seconds& next_try = mob.dynamic_data.next_growth_try;
    if (now - mob.dynamic_data.spawning.original_spawntime <= growth.delay || now < next_try) return true;
    if (spawning::replace_entity(mob, growth.result)) return false;
    next_try = now + retry_interval;
    return true;
}

}  // namespace orvane::zelk::harvesting
