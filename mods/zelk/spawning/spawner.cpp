/*
 * Runs the spawner entities: each wakes, makes a pass of random tries around itself, and goes back
 * to sleep for a time that depends on the outcome. The step interval does the waiting, while
 * `next_pass_` only lets others ask how much of it is left. Spawners of one entry share a constant
 * `SpawnerType`, made at registration.
 */
#include "zelk/spawning/spawner.h"

#include <algorithm>

#include "zelk/spawning/population.h"
#include "zelk/spawning/position_checks.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk {
namespace {

bool is_free(const Runtime& zelk_rtd, const SpawnData& entry, NodePos pos) {
    return spawning::has_room_above(zelk_rtd, entry, pos) && spawning::is_safe(zelk_rtd, entry, pos) &&
           !spawning::position_in_use(zelk_rtd, pos.center(), entry) &&
           !spawning::population_density_limit(zelk_rtd, pos.center(), entry);
}

}  // namespace

void Spawner::on_activate(std::string_view) {
    const Milliseconds start = zelk_rtd_.tracing.zelk_get_time_ms();
    // Keeps punches from destroying the spawner; they still reach `on_punch`.
    object.set_armor_groups({{"immortal", 100}});
    // The first pass comes about a second after loading, whatever the respawn delay, as no
    // remaining time is saved.
    sleep(1);
    zelk_rtd_.tracing.zelk_warn_long_fct(start, Facility::spawn_onstep, "spawner_entity_activate");
}

void Spawner::on_step(Seconds) {
    const Milliseconds start = zelk_rtd_.tracing.zelk_get_time_ms();
    const Seconds respawndelay = *type_->entry->respawndelay;
    // With a delay of 60 the next pass follows after 60 seconds if a try was done with its place,
    // and after 30 if all 25 failed.
    sleep(make_pass() ? respawndelay : respawndelay / 2);
    zelk_rtd_.tracing.zelk_warn_long_fct(start, Facility::spawn_onstep, "spawner_entity_onstep_", spawner_mob_name());
}

void Spawner::sleep(Seconds time) {
    next_pass_ = zelk_rtd_.zelk_get_current_time() + time;
    object.set_step_interval(time);
}

bool Spawner::make_pass() {
    constexpr int max_tries = 25;
    const NodePos home = to_node(object.position().value_or(Vec3{}));
    for (int tries = 0; tries < max_tries; ++tries) {
        if (try_near(home)) return true;
    }
    return false;
}

bool Spawner::try_near(NodePos home) {
    constexpr int vertical_reach = 10;
    const SpawnData& entry = *type_->entry;
    // A density of 100 gives a reach of 40 nodes. The limit applies before the cast, so that a
    // huge density still fits an int.
    const int reach = static_cast<int>(std::min<double>(entry.density * 2 / 5, world_limit));
    NodePos pos = home + NodePos{zelk_rtd_.random.range(0, reach), 0, zelk_rtd_.random.range(0, reach)};

    // The scan begins at the ground under the lowest surface in reach, which is the one that a bird's spawner is over.
    const auto surface = zelk_get_surface(zelk_rtd_, pos.x, pos.z, pos.y - vertical_reach - 1, pos.y + vertical_reach);
    pos.y = surface.value_or(home.y);
    // `pos` is the space for the mob, while `spawnfunc` expects the ground: a surface at 12 is
    // passed on as 11, and a land family then creates the mob at 12. With the relaxed check a
    // missing surface is no obstacle, and the height of the spawner is used.
    return (type_->relaxed_y_check || (surface && is_free(zelk_rtd_, entry, pos))) && type_->spawnfunc(pos.below());
}

void Spawner::on_punch(const Punch& punch) {
    if (!visible_ || !punch.hitter.is_player()) return;
    const NodePos pos = to_node(object.position().value_or(Vec3{}));
    const NodeSet& air = zelk_rtd_.registry.node_set({"air"});
    zelk_rtd_.zelk_print("ZELK: punched spawner: ", object.entity_name(), " spawning: ", spawner_mob_name(),
                         " spawner suffix ", type_->suffix,
                         " air_around: ", spawning::count_around(zelk_rtd_, pos, air),
                         " min_light: ", zelk_min_light_around(zelk_rtd_, pos, 5, spawning::noon),
                         " ignore y check: ", type_->relaxed_y_check);
}

int zelk_spawner_around(const Runtime& zelk_rtd, std::string_view mob_name, Vec3 pos, double range) {
    zelk_assert_validpos(pos);
    return static_cast<int>(std::ranges::count_if(zelk_rtd.objects.inside_radius(pos, range), [&](Object object) {
        // The name spares most objects the cast.
        const Spawner* spawner = object.entity_name().starts_with(mob_name) ? object.entity<Spawner>() : nullptr;
        // The prefix alone could also match a kind whose longer name begins with this one, so the
        // full name decides.
        return spawner && spawner->spawner_mob_name() == mob_name;
    }));
}

void spawning::register_spawner_entity(Runtime& zelk_rtd, SpawnerType spawner_type) {
    const auto type = std::make_shared<const SpawnerType>(std::move(spawner_type));
    // `on_step` dereferences the delay without a test and relies on this check.
    require_field(*type->entry, type->entry->respawndelay.has_value(), "a respawndelay");
    const bool visible = zelk_rtd.switches.zelk_show_spawners;
    // An invisible spawner gets an empty box. The switch is read once, here, and the closure
    // refers to the runtime, which must outlive the registration.
    zelk_rtd.registry.register_entity({
        .name = spawner_name(type->entry->kind.name, type->suffix),
        .collisionbox = visible ? full_node_box : Box{},
        .groups = {{"zelk_spawner", 1}},
        .look = {.textures = {visible ? "spawner.png" : invisible_texture}},
        .create = [&zelk_rtd, type, visible] { return std::make_unique<Spawner>(zelk_rtd, type, visible); },
    });
}

}  // namespace orvane::zelk
