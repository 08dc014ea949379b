// Llamas roam the meadows and shed tufts of wool. Whoever gathers five can weave a saddle, and ride one.
#pragma once

#include "platform/mod.h"

namespace orvane::llama {

ModInfo mod_info();

}  // namespace orvane::llama
