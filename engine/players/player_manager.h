#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_guard.h"
#include "engine/output.h"
#include "engine/players/player_record.h"
#include "platform/host.h"

namespace orvane::engine {

class ContentRegistry;
class EventHandlers;
class InventoryStore;
class ObjectStore;

inline constexpr std::string_view singleplayer_name = "singleplayer";

// Who is connected, and what they have besides an object and an inventory. It takes the object store's death handler.
class PlayerManager final : public Players {
public:
    PlayerManager(Host&, CallbackGuard&, Output&, const ContentRegistry&, EventHandlers&, ObjectStore&, InventoryStore&,
                  bool singleplayer);

    // Where new players start, and dead ones start again.
    void set_start_point(Vec3 pos) { start_point_ = pos; }
    PlayerRecord newcomer() const;

    // Throws std::runtime_error, saying why, for a name that is malformed, reserved or connected already.
    void check_may_join(std::string_view name) const;

    // The join handlers are the caller's to run. Throws like check_may_join(), having changed nothing.
    Player connect(std::string_view name, PlayerRecord);

    // These two give what is to be stored of a connected player; leaving runs the leave handlers first.
    PlayerRecord leave(std::string_view name);
    PlayerRecord record(std::string_view name) const;

    std::vector<std::string> names() const;  // of those connected, sorted
    std::vector<Vec3> positions() const;     // in the same order

    // One server step: once a second, nodes hurt those who stand in them.
    void step();

    void set_controls(std::string_view name, Controls);
    void set_wield_slot(std::string_view name, int slot);
    void set_privilege(std::string_view name, std::string_view privilege, bool held);

    // `command` is without its slash. An unknown one, or a missing privilege, is told to the player.
    void run_chat_command(const Player&, std::string_view command, std::string_view param);

    // The game time since the player's last punch; absent at their first.
    std::optional<Seconds> restart_punch_clock(std::string_view name);

    // The name of the form that the game showed the player last, which a client keeps open; absent before the first.
    std::optional<std::string> last_form(std::string_view name) const;

    Player find(std::string_view name) override;
    bool is_singleplayer() const override { return singleplayer_; }
    Controls controls(std::string_view name) const override;
    int wield_slot(std::string_view name) const override;
    bool has_privilege(std::string_view name, std::string_view privilege) const override;
    void send_chat(std::string_view name, std::string_view text) override;
    void show_form(std::string_view name, std::string_view form_name, std::string_view form) override;
    std::string inventory_form(std::string_view name) const override;
    void set_inventory_form(std::string_view name, std::string_view form) override;

private:
    struct Connection {
        Player player;
        std::set<std::string, std::less<>> privileges;
        int wield_slot = 0;
        Controls controls;
        std::string inventory_form;
        std::optional<std::string> last_form;
        std::optional<std::int64_t> last_punch;  // a step
        bool dying = false;
    };

    Connection* connection(std::string_view name);
    const Connection* connection(std::string_view name) const;
    double node_damage(Vec3 feet) const;
    void die(const Player&);
    void start_again(const Player&);

    Host& host_;
    CallbackGuard& guard_;
    Output& output_;
    const ContentRegistry& registry_;
    EventHandlers& events_;
    ObjectStore& objects_;
    InventoryStore& inventories_;
    bool singleplayer_;
    Vec3 start_point_;
    std::int64_t steps_ = 0;
    std::map<std::string, Connection, std::less<>> connections_;  // no callback adds or removes one
};

}  // namespace orvane::engine
