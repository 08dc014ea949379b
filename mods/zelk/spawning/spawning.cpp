/*
 * Connects the spawn entries of a kind with the algorithms kept by name in the runtime.
 * `register_algorithms` fills that table, and `register_mob` then looks up each entry and runs the
 * set-up function found. The order matters, because an entry whose algorithm is not yet registered
 * is skipped without a message.
 */
#include "zelk/spawning/spawning.h"

#include "zelk/runtime.h"
#include "zelk/spawning/spawn_algorithms/family.h"
#include "zelk/utils/error_handling.h"

namespace orvane::zelk::spawning {
namespace {

class VanishingEntity final : public Entity {
    void on_activate(std::string_view) override { object.remove(); }
};

void zelk_spawner_initialize_none(Runtime&, std::shared_ptr<const SpawnData>) {}

void setup_algorithm(Runtime& zelk_rtd, const MobKind& kind, const SpawnEntry& entry) {
    const auto algorithm = zelk_rtd.zelk_spawn_algorithms.find(entry.algorithm);
    if (algorithm == zelk_rtd.zelk_spawn_algorithms.end() || !algorithm->second.initialize_spawning) return;
    // Copies the entry but only refers to the kind and its environment, so the kind must outlive
    // all that the algorithm sets up.
    const SpawnData spawning_data{entry, kind, kind.body.environment};
    algorithm->second.initialize_spawning(zelk_rtd, std::make_shared<const SpawnData>(spawning_data));
}

}  // namespace

bool register_spawn_algorithm(Runtime& zelk_rtd, std::string_view name, SpawnAlgorithm algorithm) {
    // The first registration of a name wins; a later one changes nothing and returns false.
    return zelk_rtd.zelk_spawn_algorithms.try_emplace(std::string(name), std::move(algorithm)).second;
}

void register_algorithms(Runtime& zelk_rtd) {
    for (Family& family : builtin_families()) register_family(zelk_rtd, std::move(family));
    register_spawn_algorithm(zelk_rtd, "none", {.initialize_spawning = zelk_spawner_initialize_none});
}

void register_mob(Runtime& zelk_rtd, const MobKind& kind) {
    const Spawning& entries = kind.data.spawning;
    if (zelk_rtd.switches.zelk_disable_animal_spawning) return;
    // A legacy declaration costs the kind all its spawning: the primary and secondary entries are
    // not looked at either.
    if (!entries.algorithm.empty()) {
        zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: legacy spawning declaration for mob: ", kind.data.name,
                     "!!! not supported any longer!");
        return;
    }
    for (const SpawnEntry& entry : entries.primary_algorithms) setup_algorithm(zelk_rtd, kind, entry);
    if (!zelk_rtd.switches.zelk_animal_spawning_secondary) return;
    for (const SpawnEntry& entry : entries.secondary_algorithms) setup_algorithm(zelk_rtd, kind, entry);
}

void require_field(const SpawnData& entry, bool is_given, std::string_view field) {
    zelk_assert_backtrace(is_given, str(entry.kind.name, " must give ", field, " for ", entry.algorithm));
}

std::string spawner_name(std::string_view mob_name, std::string_view suffix) {
    // Registration, placing and cleanup all build the name here, so that they mean the same
    // entity.
    return str(mob_name, "_spawner", suffix);
}

void register_cleanup_spawner(Runtime& zelk_rtd, std::string_view mob_name, std::string_view suffix) {
    register_vanishing_entity(zelk_rtd, spawner_name(mob_name, suffix));
}

void register_vanishing_entity(Runtime& zelk_rtd, std::string name) {
    zelk_rtd.registry.register_entity(
        {.name = std::move(name), .create = [] { return std::make_unique<VanishingEntity>(); }});
}

std::string_view secondary_name(const MobDefinition& definition) {
    // The view points into the definition and must not outlive it.
    return definition.harvest ? std::string_view(definition.harvest->transforms_to) : "";
}

}  // namespace orvane::zelk::spawning
