/*
 * Lets an admin switch world settings by checkbox. One table drives both directions:
 * show_settings_tab() draws a box for each entry, and handle_settings_tab_input() finds the entry
 * again by the name that comes back. The input is handled before the drawing, which reads the
 * settings afresh and so shows the new state.
 */
#include <algorithm>

#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

// `name` identifies the box within the form and must be unique, since the search stops at the
// first match. `setting` is the full key in the world settings and need not resemble the name.
struct Checkbox {
    std::string_view name, label, setting;
};

// The order here is the order on the form. Another entry needs no code besides its line, only room
// below the last box.
constexpr Checkbox checkboxes[] = {
    {.name = "disable_animal_spawning", .label = "Disable mob spawning", .setting = "zelk_disable_animal_spawning"},
    {.name = "disable_3d_mode", .label = "Disable 3D mobs", .setting = "zelk_disable_3d_mode"},
    {.name = "animal_spawning_secondary",
     .label = "Enable secondary spawning",
     .setting = "zelk_animal_spawning_secondary"},
    {.name = "delete_disabled_mobs", .label = "Delete disabled mobs+spawners", .setting = "zelk_delete_disabled_mobs"},
    {.name = "log_bug_warnings", .label = "Log ZELK bug warnings", .setting = "zelk_log_bug_warnings"},
    {.name = "vombie_3d_burn_animation_enabled",
     .label = "Vombie 3D burn animation",
     .setting = "vombie_3d_burn_animation_enabled"},
    {.name = "log_removed_entities", .label = "Log all removed mobs", .setting = "zelk_log_removed_entities"},
    {.name = "grief_protection", .label = "Enable grief protection", .setting = "zelk_grief_protection"},
    {.name = "lifebar", .label = "Show mob lifebar", .setting = "zelk_lifebar"},
    {.name = "enable_statistics", .label = "Enable statistics", .setting = "zelk_enable_statistics"},
    {.name = "delayed_spawning", .label = "Delay spawning at mapgen", .setting = "zelk_delayed_spawning"},
    {.name = "disable_pathfinding", .label = "Disable core pathfinding support", .setting = "zelk_disable_pathfinding"},
    {.name = "show_spawners", .label = "Show spawner entities", .setting = "zelk_show_spawners"},
};

// What a checkbox submits: "true" when it has just been ticked.
bool tobool(std::string_view value) {
    return value == "true";
}

void handle_settings_tab_input(zelk::WorldSettings& settings, const SenderData& sender) {
    // A name that is not in the table, such as the tab header's, changes no setting.
    const auto checkbox = std::ranges::find(checkboxes, sender.name, &Checkbox::name);
    if (checkbox != std::end(checkboxes)) settings.zelk_set_world_setting(checkbox->setting, tobool(sender.value));
}

void show_settings_tab(const Frame& frame, const SenderData& sender) {
    Form form = frame.formspec_header(sender);
    // Boxes stand half a unit apart from 0.5 down, so the thirteenth is at 6.5.
    for (double y = 0.5; const Checkbox& checkbox : checkboxes) {
        const bool ticked = frame.zelk_rtd.settings.is_on(checkbox.setting);
        form.checkbox({1, y}, sender.field_name("cb", checkbox.name), checkbox.label, ticked);
        y += 0.5;
    }
    sender.show(form);
}

}  // namespace

void handle_settings_tab(const Frame& frame, const SenderData& sender) {
    if (!sender.is_admin) return;
    handle_settings_tab_input(frame.zelk_rtd.settings, sender);
    show_settings_tab(frame, sender);
}

}  // namespace orvane::zelk_settings
