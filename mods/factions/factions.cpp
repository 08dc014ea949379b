/*
 * Keeps which factions exist, who belongs to them, who administers them or is invited, and how
 * they regard each other. The ledger holds all of this for players and is written to one file as a
 * whole when something changes; memberships of entities live in a separate map that is not saved.
 * List lookups go through names_under, and list changes through add and drop, whose result tells
 * whether a save is needed.
 */
#include "factions/factions.h"

#include <algorithm>
#include <cmath>

#include "factions/ledger.h"
#include "factions/service.h"

namespace orvane::factions {
namespace {

constexpr std::string_view file_name = "factions.json";
constexpr std::string_view all_players = "players";

bool contains(Names names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Looks up without inserting, unlike operator[], so asking about an unknown key gives an empty
// list and leaves no entry behind.
template <typename Lists>
Names names_under(const Lists& lists, const auto& key) {
    const auto list = lists.find(key);
    return list == lists.end() ? Names() : list->second;
}

// These two tell whether the list has changed. `name` may be a view of one of its entries.
bool add(NameList& names, std::string_view name) {
    if (contains(names, name)) return false;
    names.emplace_back(name);
    return true;
}

bool drop(NameList& names, std::string_view name) {
    // The copy is needed because erasing shifts entries while it still compares, which could
    // change the text under a view of one of them.
    return std::erase(names, std::string(name)) > 0;
}

class Factions final : public Mod, public Service {
public:
    explicit Factions(Host& host) : host_(host) {
        // Must come first: add_faction saves when it adds, and before loading that would overwrite
        // the stored file with a nearly empty ledger.
        load();
        add_faction(all_players);
        Registry& registry = host.registry();
        registry.register_privilege({.name = "faction_admin", .description = "Can create factions and invite to them"});
        registry.register_privilege({.name = "faction_user", .description = "Can invite players to factions"});
        host.events().on_join([this](const Player& player) { member_add(all_players, player); });
        // A player's leaving is the occasion to retry a failed write; if the last write succeeded,
        // nothing happens.
        host.events().on_leave([this](const Player&) { save_if(last_save_failed_); });
    }

    bool exists(std::string_view name) const override { return contains(ledger_.factions, name); }

    bool add_faction(std::string_view name) override {
        const bool added = !name.empty() && add(ledger_.factions, name);
        save_if(added);
        return added;
    }

    Names get_faction_list() const override { return ledger_.factions; }

    // Returns true also for someone who already belongs. False means an unknown faction or no
    // object.
    bool member_add(std::string_view name, Object member) override {
        if (!exists(name) || !member) return false;
        if (member.is_player()) {
            const std::string player(member.player_name());
            // The invitation is dropped before the save below, so one write stores both changes.
            // Asking first keeps operator[] from creating an empty list.
            if (contains(names_under(ledger_.invitations, name), player)) {
                drop(ledger_.invitations[std::string(name)], player);
            }
            save_if(add(ledger_.memberships[player], name));
        } else {
            forget_departed_entities();
            add(entity_memberships_[member.id()], name);
        }
        return true;
    }

    void member_remove(std::string_view name, Object member) override {
        // This also ensures that operator[] below finds an existing list.
        if (!is_member(name, member)) return;
        if (member.is_player()) {
            save_if(drop(ledger_.memberships[std::string(member.player_name())], name));
        } else {
            drop(entity_memberships_[member.id()], name);
        }
    }

    bool is_member(std::string_view name, Object member) const override { return contains(get_factions(member), name); }

    Names get_factions(Object member) const override {
        if (member.is_player()) return names_under(ledger_.memberships, member.player_name());
        return member ? names_under(entity_memberships_, member.id()) : Names();
    }

    // Adds up how `name` regards each faction that the mob belongs to. With -25 between "wolfs"
    // and "players", and 10 between "wolfs" and a second faction of the same player, the result is
    // -15.
    double get_reputation(std::string_view name, Object mob) const override {
        if (!ledger_.base_reputations.contains(name)) return 0;
        double sum = 0;
        for (const std::string& own : get_factions(mob)) sum += get_base_reputation(name, own);
        return sum;
    }

    double get_base_reputation(std::string_view name1, std::string_view name2) const override {
        const auto row = ledger_.base_reputations.find(name1);
        if (row == ledger_.base_reputations.end()) return 0;
        const auto entry = row->second.find(name2);
        return entry == row->second.end() ? 0 : entry->second;
    }

    // Neither name has to be an existing faction, so a mod can call this without add_faction. The
    // value is stored in both directions, which is why comparing one of them is enough to skip a
    // needless write. NaN and infinity are refused, since they would spoil the sums in
    // get_reputation.
    bool set_base_reputation(std::string_view name1, std::string_view name2, double value) override {
        if (name1.empty() || name2.empty() || !std::isfinite(value)) return false;
        if (value == get_base_reputation(name1, name2)) return true;
        const std::string first(name1), second(name2);
        ledger_.base_reputations[first][second] = value;
        ledger_.base_reputations[second][first] = value;
        save();
        return true;
    }

    // True means that the state is now as asked, even if it was so before; only a real change is
    // saved.
    bool set_admin(std::string_view name, std::string_view player_name, bool administers) override {
        if (!exists(name) || player_name.empty()) return false;
        // This may leave an empty list behind, which is_free treats like a missing one.
        NameList& admins = ledger_.admins[std::string(name)];
        save_if(administers ? add(admins, player_name) : drop(admins, player_name));
        return true;
    }

    bool is_admin(std::string_view name, std::string_view player_name) const override {
        return contains(names_under(ledger_.admins, name), player_name);
    }

    bool is_free(std::string_view name) const override {
        return exists(name) && names_under(ledger_.admins, name).empty();
    }

    // Takes a name and not an object, so the player need not be online. Members are not invited,
    // and a repeated invitation causes no write.
    void member_invite(std::string_view name, std::string_view player_name) override {
        if (!exists(name) || player_name.empty()) return;
        if (contains(names_under(ledger_.memberships, player_name), name)) return;
        save_if(add(ledger_.invitations[std::string(name)], player_name));
    }

private:
    // Nobody tells of an entity's going. Looking whenever the table has doubled costs a constant for each arrival.
    void forget_departed_entities() {
        constexpr std::size_t slack = 64;
        // The first sweep comes at 64 entries; if 50 of them survive, the next comes at 2 * 50 +
        // 64 = 164.
        if (entity_memberships_.size() < 2 * entities_at_last_sweep_ + slack) return;
        std::erase_if(entity_memberships_, [this](const auto& entry) { return !host_.objects().exists(entry.first); });
        entities_at_last_sweep_ = entity_memberships_.size();
    }

    void load() {
        const auto text = host_.files().read(file_name);
        // Having no file is normal in a new world: the ledger stays empty and may be saved.
        if (!text) return;
        if (auto stored = Ledger::decode(host_.deserialize(*text))) {
            ledger_ = std::move(*stored);
        } else {
            file_is_damaged_ = true;
            host_.log(LogLevel::error,
                      str("factions: ", file_name,
                          " is damaged; it is left as it is, and no change is saved until it is repaired or removed"));
        }
    }

    // The file is saved with the world. A change holds for the run even if it cannot be written, or a folder in the way
    // would make peace between wolf and man.
    void save() {
        // last_save_failed_ stays false in this case, so a player's leaving does not bring a retry
        // either.
        if (file_is_damaged_) return;
        last_save_failed_ = !host_.files().write(file_name, host_.serialize(ledger_.encode()) + "\n");
        if (last_save_failed_) host_.log(LogLevel::error, str("factions: cannot write ", file_name));
    }

    void save_if(bool needed) {
        if (needed) save();
    }

    Host& host_;
    Ledger ledger_;
    bool file_is_damaged_ = false;
    bool last_save_failed_ = false;
    std::map<ObjectId, NameList> entity_memberships_;
    std::size_t entities_at_last_sweep_ = 0;
};

}  // namespace

ModInfo mod_info() {
    // Off by default, so mods that use the service must cope with not finding it, as the wolf mod
    // does.
    return {.name = std::string(mod_name), .on_by_default = false, .load = construct_mod<Factions>};
}

}  // namespace orvane::factions
