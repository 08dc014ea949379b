// A trader's shop: a detached inventory that all customers share, and the form that shows it.
//
// A customer moves a good into "selection", puts one of its prices into "pay", and takes a copy from "takeaway".
#pragma once

#include "zelk/core/entity.h"

namespace orvane::zelk::mob_inventory {

// A trader's definition names this as its `custom_on_activate_handler`. The shop lasts until the entity goes.
void init_trader_inventory(Mob&);

// The right-click hook: the trader turns to the customer and opens the shop.
bool config_check(const Mob&);
void trader_callback(Mob&, const Player&);

}  // namespace orvane::zelk::mob_inventory
