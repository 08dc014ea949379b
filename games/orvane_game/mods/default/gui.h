// The pieces that every inventory form of the game is made of.
#pragma once

#include <string>
#include <string_view>

#include "platform/form.h"

namespace orvane::default_ {

inline constexpr std::string_view gui_bg = "bgcolor[#080808BB;true]";
inline constexpr std::string_view gui_bg_img = "background[5,5;1,1;gui_formbg.png;true]";
inline constexpr std::string_view gui_slots = "listcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]";

// The backgrounds of a hotbar row that begins at (x, y).
std::string get_hotbar_bg(double x, double y);

// The three pieces above, which follow the size element.
std::string gui_theme();

// The player's "main" list: the hotbar row at one height and the other three rows from another.
std::string gui_player_lists(double hotbar_y, double rest_y);

// A player's own crafting view.
std::string gui_suvival_form();

}  // namespace orvane::default_
