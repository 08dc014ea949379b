// What outlasts a run of the server, and the form in which it is stored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace orvane::factions {

template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

// Without repeats, in the order in which the names were added.
using NameList = std::vector<std::string>;

struct Ledger {
    NameList factions;
    ByName<NameList> memberships;             // each player's factions
    ByName<NameList> admins;                  // each faction's administrators
    ByName<NameList> invitations;             // the players that each faction has invited
    ByName<ByName<double>> base_reputations;  // holds every pair in both orders

    Value encode() const;

    // Absent unless all of the value makes sense.
    static std::optional<Ledger> decode(const Value&);
};

}  // namespace orvane::factions
