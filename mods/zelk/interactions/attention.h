// What a mob notices, and when it picks a fight.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::attention {

// Has every player who joins draw attention.
void init(Runtime&);

// Mobs notice only players, and an entity that calls this when it is activated. So a herd never looks at itself, and
// a mob's step costs the same however many stand around it.
void draw_attention(Runtime&, Object);

// The step hook. It scores the objects around a mob with an `attention` section, and is aggression() for any other.
void init_dynamic_data(Mob&, Seconds now);
bool callback(Mob&, Seconds now, Seconds dtime);

// About once a second, and with the chance of its angryness, the mob attacks the nearest target in sight.
void aggression(Mob&, Seconds now);

// The limit on a score applies from the mob's next step. Does nothing to a mob without the hook.
void increase_attention_level(Mob&, Object source, double value);

// Whether one of the object's factions thinks ill of the mob. Always false without the faction service.
bool is_enemy(const Mob&, Object);

}  // namespace orvane::zelk::attention
