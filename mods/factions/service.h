// All that other mods know of factions. The header stands alone, so a mod can use it without linking this one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace orvane::factions {

inline constexpr std::string_view mod_name = "factions";

// Valid until the next change to the service. The order stays the same while the names do.
using Names = std::span<const std::string>;

// A member is a player or an entity. A faction that does not exist has no members and takes no change, but it may
// already have base reputations. Nobody's rights are checked here: that is up to the caller.
class Service {
public:
    virtual ~Service() = default;

    virtual bool exists(std::string_view name) const = 0;
    virtual bool add_faction(std::string_view name) = 0;  // refuses a name that is empty or taken
    virtual Names get_faction_list() const = 0;

    // A player's memberships are saved with the world. An entity's end when it is removed or unloaded.
    virtual bool member_add(std::string_view name, Object member) = 0;
    virtual void member_remove(std::string_view name, Object member) = 0;
    virtual bool is_member(std::string_view name, Object member) const = 0;
    virtual Names get_factions(Object member) const = 0;

    // The sum of the base reputations between the faction and each of the mob's. Below 0 its members are enemies.
    virtual double get_reputation(std::string_view name, Object mob) const = 0;

    // The same in both directions, and 0 until it is set. A value that is not finite is refused.
    virtual double get_base_reputation(std::string_view name1, std::string_view name2) const = 0;
    virtual bool set_base_reputation(std::string_view name1, std::string_view name2, double value) = 0;

    virtual bool set_admin(std::string_view name, std::string_view player_name, bool administers) = 0;
    virtual bool is_admin(std::string_view name, std::string_view player_name) const = 0;

    // Anybody may invite to a faction that has no administrator.
    virtual bool is_free(std::string_view name) const = 0;

    // The invitation stands until the player is made a member.
    virtual void member_invite(std::string_view name, std::string_view player_name) = 0;
};

// Null on a server that runs without factions. The caller names the mod among its optional dependencies.
inline Service* find_service(Host& host) {
    return dynamic_cast<Service*>(host.find_mod(mod_name));
}

}  // namespace orvane::factions
