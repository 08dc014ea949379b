/*
 * Answers a right-click on a mob, either by running its single hook or by showing a button for
 * each hook the player may use. The menu puts the mob and the hooks into the player's data store
 * and only their handles into the button names. A pressed button brings the handles back, and
 * press looks both up and checks them again before it runs the hook.
 */
#include "zelk/core/rightclick.h"

#include <algorithm>

namespace orvane::zelk {
namespace {

constexpr std::string_view menu_form = "zelk_rightclick:main";
constexpr std::string_view field_prefix = "zelkrightclick";

// Holds the object rather than the mob, because the mob may be gone by the time a button is
// pressed.
struct MenuMob {
    Object object;
};

// A hook that lists no privileges is offered to everybody, and in singleplayer none are checked.
bool is_offered(const Runtime& zelk_rtd, const RightclickHook& hook, const Player& player) {
    const auto is_held = [&](const std::string& privilege) { return player.has_privilege(privilege); };
    return zelk_rtd.host.players().is_singleplayer() || std::ranges::all_of(hook.privs, is_held);
}

void show_menu(Mob& mob, const Player& player) {
    DataStore& store = mob.zelk_rtd.data_store;
    const auto mob_handle = store.zelk_global_data_store(player, MenuMob{mob.object});
    // The buttons are collected first because the form's height is known only after the loop: two
    // buttons end at y = 1.75.
    Form buttons;
    double y = 0.25;
    for (const RightclickHook* hook : mob.on_rightclick_hooks) {
        if (!is_offered(mob.zelk_rtd, *hook, player)) continue;
        const auto hook_handle = store.zelk_global_data_store(player, hook);
        buttons.button_exit({0, y}, {2.5, 0.5}, str(field_prefix, "_", mob_handle, "_", hook_handle),
                            hook->visiblename(mob));
        y += 0.75;
    }
    player.show_form(menu_form, Form().size(2.5, y).raw(buttons.text()).text());
}

// The two handles may come from different menus, and a privilege may have been revoked since.
void press(Runtime& zelk_rtd, const Player& player, std::string_view mob_handle, std::string_view hook_handle) {
    const auto menu_mob = zelk_rtd.data_store.zelk_global_data_get<MenuMob>(player, mob_handle);
    const auto hook = zelk_rtd.data_store.zelk_global_data_get<const RightclickHook*>(player, hook_handle);
    Mob* mob = menu_mob ? active_mob(menu_mob->object) : nullptr;
    if (mob && hook && std::ranges::count(mob->on_rightclick_hooks, *hook) > 0 &&
        is_offered(zelk_rtd, **hook, player)) {
        (*hook)->handler(*mob, player);
    }
}

}  // namespace

bool rightclick_handler(Mob& mob, const Player& player) {
    const auto hooks = mob.on_rightclick_hooks;
    // Hooks are counted before privileges are looked at, so two hooks of which one is permitted
    // still give a menu.
    if (hooks.size() > 1) {
        show_menu(mob, player);
        return true;
    }
    if (hooks.empty() || !is_offered(mob.zelk_rtd, *hooks.front(), player)) return false;
    hooks.front()->handler(mob, player);
    return true;
}

bool rightclick_button_handler(Runtime& zelk_rtd, const Player& player, std::string_view form_name,
                               const FormFields& fields) {
    if (form_name != menu_form) return false;
    for (const auto& [field, value] : fields) {
        const auto parts = split(field, '_');
        // Other fields of the form are passed over.
        if (parts.size() >= 3 && parts[0] == field_prefix) press(zelk_rtd, player, parts[1], parts[2]);
    }
    return true;
}

}  // namespace orvane::zelk
