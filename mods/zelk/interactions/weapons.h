// What mobs shoot.
#pragma once

#include "zelk/runtime.h"

namespace orvane::zelk {

inline constexpr const char* ZELK_FIREBALL_ENTITY = "zelk:fireball_entity";
inline constexpr const char* ZELK_PLASMABALL_ENTITY = "zelk:plasmaball_entity";
inline constexpr const char* ZELK_ARROW_ENTITY = "zelk:arrow_entity";

// An entity that a ranged attack can launch. It is saved without its owner.
class Projectile : public Entity {
public:
    Projectile(double launch_speed, double fall) : velocity(launch_speed), gravity(fall) {}

    const double velocity;
    const double gravity;  // a negative one lets it rise
    Object owner;          // is never hit
};

// Registers the three entity types, and the node and the item name of the arrow.
void zelk_init_weapons(Runtime&);

}  // namespace orvane::zelk
