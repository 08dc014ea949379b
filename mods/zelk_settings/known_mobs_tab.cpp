// The blacklist as it is stored. The framework reads it at the start only, so `registred_mob` stays as it is.
#include <algorithm>

#include "zelk/utils/text.h"
#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

constexpr std::string_view mob_list = "mobs";

// Read from the settings on each call, so a drawing that follows a change already shows it.
std::vector<std::string> stored_blacklist(const zelk::Runtime& zelk_rtd) {
    return zelk_rtd.settings.get_serialized(zelk::blacklist_key).texts();
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::count(names, name) > 0;
}

// Only a double click on the list changes anything; other submissions, such as opening the tab by
// its header, just lead to a new drawing.
void handle_main_tab_input(zelk::Runtime& zelk_rtd, const SenderData& sender) {
    if (sender.name != mob_list) return;
    const zelk::TextlistEvent event = zelk::explode_textlist_event(sender.value);
    const auto entry = event.entry_of(zelk_rtd.registred_mob.size());
    if (event.typ != "DCL" || !entry) return;

    // entry_of() counts from 0 here, unlike the positions that a form uses. The row matches
    // because show_main_tab() lists registred_mob in its own order, without leaving any out.
    const std::string& clicked = zelk_rtd.registred_mob[*entry];
    std::vector<std::string> blacklist = stored_blacklist(zelk_rtd);
    // Works as a toggle: std::erase() returns how many names it removed, and 0 means that the mob
    // was not on the list and has to be added.
    if (std::erase(blacklist, clicked) == 0) blacklist.push_back(clicked);
    zelk_rtd.settings.set_serialized(zelk::blacklist_key, blacklist);
}

void show_main_tab(const Frame& frame, const SenderData& sender) {
    const std::vector<std::string> blacklist = stored_blacklist(frame.zelk_rtd);
    std::vector<std::string> entries;
    for (const std::string& name : frame.zelk_rtd.registred_mob) {
        entries.push_back(str(contains(blacklist, name) ? red : green, name));
    }
    sender.show(frame.formspec_header(sender)
                    .label({0.5, 0}, "Mobs:")
                    .label({0.5, 8.4}, "doubleclick to change!")
                    .label({4, 8.4}, "green=enabled, red=disabled")
                    .textlist({0.5, 0.5}, {7, 7.75}, sender.field_name("tl", mob_list), entries));
}

}  // namespace

void handle_main_tab(const Frame& frame, const SenderData& sender) {
    // Repeats what the tab's `admin` flag already ensures in Frame, so the handler does not depend
    // on how it was registered.
    if (!sender.is_admin) return;
    handle_main_tab_input(frame.zelk_rtd, sender);
    show_main_tab(frame, sender);
}

}  // namespace orvane::zelk_settings
