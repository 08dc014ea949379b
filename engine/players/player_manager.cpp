/*
 * Looks after connected players from joining to leaving, including their privileges, forms, chat
 * commands, damage from nodes and death. A player's state is spread over three places: position,
 * yaw and hit points in the object store, item lists in the inventory store, and the rest in a
 * Connection found by name. connect() distributes a PlayerRecord over them, record() gathers it
 * again, and leave() clears all three. The step counter serves as the clock for both node damage
 * and punches.
 */
#include "engine/players/player_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/by_name.h"
#include "engine/core/event_handlers.h"
#include "engine/items/content_registry.h"
#include "engine/objects/object_store.h"
#include "engine/players/inventory_store.h"
#include "engine/step.h"

namespace orvane::engine {
namespace {

// The empty name needs its own test, since find_first_not_of() finds nothing to object to in it.
// All allowed characters take one byte, so the size in bytes is the number of characters.
bool is_valid_name(std::string_view name) {
    constexpr std::size_t max_length = 20;
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !name.empty() && name.size() <= max_length && name.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

PlayerManager::PlayerManager(Host& host, CallbackGuard& guard, Output& output, const ContentRegistry& registry,
                             EventHandlers& events, ObjectStore& objects, InventoryStore& inventories,
                             bool singleplayer)
    : host_(host),
      guard_(guard),
      output_(output),
      registry_(registry),
      events_(events),
      objects_(objects),
      inventories_(inventories),
      singleplayer_(singleplayer) {
    // The handler captures this, so the manager must stay at its address and outlive any death
    // that the object store reports.
    objects_.set_death_handler([this](const Player& player) { die(player); });
}

// Fields not named here keep the defaults of PlayerRecord.
PlayerRecord PlayerManager::newcomer() const {
    return {.pos = start_point_, .hp = player_max_hp};
}

void PlayerManager::check_may_join(std::string_view name) const {
    if (!is_valid_name(name)) throw std::runtime_error("expected a name of 1 to 20 letters, digits, '_' or '-'");
    if (name == singleplayer_name && !singleplayer_) {
        throw std::runtime_error(str("the name \"", name, "\" exists only in a single-player game"));
    }
    if (connection(name)) throw std::runtime_error(str(name, " is connected already"));
}

Player PlayerManager::connect(std::string_view name, PlayerRecord record) {
    // Both refusals come before anything is stored: a bad name stops before the object is made,
    // and a bad position before the connection and the lists exist.
    check_may_join(name);
    const Player player = objects_.add_player(name, record.pos);
    if (!player) throw std::runtime_error("expected a position inside the world");

    // check_may_join() has already ruled this name out in a multiplayer game. All registered
    // privileges are added to the recorded ones at each join, so privileges registered since the
    // last game are included.
    if (name == singleplayer_name) {
        for (const PrivilegeDef& privilege : registry_.privileges()) record.privileges.insert(privilege.name);
    }
    connections_.emplace(
        name,
        Connection{.player = player, .privileges = std::move(record.privileges), .wield_slot = record.wield_slot});
    inventories_.add_player(name, std::move(record.lists));
    player.set_yaw(record.yaw);
    // Set after the connection exists, because die() ignores a player who has none.
    player.set_hp(record.hp);
    return player;
}

PlayerRecord PlayerManager::leave(std::string_view name) {
    const auto leaving = connections_.find(name);
    check(leaving != connections_.end(), "only a connected player can leave");
    // The handlers run while the player is still complete, and the record is taken after them, so
    // that what they change is kept.
    events_.run_leave(leaving->second.player);

    // Must come before the removals, as it reads the object and the lists. The connection is
    // erased last because the next line still needs the player it holds.
    PlayerRecord last = record(name);
    objects_.remove_player(leaving->second.player.id());
    inventories_.remove_player(name);
    connections_.erase(leaving);
    return last;
}

PlayerRecord PlayerManager::record(std::string_view name) const {
    const Connection* connected = connection(name);
    check(connected != nullptr, "only a connected player can be recorded");
    const Player& player = connected->player;
    // Position and lists are taken for granted: connect() creates them along with the connection,
    // and leave() removes them with it. The result holds copies and so outlives the player.
    return {.pos = player.position().value(),
            .yaw = player.yaw(),
            .hp = player.hp(),
            .wield_slot = connected->wield_slot,
            .privileges = connected->privileges,
            .lists = *inventories_.lists(InventoryLocation::player(name))};
}

std::vector<std::string> PlayerManager::names() const {
    return sorted_names(connections_);
}

std::vector<Vec3> PlayerManager::positions() const {
    std::vector<Vec3> positions;
    for (const auto& [name, connected] : connections_) positions.push_back(connected.player.position().value());
    return positions;
}

void PlayerManager::step() {
    // The counter must advance on every step, as the punch clock reads it too. Damage falls due
    // once in steps_per_second steps, so a full damage_per_second is taken at a time. At 20 steps
    // a second that would be steps 20, 40, 60 and so on.
    if (++steps_ % steps_per_second != 0) return;
    for (const auto& [name, connected] : connections_) {
        const Player& player = connected.player;
        if (const double damage = node_damage(player.position().value()); damage > 0) {
            player.set_hp(player.hp() - damage);
        }
    }
}

// Of the nodes at the feet and at the head, the worse one counts.
double PlayerManager::node_damage(Vec3 feet) const {
    double worst = 0;
    // Feet in a node that deals 2 and head in one that deals 4 cost 4 hit points, not 6. A node
    // without a definition counts as 0.
    for (const NodePos pos : {to_node(feet), to_node(feet).above()}) {
        const NodeDef* def = registry_.node_def(host_.map().content(pos));
        if (def) worst = std::max(worst, def->damage_per_second);
    }
    return worst;
}

// Whatever struck the blow still finds its victim in place, with no hit points, until it returns.
void PlayerManager::die(const Player& player) {
    Connection* connected = connection(player.player_name());
    // exchange() tests and sets the flag in one go, so further blows before start_again() has run
    // do not arrange a second restart.
    if (!connected || std::exchange(connected->dying, true)) return;
    guard_.defer([this, player] { start_again(player); });
}

void PlayerManager::start_again(const Player& player) {
    Connection* connected = connection(player.player_name());
    // The player may have left between the death and this deferred call.
    if (!connected) return;
    // Cleared before the calls below, so that a death they bring about is handled anew instead of
    // being ignored.
    connected->dying = false;
    connected->last_form.reset();  // as a client's death screen closes the form it had open
    // Comes before the move, since an attached object follows its parent.
    player.detach();
    player.set_hp(player_max_hp);
    player.set_position(start_point_);
    output_.died(player.player_name());
}

void PlayerManager::set_controls(std::string_view name, Controls controls) {
    if (Connection* connected = connection(name)) connected->controls = controls;
}

void PlayerManager::set_wield_slot(std::string_view name, int slot) {
    if (Connection* connected = connection(name)) connected->wield_slot = slot;
}

// Granting a privilege already held or revoking one that is not changes nothing. The name is not
// checked against the registered privileges.
void PlayerManager::set_privilege(std::string_view name, std::string_view privilege, bool held) {
    Connection* connected = connection(name);
    if (!connected) return;
    if (held) {
        connected->privileges.emplace(privilege);
    } else {
        connected->privileges.erase(std::string(privilege));
    }
}

void PlayerManager::run_chat_command(const Player& player, std::string_view command, std::string_view param) {
    const Owned<ChatCommandDef>* def = registry_.chatcommand(command);
    if (!def) return player.send_chat(str("There is no command /", command, "."));

    std::string missing;
    // Collects every missing privilege instead of stopping at the first, so the player learns all
    // of them from one message. A command that lists none is open to everybody.
    for (const std::string& privilege : def->value.privs) {
        if (!player.has_privilege(privilege)) missing += str(missing.empty() ? "" : ", ", privilege);
    }
    if (!missing.empty()) return player.send_chat(str("/", command, " needs privileges that you lack: ", missing));

    guard_.run(def->mod, [&] { def->value.func(player, param); });
}

// Counted in steps, so that waiting out a tool's interval gives its damage without a rounding error.
std::optional<Seconds> PlayerManager::restart_punch_clock(std::string_view name) {
    Connection* connected = connection(name);
    // Stores the current step and yields the previous one, so the first call after joining returns
    // null but starts the clock.
    const auto last_punch = connected ? std::exchange(connected->last_punch, steps_) : std::nullopt;
    if (!last_punch) return std::nullopt;
    // The steps are subtracted as whole numbers and converted before the division, which would
    // otherwise drop the fraction. At 20 steps a second, punches at steps 100 and 130 are 1.5
    // seconds apart.
    return static_cast<Seconds>(steps_ - *last_punch) / steps_per_second;
}

// An empty Player, which tests as false, stands for a name that is not connected.
Player PlayerManager::find(std::string_view name) {
    const Connection* connected = connection(name);
    return connected ? connected->player : Player();
}

Controls PlayerManager::controls(std::string_view name) const {
    const Connection* connected = connection(name);
    return connected ? connected->controls : Controls{};
}

// Slot 0 is also the answer for an unknown name, so it does not prove that the player is
// connected.
int PlayerManager::wield_slot(std::string_view name) const {
    const Connection* connected = connection(name);
    return connected ? connected->wield_slot : 0;
}

bool PlayerManager::has_privilege(std::string_view name, std::string_view privilege) const {
    const Connection* connected = connection(name);
    return connected && connected->privileges.contains(privilege);
}

void PlayerManager::send_chat(std::string_view name, std::string_view text) {
    if (connection(name)) output_.chat(name, text);
}

void PlayerManager::show_form(std::string_view name, std::string_view form_name, std::string_view form) {
    Connection* connected = connection(name);
    if (!connected) return;
    // Keeps only the name of the form, not its text. A later form replaces it, and start_again()
    // clears it.
    connected->last_form = form_name;
    output_.form(name, form_name, form);
}

// Null means no connection or no form on record. An empty string is a real answer, as the
// inventory form has the empty name.
std::optional<std::string> PlayerManager::last_form(std::string_view name) const {
    const Connection* connected = connection(name);
    return connected ? connected->last_form : std::nullopt;
}

std::string PlayerManager::inventory_form(std::string_view name) const {
    const Connection* connected = connection(name);
    return connected ? connected->inventory_form : std::string();
}

// Only stores the text; nothing is sent to the player from here.
void PlayerManager::set_inventory_form(std::string_view name, std::string_view form) {
    if (Connection* connected = connection(name)) connected->inventory_form = form;
}

// Null for a player who is not connected. Do not keep the pointer across a call that may let the
// player leave, because leave() erases the connection.
PlayerManager::Connection* PlayerManager::connection(std::string_view name) {
    return find_in(connections_, name);
}

const PlayerManager::Connection* PlayerManager::connection(std::string_view name) const {
    return find_in(connections_, name);
}

}  // namespace orvane::engine
