// The flames that rise from a vombie in the sun. They are only for show.
#pragma once

#include <string_view>

#include "platform/host.h"

namespace orvane::animal_vombie {

inline constexpr std::string_view vombie_flame = "animal_vombie:vombie_flame";

void register_flame(Host&);

}  // namespace orvane::animal_vombie
