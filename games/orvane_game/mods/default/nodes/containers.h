// The forms of the nodes that store items.
#pragma once

#include <string>

#include "platform/space.h"

namespace orvane::default_ {

std::string chest_formspec();
std::string get_locked_chest_formspec(NodePos);
std::string bookshelf_formspec();

}  // namespace orvane::default_
