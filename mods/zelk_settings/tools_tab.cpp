/*
 * Offers three buttons: one hands out an item, and two open forms that belong to other parts of
 * the framework. The input function tells whether this tab should be shown again, since drawing it
 * after another form was opened would cover that form.
 */
#include "zelk/movement/path.h"
#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

// False when another form has taken this one's place.
bool handle_tools_tab_input(zelk::Runtime& zelk_rtd, const SenderData& sender) {
    if (sender.name == "preserved_mobs") {
        zelk_rtd.mob_preserve.handle_command(sender.player);
        return false;
    }
    if (sender.name == "path_manager") {
        zelk::zelk_path::show_manage_menu(zelk_rtd, sender.player);
        return false;
    }
    // The player keeps this form after getting the marker, so it goes on to return true. So does
    // any other name, such as the tab header's when the tab is opened.
    if (sender.name == "pathmaker_tool") sender.player.inventory().add_item("main", {"zelk:path_marker", 1});
    return true;
}

void show_tools_tab(const Frame& frame, const SenderData& sender) {
    constexpr Form::Point extent{4, 0.5};
    sender.show(frame.formspec_header(sender)
                    .button({0.5, 0.75}, extent, sender.field_name("btn", "pathmaker_tool"), "Give pathmarker tool")
                    .button({0.5, 1.5}, extent, sender.field_name("btn", "preserved_mobs"), "Show preserved mobs gui")
                    .button({0.5, 2.25}, extent, sender.field_name("btn", "path_manager"), "Show path manager"));
}

}  // namespace

void handle_tools_tab(const Frame& frame, const SenderData& sender) {
    if (handle_tools_tab_input(frame.zelk_rtd, sender)) show_tools_tab(frame, sender);
}

}  // namespace orvane::zelk_settings
