// The health bar above a mob. A bar that its mob has stopped refreshing removes itself, so none is ever left behind.
#pragma once

#include <string>
#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk::zelk_lifebar {

inline constexpr std::string_view entity_name = "zelk:lifebar";

void init(Services&);

// A new bar, attached to the mob.
Object add(const Mob&);

// Grants the bar another five seconds. False if it is gone.
bool refresh(Object bar, Seconds now);

// These three do nothing to a bar that is not there.
void set(Object bar, double fraction);
void show_health(const Mob&);
void del(Object bar);

// The texture modifier for the nearest of the 33 levels.
std::string get_imagename(double fraction);

}  // namespace orvane::zelk::zelk_lifebar
