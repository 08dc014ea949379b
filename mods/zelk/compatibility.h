// What becomes of things in a world that were saved by an older version, or whose kind is now switched off.
#pragma once

#include <string>

#include "zelk/runtime.h"

namespace orvane::zelk {

enum class OldData { keep, discard };

// Registers an entity type that turns into another when it is loaded.
void register_forwarding_entity(Runtime&, EntityDef old_type, std::string replacement_name, OldData);

// Old versions saved a kind's mobs as "<name>__default".
void register_compatibility_entity(Runtime&, const std::string& mob_name);

// Old versions had one "<name>_spawner" for a kind. It turns into the spawner of the algorithm with that suffix.
void register_compatibility_spawner(Runtime&, std::string_view mob_name, std::string_view suffix);

// For a kind that zelk_add_mob() refuses: its old mobs and spawners stand still or vanish, as the world's switch says,
// and no new mob of it comes into the world.
void blacklisthandling(Runtime&, const std::string& mob_name);

// Turns the wool that animal materials once had into the base game's.
void register_legacy_conversions(Runtime&);

}  // namespace orvane::zelk
