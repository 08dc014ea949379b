#pragma once

#include <string>
#include <string_view>

#include "platform/inventory.h"
#include "platform/object.h"

namespace orvane {

// The keys that a player holds.
struct Controls {
    bool up = false, down = false, left = false, right = false, jump = false, sneak = false;
};

// A handle to a connected player. It is null for an action of no player, and goes null when the player leaves.
class Player : public Object {
public:
    Player() = default;
    explicit Player(Object object) : Object(object.is_player() ? object : Object()) {}

    std::string name() const { return std::string(player_name()); }
    Vec3 look_dir() const;
    Controls controls() const;

    // The lists "main" of 32 slots, "craft" of 9, a 3 × 3 grid, and "craftpreview" of 1, which shows what the grid
    // crafts. A player has 20 hit points.
    Inventory inventory() const;
    ItemStack wielded_item() const;
    void set_wielded_item(ItemStack) const;

    bool has_privilege(std::string_view privilege) const;
    void send_chat(std::string_view text) const;
    void show_form(std::string_view form_name, std::string_view form) const;
    std::string inventory_form() const;
    void set_inventory_form(std::string_view form) const;
};

inline Player Object::as_player() const {
    return Player(*this);
}

// The engine's side of Player. A name that is not connected reads as nothing and takes no change.
class Players {
public:
    virtual ~Players() = default;

    virtual Player find(std::string_view name) = 0;
    virtual bool is_singleplayer() const = 0;

    virtual Controls controls(std::string_view name) const = 0;
    virtual int wield_slot(std::string_view name) const = 0;  // in "main"
    virtual bool has_privilege(std::string_view name, std::string_view privilege) const = 0;
    virtual void send_chat(std::string_view name, std::string_view text) = 0;
    virtual void show_form(std::string_view name, std::string_view form_name, std::string_view form) = 0;
    virtual std::string inventory_form(std::string_view name) const = 0;
    virtual void set_inventory_form(std::string_view name, std::string_view form) = 0;
};

}  // namespace orvane
