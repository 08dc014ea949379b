// Riding. A saddled mob goes where its rider steers, and does nothing of its own meanwhile.
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::zelk_ride {

// Has a player who leaves the game get off first.
void register_leave_handler(Events&);

// The punch hook: a saddle mounts, and the rider's punch dismounts. No other end of a ride gives the saddle back.
bool is_enabled(const Mob&);
bool on_punch_callback(Mob&, const Punch&, Seconds now);

void attache_player(Mob&, const Player&);
void dettache_player(Mob&);

// Steers a mob that has been mounted. False if its rider has been taken off it, by death or a teleport.
bool steer(Mob&);

// In every server step of a mob: true while it is ridden.
inline bool on_step_callback(Mob& mob) {
    return mob.dynamic_data.ride.is_attached && steer(mob);
}

}  // namespace orvane::zelk::zelk_ride
