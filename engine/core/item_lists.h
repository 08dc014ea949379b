#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/item_stack.h"

namespace orvane::engine {

// The content of one inventory: its slots by list name.
using ItemLists = std::map<std::string, std::vector<ItemStack>, std::less<>>;

}  // namespace orvane::engine
