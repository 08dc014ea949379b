/*
 * Loads the settings form: creates the Frame, gives it its tabs, and connects it to the chat
 * commands and to submitted forms. Both ways in end in Frame::handle_event(), so a command opens
 * the form by imitating a submission.
 */
#include "zelk_settings/zelk_settings.h"

#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

constexpr std::string_view version = "0.9.1";

// The order of registration is the order of the tabs. The conditions are tested once, while
// loading, so a change to them later adds or removes no tab.
void register_tabs(Frame& frame) {
    const zelk::Runtime& zelk_rtd = frame.zelk_rtd;
    frame.register_tab({.caption = "Known Mobs", .admin = true, .handler = handle_main_tab});
    frame.register_tab({.caption = "Settings", .admin = true, .handler = handle_settings_tab});
    frame.register_tab({.caption = "Tools", .handler = handle_tools_tab});
    if (zelk_rtd.switches.zelk_enable_statistics) {
        frame.register_tab({.caption = "Stats", .handler = handle_statistics_tab});
    }
    frame.register_tab({.caption = "Info", .handler = handle_info_tab});
    if (zelk_rtd.factions_available) frame.register_tab({.caption = "Factions", .handler = handle_factions_tab});
}

void register_commands(Registry& registry, const Frame& frame) {
    const std::string description = "show zelk settings";
    const auto open = [&frame](const Player& caller, std::string_view) {
        // Reads as a button "init" on tab 1. No handler knows that name, so the first tab the
        // player may see is simply drawn: "Known Mobs" for an admin, "Tools" for others.
        frame.handle_event(caller, formname, {{"btn_1_init", "init"}});
    };
    const auto warn_and_open = [open](const Player& caller, std::string_view text) {
        caller.send_chat("ZELK: >zelk_settings< is DEPRECATED use >zelk<");
        open(caller, text);
    };
    registry.register_chatcommand({.name = "zelk", .description = description, .func = open});
    registry.register_chatcommand({.name = "zelk_settings", .description = description, .func = warn_and_open});
}

std::unique_ptr<Mod> load(Host& host) {
    host.log(LogLevel::action, "MOD: zelk_settings mod loading ... ");
    auto frame = std::make_unique<Frame>(host.mod<zelk::Runtime>());
    register_tabs(*frame);
    register_commands(host.registry(), *frame);
    // The callback holds a bare pointer, and the commands a reference, to the Frame. Returning the
    // unique_ptr does not move the object, but its new owner must keep it for as long as they can
    // be called.
    host.events().on_receive_fields(std::bind_front(&Frame::handle_event, frame.get()));
    host.log(LogLevel::action, str("MOD: zelk_settings mod           version ", version, " loaded"));
    return frame;
}

}  // namespace

ModInfo mod_info() {
    return {.name = "zelk_settings", .depends = {"zelk"}, .load = load};
}

}  // namespace orvane::zelk_settings
