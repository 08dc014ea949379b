/*
 * Mirrors a mob's membership between its kind, its saved data and the faction service that init
 * looks up once and keeps in the runtime, so init has to run before the other functions can have
 * an effect.
 */
#include "zelk/interactions/factions.h"

namespace orvane::zelk::zelk_factions {

void init(Runtime& zelk_rtd) {
    zelk_rtd.faction_service = factions::find_service(zelk_rtd.host);
    zelk_rtd.factions_available = zelk_rtd.faction_service != nullptr;
    // std::ref makes the bound handler share this runtime instead of holding a copy, so the
    // runtime must outlive the event registration.
    zelk_rtd.host.events().on_receive_fields(std::bind_front(button_handler, std::ref(zelk_rtd)));
}

void setupmob(Runtime& zelk_rtd, const Factions& factionsdata) {
    factions::Service* service = zelk_rtd.faction_service;
    if (!service) return;
    for (const std::string& name : factionsdata.member) {
        if (!service->exists(name)) service->add_faction(name);
    }
}

void setupentity(Mob& mob, factions::Names preserved) {
    factions::Service* service = mob.zelk_rtd.faction_service;
    if (!service) return;
    for (const std::string& name : mob.data.factions.member) service->member_add(name, mob.object);
    for (const std::string& name : preserved) service->member_add(name, mob.object);
}

Value cleanupentity(const Mob& mob) {
    const factions::Service* service = mob.zelk_rtd.faction_service;
    if (!service) return "";
    const factions::Names names = service->get_factions(mob.object);
    return Value::List(names.begin(), names.end());
}

std::vector<std::string> leave_all(Mob& mob) {
    // The names are copied out before the first removal, so the loop does not walk a membership
    // that it is changing.
    std::vector<std::string> left = cleanupentity(mob).texts();
    for (const std::string& name : left) mob.zelk_rtd.faction_service->member_remove(name, mob.object);
    return left;
}

bool config_check(const Mob& mob) {
    return mob.zelk_rtd.factions_available && mob.has_owner();
}

}  // namespace orvane::zelk::zelk_factions
