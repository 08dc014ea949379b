// Ties mobs to the optional faction service. Without that service nothing here has any effect.
#pragma once

#include <string>
#include <vector>

#include "zelk/core/entity.h"

namespace orvane::zelk::zelk_factions {

// Looks for the service, and listens for the form below.
void init(Runtime&);

// Creates the factions that a kind belongs to.
void setupmob(Runtime&, const Factions&);

// A mob joins its kind's factions, and those that it was saved with.
void setupentity(Mob&, factions::Names preserved);

// What the permanent data keeps: a list of names, or an empty text without the service.
Value cleanupentity(const Mob&);

// Takes the mob out of all its factions, and gives their names, so that it may join them again.
std::vector<std::string> leave_all(Mob&);

// The right-click hook, and its form: an owner puts the mob into one of their own factions, or takes it out of one.
bool config_check(const Mob&);
void mob_rightclick_callback(Mob&, const Player&);
bool button_handler(Runtime&, const Player&, std::string_view form_name, const FormFields&);

}  // namespace orvane::zelk::zelk_factions
