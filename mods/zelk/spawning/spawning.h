// The hinge between a kind's spawn entries and the algorithms that they name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "zelk/core/kind.h"

namespace orvane::zelk {

class Runtime;

// A spawn entry completed with its kind. Every callback, job and spawner that the entry sets up shares it.
struct SpawnData : SpawnEntry {
    const MobKind& kind;  // whose mobs it spawns, and whose crowd it counts
    const Environment& environment;
};

// What a mob that is being created takes the place of.
enum class Predecessor : std::uint8_t {
    none,
    leaving,  // an entity that goes whatever becomes of the new one
    staying,  // a mob that stays if the new one does not come alive, which is then nobody's loss
};

struct SpawnAlgorithm {
    // Once for each entry that names the algorithm: sets up whatever makes the mob appear later.
    std::function<void(Runtime&, std::shared_ptr<const SpawnData>)> initialize_spawning;

    // Optional, for a disabled kind: sets up the removal of the spawners that the algorithm may have left for it.
    std::function<void(Runtime&, std::string_view mob_name)> initialize_cleanup;
};

namespace spawning {

// Refuses a name that is taken. An algorithm must be registered before the first kind that names it.
bool register_spawn_algorithm(Runtime&, std::string_view name, SpawnAlgorithm);

// Those that come with the framework.
void register_algorithms(Runtime&);

void register_mob(Runtime&, const MobKind&);

// For an algorithm's set-up: stops the start with a definition error that names the kind and the field.
void require_field(const SpawnData&, bool is_given, std::string_view field);

// "<mob_name>_spawner<suffix>"
std::string spawner_name(std::string_view mob_name, std::string_view suffix);

// The standard cleanup: a spawner of that name vanishes when it is loaded.
void register_cleanup_spawner(Runtime&, std::string_view mob_name, std::string_view suffix = {});
void register_vanishing_entity(Runtime&, std::string name);

// The kind that a harvest turns this one into, or the empty text.
std::string_view secondary_name(const MobDefinition&);

}  // namespace spawning
}  // namespace orvane::zelk
