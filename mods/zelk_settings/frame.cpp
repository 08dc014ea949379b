/*
 * Finds out which element of the form was used and passes the submission to the tab that drew it.
 * handle_event() gets the tab's number from get_sender_data() and looks it up among the tabs this
 * player may see, the same list from which formspec_header() makes the captions. Numbers therefore
 * depend on the player: a tab hidden from somebody shifts those after it.
 */
#include "zelk_settings/frame.h"

#include <algorithm>

#include "zelk/api.h"

namespace orvane::zelk_settings {
namespace {

constexpr std::string_view tab_header = "maintab";
constexpr std::string_view sender_types[] = {"btn", "cb", "tl", "th"};

// The tab is 0 when the submission gives no whole number for it.
std::optional<SenderData> get_sender_data(const Player& player, const FormFields& fields) {
    for (const auto& [field, value] : fields) {
        const auto parts = split(field, '_', EmptyPieces::keep);
        // Text fields such as "te_baserep" fail this test and are left for the handlers to read.
        if (parts.size() < 3 || std::ranges::count(sender_types, parts[0]) == 0) continue;
        // Runs from the third piece to the end of the field, so "tl_6_faction_reputation:17" keeps
        // the underscore in its own name. For the tab header the submitted value, not the second
        // piece, says which tab is wanted.
        const std::string_view name(parts[2].data(), field.data() + field.size());
        return SenderData{.tab = parse_int(name == tab_header ? value : parts[1]).value_or(0),
                          .name = name,
                          .value = value,
                          .player = player,
                          .fields = fields,
                          .is_admin = is_entitled(player, "zelkw_admin")};
    }
    return std::nullopt;
}

}  // namespace

bool is_entitled(const Player& player, std::string_view privilege) {
    return player.has_privilege(privilege) || player.player_name() == "singleplayer";
}

bool Frame::handle_event(const Player& player, std::string_view form_name, const FormFields& fields) const {
    if (form_name != formname) return false;
    if (const auto sender = get_sender_data(player, fields)) {
        const auto tabs = visible_tabs(sender->is_admin);
        if (sender->tab >= 1 && sender->tab <= std::ssize(tabs)) tabs[sender->tab - 1]->handler(*this, *sender);
    }
    return true;
}

Form Frame::formspec_header(const SenderData& sender) const {
    std::vector<std::string> captions;
    for (const Tab* tab : visible_tabs(sender.is_admin)) captions.push_back(tab->caption);
    Form form;
    form.size(8, 9)
        .label({5.5, 8.9}, str("ZELK version: ", zelk::zelk_get_version()))
        .tabheader({0, 0}, sender.field_name("th", tab_header), captions, sender.tab);
    return form;
}

std::vector<const Frame::Tab*> Frame::visible_tabs(bool is_admin) const {
    std::vector<const Tab*> visible;
    for (const Tab& tab : tabs_) {
        if (is_admin || !tab.admin) visible.push_back(&tab);
    }
    return visible;
}

}  // namespace orvane::zelk_settings
