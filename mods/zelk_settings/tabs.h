// Each handler applies a submission to its tab and shows the tab again.
#pragma once

#include "zelk_settings/frame.h"

namespace orvane::zelk_settings {

void handle_main_tab(const Frame&, const SenderData&);  // "Known Mobs"
void handle_settings_tab(const Frame&, const SenderData&);
void handle_tools_tab(const Frame&, const SenderData&);
void handle_statistics_tab(const Frame&, const SenderData&);
void handle_info_tab(const Frame&, const SenderData&);
void handle_factions_tab(const Frame&, const SenderData&);  // needs the faction service

}  // namespace orvane::zelk_settings
