/*
 * Keeps the generators in the runtime's table under their names. Registering checks, stores and
 * then initialises one; looking up returns a pointer into the table, not a copy.
 */
#include "zelk/movement/movement_gen_registry.h"

#include "zelk/runtime.h"
#include "zelk/utils/text.h"

namespace orvane::zelk {

bool registerMovementGen(Runtime& zelk_rtd, MovementGenerator generator) {
    if (!generator.init_dynamic_data || !generator.callback) return false;
    // An existing entry stays untouched, and the refused newcomer's initialize is not run.
    if (!zelk_rtd.movement_generators.try_emplace(generator.name, generator).second) return false;
    zelk_rtd.log(LOGLEVEL_NOTICE, "\tRegistering movement generator ", generator.name);
    if (generator.initialize) generator.initialize(zelk_rtd);
    return true;
}

const MovementGenerator* getMovementGen(const Runtime& zelk_rtd, std::string_view name) {
    const auto generator = zelk_rtd.movement_generators.find(name);
    if (generator != zelk_rtd.movement_generators.end()) return &generator->second;
    zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: movement generator ", name.empty() ? dump({}) : dump(name), " not found!");
    return nullptr;
}

}  // namespace orvane::zelk
