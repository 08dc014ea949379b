/*
 * Shows the time source, the time of day and the counts of mobs and jobs. Each submission that
 * reaches the tab just draws it again with the figures held at that moment.
 */
#include "zelk/utils/text.h"
#include "zelk_settings/statistics_row.h"
#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

void show_info_tab(const Frame& frame, const SenderData& sender) {
    constexpr NumberFormat fraction{.decimals = 2};
    // Pads to six characters without decimals, so 42 gets four spaces in front; `fraction` writes
    // 0.5 as "0.50".
    constexpr NumberFormat count{.width = 6};
    const zelk::Runtime& zelk_rtd = frame.zelk_rtd;
    const zelk::Statistics& statistics = zelk_rtd.tracing.statistics();

    Form form = frame.formspec_header(sender);
    form.label({0.5, 0.5}, "Timesource:").label({3, 0.5}, zelk::zelk_fixed_size_string(zelk_rtd.timesource, 30));
    form.label({0.5, 1}, "Daytime:").label({3, 1}, fraction(zelk_rtd.clock.time_of_day()));
    printfac(form, "Active Mobs", statistics.mobs, 2, count, Maxabs::blank);
    printfac(form, "Jobqueue", statistics.queue, 2.5, count);
    form.label({0.5, 3.5}, "Mobs spawned by mapgen this session:").label({6, 3.5}, str(zelk_rtd.total_spawned));
    sender.show(form);
}

}  // namespace

// Nothing is submitted on this tab.
void handle_info_tab(const Frame& frame, const SenderData& sender) {
    show_info_tab(frame, sender);
}

}  // namespace orvane::zelk_settings
