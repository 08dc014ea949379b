#pragma once

#include <optional>

#include "zelk/core/entity.h"

namespace orvane::zelk::sound {

// An absent sound plays nothing.
void play(const Services&, Vec3 pos, const std::optional<SoundSpec>&);

// The step hook: now and then the mob utters its random sound.
void init_dynamic_data(Mob&, Seconds now);
bool play_random(Mob&, Seconds now, Seconds dtime);

}  // namespace orvane::zelk::sound
