// The values that replies and events are made of, and how they read for a person.
#pragma once

#include <string>

#include "engine/core/item_lists.h"
#include "platform/object.h"
#include "platform/value.h"

namespace orvane::server {

Value position_value(Vec3);                   // [x, y, z]
Value id_value(Object);                       // absent for a null handle
Value stack_value(const ItemStack&);          // absent when empty
Value lists_value(const engine::ItemLists*);  // null has no lists

// A text as it is, a number to three decimals, a position as x,y,z, and "-" for what is absent.
std::string show_value(const Value&);
std::string show_stack(const Value&);
std::string show_lists(const Value&);

}  // namespace orvane::server
