#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk {

// Runs the mob's only right-click hook, or offers a menu of its several. False when there was nothing to do.
bool rightclick_handler(Mob&, const Player&);

// Answers that menu. False for any other form.
bool rightclick_button_handler(Runtime&, const Player&, std::string_view form_name, const FormFields&);

}  // namespace orvane::zelk
