/*
 * Turns a family description into two registered spawn algorithms, one periodic and one for chunk
 * generation. When a spawn entry names either, the closure from `algorithm_of` checks the entry,
 * wraps it with the family in a `SpawnContext` and hands that to the matching set-up function. The
 * callbacks registered there hold copies of the context, whose shared pointers keep entry and
 * family alive. The runtime and the node set are only referenced, so both must outlive the
 * callbacks.
 */
#include "zelk/spawning/spawn_algorithms/family.h"

#include <algorithm>
#include <limits>

#include "zelk/spawning/lifecycle.h"
#include "zelk/spawning/spawner.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::spawning {
namespace {

// The content test comes first, so that no entity is spawned into a position that is not loaded.
bool create(Runtime& zelk_rtd, std::string_view name, NodePos pos, std::string_view text) {
    return zelk_rtd.map.content(pos) != ContentId::ignore &&
           !spawn_and_check(zelk_rtd, name, pos.center(), text).is_removed();
}

SpawnContext make_context(Runtime& zelk_rtd, std::shared_ptr<const SpawnData> entry,
                          const std::shared_ptr<const Family>& family) {
    // These checks read the entry before it is moved away below. `initialize_mapgen` later
    // dereferences `min_depth` on the strength of the third one.
    require_field(*entry, entry->density > 0, "a density above 0");
    require_field(*entry, entry->height || !family->needs_height, "a height");
    require_field(*entry, entry->min_depth || !family->keeps_below_min_depth, "a min_depth");
    return {zelk_rtd, std::move(entry), family, zelk_rtd.registry.node_set(family->surfaces)};
}

void run_periodic_action(const SpawnContext& context, NodePos node, Node) {
    const PeriodicMode& mode = context.family->periodic;
    Tracing& tracing = context.zelk_rtd.tracing;
    const Milliseconds start = tracing.zelk_get_time_ms();
    // Counts the rules so that the trace tells which one refused: if the third fails, the label
    // ends in "_r" and 3.
    int number = 0;
    for (const PlaceRule precheck : mode.prechecks) {
        ++number;
        if (precheck(context, node)) continue;
        tracing.zelk_warn_long_fct(start, Facility::none, mode.timing_prefix, "_r", number);
        return;
    }
    // A family without `locate` tries the node itself. One whose `locate` finds nothing ends here,
    // without a trace.
    const std::optional<NodePos> pos = mode.locate ? mode.locate(context, node) : node;
    if (!pos) return;
    context.family->spawnfunc(context, *pos);
    tracing.zelk_warn_long_fct(start, Facility::none, mode.timing_prefix, "_done");
}

void announce(const Services& zelk_rtd, const PeriodicMode& mode, std::string_view mob_name) {
    if (!mode.deprecated_as.empty()) {
        zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: using deprecated abm based spawn algorithm \"", mode.deprecated_as,
                     "\" most likely causing lag in server!\t Use ", mode.deprecated_as, "_mapgen instead!");
    }
    if (mode.announces_on_console) {
        zelk_rtd.zelk_print(mode.announcement, mob_name);
    } else {
        zelk_rtd.log(LOGLEVEL_INFO, mode.announcement, mob_name);
    }
}

void initialize_periodic(const SpawnContext& context) {
    const SpawnData& entry = *context.entry;
    // Must precede the division by the rate below.
    require_field(entry, entry.rate > 0, "a rate above 0");
    announce(context.zelk_rtd, context.family->periodic, entry.kind.name);
    // The chance is one in 1 / rate, cut to a whole number: 0.25 gives 4, 0.3 gives 3. A rate of 2
    // would give 0.5 and is raised to 1. The upper bound applies before the cast, since a double
    // beyond the range of int must not be converted.
    context.zelk_rtd.registry.register_abm({
        .nodenames = context.family->surfaces,
        .neighbors = entry.environment.description.media,
        .interval = context.family->periodic.interval,
        .chance = static_cast<int>(std::clamp<double>(1 / entry.rate, 1, std::numeric_limits<int>::max())),
        .action = std::bind_front(run_periodic_action, context),
    });
}

void initialize_mapgen(const SpawnContext& context) {
    const auto& [zelk_rtd, entry, family, surfaces] = context;
    const MapgenMode& mode = family->mapgen;
    if (!mode.announcement.empty()) zelk_rtd.log(LOGLEVEL_INFO, mode.announcement, entry->kind.name);

    const MobSpawnFunction spawnfunc = std::bind_front(family->spawnfunc, context);
    // A copy, because the family is shared by its entries while `max_y` depends on this one.
    MapgenEffort effort = mode.effort;
    if (family->keeps_below_min_depth) effort.max_y = *entry->min_depth;
    if (const auto& spawner = mode.spawner) {
        // Generation only places the spawner; `spawnfunc` goes into the entity type and makes the
        // mobs on its later passes.
        register_spawner_entity(zelk_rtd, {entry, spawnfunc, std::string(spawner->suffix), spawner->relaxed_y_check});
        place_spawners_at_mapgen(zelk_rtd, entry, std::bind_front(spawner->place, context), effort);
    } else {
        spawn_at_mapgen(zelk_rtd, entry, spawnfunc, zelk_get_sunlight_surface, effort);
    }
}

SpawnAlgorithm algorithm_of(std::shared_ptr<const Family> family, void (*initialize)(const SpawnContext&)) {
    return {.initialize_spawning = [family, initialize](Runtime& zelk_rtd, std::shared_ptr<const SpawnData> entry) {
        initialize(make_context(zelk_rtd, std::move(entry), family));
    }};
}

}  // namespace

bool SpawnContext::create_mob(NodePos pos) const {
    return create(zelk_rtd, entry->kind.name, pos, family->spawn_text);
}

bool SpawnContext::create_spawner(NodePos pos) const {
    // Throws if the family has no spawner mode, so only the `place` function of a family with
    // spawners may get here.
    const SpawnerMode& mode = family->mapgen.spawner.value();
    return create(zelk_rtd, spawner_name(entry->kind.name, mode.suffix), pos, mode.spawn_text);
}

void register_family(Runtime& zelk_rtd, Family description) {
    const auto family = std::make_shared<const Family>(std::move(description));
    SpawnAlgorithm at_mapgen = algorithm_of(family, initialize_mapgen);
    if (const auto& spawner = family->mapgen.spawner) {
        // Only the mapgen name needs a cleanup, as the periodic one leaves no spawners. The
        // capture copies a view, so the suffix text must outlive the closure.
        at_mapgen.initialize_cleanup = [suffix = spawner->suffix](Runtime& runtime, std::string_view mob_name) {
            register_cleanup_spawner(runtime, mob_name, suffix);
        };
    }
    register_spawn_algorithm(zelk_rtd, family->periodic.name, algorithm_of(family, initialize_periodic));
    register_spawn_algorithm(zelk_rtd, family->mapgen.name, std::move(at_mapgen));
}

}  // namespace orvane::zelk::spawning
