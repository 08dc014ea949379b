// The frame of a mod that adds mob kinds. "animal_rat" is the smallest example.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/mod.h"
#include "zelk/core/definition.h"
#include "zelk/kind_pieces.h"

namespace orvane::zelk {

class Runtime;

struct CreatureMod {
    // Logged at the level "action".
    struct LogLines {
        std::string loading;
        std::string adding = "\tadding mob ";  // before each kind's name
        std::string loaded;                    // before the version and " loaded"
    };

    std::string name;
    std::string version;
    std::vector<std::string> depends;  // beside "zelk"
    LogLines log;

    std::function<void(Runtime&)> before_adding;  // recipes, helper entities, spawn algorithms of its own
    std::vector<MobDefinition> kinds;             // in the order in which they are added
    std::function<void(Runtime&)> once_added;     // not called if a kind was refused, as a blacklisted one is
};

ModInfo creature_mod(CreatureMod);

}  // namespace orvane::zelk
