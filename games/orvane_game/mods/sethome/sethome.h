// The chat commands /sethome and /home, and the world file that keeps each player's home.
#pragma once

#include "platform/mod.h"

namespace orvane::sethome {

ModInfo mod_info();

}  // namespace orvane::sethome
