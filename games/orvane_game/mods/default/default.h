// The base world: its materials, containers, tools and recipes, and what the other mods of the game build on.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "default/gui.h"
#include "default/mapgen/decoration.h"
#include "default/sounds.h"
#include "default/trees.h"
#include "platform/host.h"

namespace orvane::default_ {

inline constexpr int WATER_ALPHA = 160;
inline constexpr int WATER_VISC = 1;
inline constexpr int LAVA_VISC = 7;
inline constexpr int LIGHT_MAX = 14;  // of the brightest lamp; a level above it is direct sun

ModInfo mod_info();

class Default : public Mod {
public:
    static constexpr std::string_view mod_name = "default";

    explicit Default(Host&);

    // Plays "stand" or "sit" at `speed` frames a second. Other names change nothing.
    void player_set_animation(const Player&, std::string_view name, double speed = 30) const;

    // By player name: true while the player sits on an object. Whoever seats them sets it.
    std::map<std::string, bool, std::less<>> player_attached;

    const Decoration decoration;
    const Trees trees;

private:
    void register_player(Host&);
    void stand_up_the_unseated(Players&);
};

}  // namespace orvane::default_
