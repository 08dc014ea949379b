// How mobs enter the world, leave it, and take each other's place.
#pragma once

#include <optional>
#include <string_view>

#include "zelk/core/entity.h"
#include "zelk/core/permanent_data.h"

namespace orvane::zelk::spawning {

// Creates an entity, a mob or any other, and logs `text` as the cause. A null handle if none came of it.
// A new mob may still be pending, or already removed if it cannot live there.
Object spawn_and_check(Runtime&, std::string_view name, Vec3 pos, std::string_view text);

// The one way out of the world for a mob. A player's mob is stashed unless the reason is a regular end.
// The mob can be read until the current callback returns; removing it a second time does nothing.
void remove(Mob&, std::optional<std::string_view> reason = std::nullopt);

// For a mob whose activation was refused: it is its saved owner's loss.
void remove_uninitialized(Mob&, const PermanentData& saved);

enum class Age { restart, preserve };

// Exchanges a mob for one of another kind, with its health, yaw, owner and as much else as that kind can use. A null
// handle if there is no such other kind, or if the new one cannot live where the mob stands; then the mob stays as it
// was.
Object replace_entity(Mob&, std::string_view name, Age = Age::restart);

// Creates an entity on the spot of another, which then does not count as being in its way.
Object add_replacement(Runtime&, std::string_view name, Vec3 pos, std::string_view staticdata, Predecessor);

}  // namespace orvane::zelk::spawning
