/*
 * Turns the description of a creature mod into a ModInfo whose load function adds the kinds in
 * order, between the two optional callbacks.
 */
#include "zelk/creature_mod.h"

#include "zelk/api.h"

namespace orvane::zelk {
namespace {

void load(Runtime& zelk_rtd, const CreatureMod& mod) {
    zelk_rtd.log(LogLevel::action, mod.log.loading);
    if (mod.before_adding) mod.before_adding(zelk_rtd);

    bool all_added = true;
    for (const MobDefinition& kind : mod.kinds) {
        zelk_rtd.log(LogLevel::action, mod.log.adding, kind.name);
        // A refused kind does not stop the ones after it, but it keeps once_added from running.
        if (!zelk_add_mob(zelk_rtd, kind)) all_added = false;
    }

    if (all_added && mod.once_added) mod.once_added(zelk_rtd);
    zelk_rtd.log(LogLevel::action, mod.log.loaded, mod.version, " loaded");
}

}  // namespace

ModInfo creature_mod(CreatureMod mod) {
    ModInfo info{.name = mod.name, .depends = mod.depends};
    // The runtime's mod must be loaded first, since the load function fetches it from the host.
    info.depends.emplace_back(Runtime::mod_name);
    info.load = [mod = std::move(mod)](Host& host) {
        load(host.mod<Runtime>(), mod);
        return nullptr;
    };
    return info;
}

}  // namespace orvane::zelk
