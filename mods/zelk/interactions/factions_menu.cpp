/*
 * Shows an owner two lists, the mob's factions and the owner's own, and moves the mob in or out of
 * the selected one. Between two form events the state lives in a Menu in the data store, and its
 * handle travels inside every field name as prefix, element and handle. An event is taken apart by
 * button_handler, finds its Menu again in handle_rightclick, changes it or the membership in
 * apply, and ends with a freshly drawn form. The menu needs the faction service, which
 * config_check in factions.cpp tests for.
 */
#include "zelk/interactions/factions.h"

namespace orvane::zelk::zelk_factions {
namespace {

constexpr std::string_view menu_form = "zelk:factions:main_menu";
constexpr std::string_view field_prefix = "zelk_factions";

// The selections count from 1, with 0 for none.
struct Menu {
    Object entity;
    int tl_mob_selected = 0;
    int tl_owner_selected = 0;
};

// The entries can outnumber the names by one, either through the notice for an empty list or
// through the blank last entry. Those extra rows can be clicked, and selected_name turns them into
// no selection.
std::vector<std::string> list_entries(factions::Names names) {
    if (names.empty()) return {"not member of any faction"};
    std::vector<std::string> entries(names.begin(), names.end());
    entries.emplace_back();
    return entries;
}

std::optional<std::string> selected_name(factions::Names names, int selection) {
    // With two names the list shows three entries: selection 2 gives names[1], while 0 and 3 give
    // nothing. The check also covers a list that has shrunk since the form was drawn.
    if (selection < 1 || selection > std::ssize(names)) return std::nullopt;
    return names[selection - 1];
}

void show_mob_factions_menu(const Mob& mob, const Player& player, const Menu& menu) {
    if (!mob.is_owned_by(player)) {
        return player.show_form(menu_form, Form().label({0, 0}, "This is not your mob keep away!").text());
    }
    const factions::Service& service = *mob.zelk_rtd.faction_service;
    // Storing the menu comes before the form is built, because the handle it yields becomes the
    // last part of each field name.
    const auto handle = mob.zelk_rtd.data_store.zelk_global_data_store(player, menu);
    const auto field = [&](std::string_view element) { return str(field_prefix, ":", element, ":", handle); };
    constexpr Form::Point list_extent{3.5, 6.5}, button_extent{3.75, 0.5};

    Form form;
    form.size(8, 8)
        .label({0, 0}, "Member of factions:")
        .textlist({0, 0.5}, list_extent, field("tl_mob_factions"), list_entries(service.get_factions(mob.object)),
                  menu.tl_mob_selected)
        .label({4, 0}, "Owner factions:")
        .textlist({4, 0.5}, list_extent, field("tl_owner_factions"), list_entries(service.get_factions(player)),
                  menu.tl_owner_selected)
        .button({0, 7.5}, button_extent, field("btn_drop_mob_faction"), "Remove from faction")
        .button({4, 7.5}, button_extent, field("btn_add_mob_faction"), "<-- Mob join faction");
    player.show_form(menu_form, form.text());
}

void join_selected(const Mob& mob, const Player& owner, int selection) {
    factions::Service& service = *mob.zelk_rtd.faction_service;
    // The selection is looked up in the owner's current factions, so a mob can join only a faction
    // that its owner belongs to at this moment.
    if (const auto name = selected_name(service.get_factions(owner), selection)) service.member_add(*name, mob.object);
}

void leave_selected(const Mob& mob, const Player& owner, int selection) {
    factions::Service& service = *mob.zelk_rtd.faction_service;
    const auto name = selected_name(service.get_factions(mob.object), selection);
    if (!name) {
        // Membership of the owner is checked on leaving too: the mob may be in factions that its
        // owner is not in, and those it keeps.
        mob.zelk_rtd.zelk_print("ZELK Factions: trying to delete from faction but no faction selected");
    } else if (service.is_member(*name, owner)) {
        service.member_remove(*name, mob.object);
    } else {
        mob.zelk_rtd.zelk_print("ZELK Factions you're not member of ", *name, " so you can't remove a mob from it");
    }
}

void apply(const Mob& mob, const Player& owner, Menu& menu, std::string_view element, std::string_view value) {
    if (element == "btn_add_mob_faction") {
        join_selected(mob, owner, menu.tl_owner_selected);
    } else if (element == "btn_drop_mob_faction") {
        leave_selected(mob, owner, menu.tl_mob_selected);
    } else if (element == "tl_mob_factions" || element == "tl_owner_factions") {
        const TextlistEvent event = explode_textlist_event(value);
        int& selection = element == "tl_mob_factions" ? menu.tl_mob_selected : menu.tl_owner_selected;
        // An "INV" event leaves the earlier selection standing, and an event without an index
        // clears it to 0. A button press carries no selection of its own, so it works with what
        // was remembered here.
        if (event.typ != "INV") selection = event.index.value_or(0);
    }
}

// True when the field belonged to an open menu, which has then been drawn again.
bool handle_rightclick(Runtime& zelk_rtd, const Player& player, std::span<const std::string_view> pieces,
                       std::string_view value) {
    zelk_rtd.zelk_print("current_fields: ", zelk_rtd.host.serialize(Value::List(pieces.begin(), pieces.end())));
    auto menu = zelk_rtd.data_store.zelk_global_data_get<Menu>(player, pieces.size() > 2 ? pieces[2] : "");
    const Mob* mob = menu ? active_mob(menu->entity) : nullptr;
    if (!mob) {
        zelk_rtd.dbg_zelk.path.lvl1("ZELK: factions menu failed to find menu_data");
        return false;
    }
    // The mob may have changed hands since the form was drawn.
    if (mob->is_owned_by(player)) apply(*mob, player, *menu, pieces[1], value);
    show_mob_factions_menu(*mob, player, *menu);
    return true;
}

}  // namespace

void mob_rightclick_callback(Mob& mob, const Player& player) {
    show_mob_factions_menu(mob, player, {.entity = mob.object});
}

bool button_handler(Runtime& zelk_rtd, const Player& player, std::string_view form_name, const FormFields& fields) {
    if (form_name != menu_form) return false;
    zelk_rtd.dbg_zelk.path.lvl2("ZELK: factions menu opened");
    for (const auto& [field, value] : fields) {
        const auto pieces = split(field, ':');
        // One handled field is enough, as handling it has already stored the menu anew and shown
        // the form. A field whose menu or mob cannot be found lets the loop try the next one.
        if (!pieces.empty() && pieces[0] == field_prefix && handle_rightclick(zelk_rtd, player, pieces, value)) break;
    }
    return true;
}

}  // namespace orvane::zelk::zelk_factions
