// Paths as players meet them: the marker tool, the management form, and setting a mob on patrol.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zelk/core/entity.h"

namespace orvane::zelk::zelk_path {

// Loads the paths, and registers the marker, the forms and the chat command.
void init(Runtime&);

// Sets a marker, for 30 seconds, on each loaded point that has none.
void mark_points(Runtime&, std::span<const Vec3> points);

// A path's name as it travels inside an element's name, where it may hold no separator. Most names need no change.
std::string encode_name(std::string_view name);
std::string decode_name(std::string_view encoded);

// A column of closing buttons from the top of a form, one for each path, each named by `prefix` and the path's name.
// Gives the height below the last.
double add_path_buttons(Form&, std::string_view prefix, std::span<const std::string> pathnames);

inline constexpr std::string_view management_form = "zelk:path:management_menu";
void show_manage_menu(Runtime&, const Player&);
void answer_manage_menu(Runtime&, const Player&, const FormFields&);

// The right-click hook of a kind that patrols, and the answer to its form.
inline constexpr std::string_view patrol_form = "zelk:path:add_path_to_entity";
bool config_check(const Mob&);
std::string buttontext(const Mob&);
void mob_rightclick_callback(Mob&, const Player&);
void answer_patrol_menu(Runtime&, const Player&, const FormFields&);

// Sets the mob on that path; without one, returns it to what it did before its patrol.
void switch_patrol(Mob&, const std::optional<PathName>&);

}  // namespace orvane::zelk::zelk_path
