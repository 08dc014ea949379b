#pragma once

#include <string_view>
#include <vector>

#include "zelk/core/entity.h"

namespace orvane::zelk::graphics {

GraphicsInfo as_model(const Graphics3d&);

// How a kind looks in a state: as a model, or as a sprite if it has no model or the world has 3D mode off.
// A kind without sprites keeps its model in such a world, and one with no graphics at all is a plain cube's size.
GraphicsInfo graphics_by_statename(const Services&, const MobDefinition&, std::string_view state_name);

// A name that is empty or that the kind does not define changes nothing in 3D. A sprite knows "burning" and the rest.
void set_animation(Mob&, std::string_view name);
void set_animation(Mob&, const NamedAnimation&);
NamedAnimation find_named_animation(const MobDefinition&, std::string_view name);

// What a ridden kind shows, found once for set_animation().
RideLooks find_ride_looks(const MobDefinition&);

// For each state, in the order of the definition's list, the animation "<its animation>_burning", or else "burning";
// null where the kind has neither.
std::vector<const Animation*> find_burning_animations(const MobDefinition&);

// A model plays its kind's burning animation for the current state, and a sprite shows its row for "burning".
void show_burning(Mob&);

// Turns the mob to look at a point.
void face(Mob&, Vec3 point);

// The step hook: the mob faces what it is watching.
bool update(Mob&, Seconds now, Seconds dtime);

}  // namespace orvane::zelk::graphics
