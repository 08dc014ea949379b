/*
 * Carries calls on a player handle to the engine's Players and Inventory, keyed by the player's
 * name. Calls that need the host test exists() first, because host() is null for a null handle;
 * without a player those getters give an empty value and the setters do nothing.
 */
#include "platform/player.h"

#include "platform/host.h"

namespace orvane {

Vec3 Player::look_dir() const {
    // Needs no exists() test: a null handle's yaw reads 0, which gives (1, 0, 0).
    return {std::cos(yaw()), 0, std::sin(yaw())};
}

Controls Player::controls() const {
    return exists() ? host()->players().controls(name()) : Controls{};
}

Inventory Player::inventory() const {
    return exists() ? Inventory(*host(), InventoryLocation::player(name())) : Inventory();
}

ItemStack Player::wielded_item() const {
    return exists() ? inventory().stack("main", host()->players().wield_slot(name())) : ItemStack();
}

void Player::set_wielded_item(ItemStack stack) const {
    // The slot is looked up at each call, so the stack goes wherever the player's selection is
    // now.
    if (exists()) inventory().set_stack("main", host()->players().wield_slot(name()), std::move(stack));
}

bool Player::has_privilege(std::string_view privilege) const {
    return exists() && host()->players().has_privilege(name(), privilege);
}

void Player::send_chat(std::string_view text) const {
    if (exists()) host()->players().send_chat(name(), text);
}

void Player::show_form(std::string_view form_name, std::string_view form) const {
    if (exists()) host()->players().show_form(name(), form_name, form);
}

std::string Player::inventory_form() const {
    return exists() ? host()->players().inventory_form(name()) : std::string();
}

void Player::set_inventory_form(std::string_view form) const {
    if (exists()) host()->players().set_inventory_form(name(), form);
}

}  // namespace orvane
