/*
 * Shows how much time each part of the mob system takes. A constant table says which statistics
 * row stands where, and printfac() writes each of them under a header made with the same column
 * widths. Nothing is measured or calculated here; the figures come from Tracing.
 */
#include "zelk/utils/text.h"
#include "zelk_settings/statistics_row.h"
#include "zelk_settings/tabs.h"

namespace orvane::zelk_settings {
namespace {

using zelk::Statistics;

// `data` points to a member of Statistics, not to a value, so the table can be constant while the
// figures are fetched at each drawing.
struct Row {
    std::string_view label;
    zelk::StatisticsRow Statistics::*data;
    double y;
};

// The gap between 4 and 7 sets the developer's own measurements apart from the rows of the
// framework.
constexpr Row rows[] = {
    {.label = "Total", .data = &Statistics::total, .y = 1},
    {.label = "Onstep", .data = &Statistics::onstep, .y = 1.5},
    {.label = "Job processing", .data = &Statistics::queue_load, .y = 2},
    {.label = "ABM", .data = &Statistics::abm, .y = 2.5},
    {.label = "MapGen", .data = &Statistics::mapgen, .y = 3},
    {.label = "Spawn onstep", .data = &Statistics::spawn_onstep, .y = 3.5},
    {.label = "Activate", .data = &Statistics::activate, .y = 4},
    {.label = "User 1", .data = &Statistics::user_1, .y = 7},
    {.label = "User 2", .data = &Statistics::user_2, .y = 7.5},
    {.label = "User 3", .data = &Statistics::user_3, .y = 8},
};

// Applies to the shares in `current` and `max`; printfac() writes maxabs without it.
constexpr NumberFormat percent{.decimals = 2, .unit = "%"};

std::string column_header() {
    std::string header = zelk::zelk_fixed_size_string("Facility", name_width);
    for (const auto title : {"Current", "Abs.Max", "Maximum"})
        header += zelk::zelk_fixed_size_string(title, figure_width);
    return header;
}

void show_statistics_tab(const Frame& frame, const SenderData& sender) {
    const Statistics& statistics = frame.zelk_rtd.tracing.statistics();
    const std::string header = column_header();
    Form form = frame.formspec_header(sender);
    // The dashes take their number from the header, so the line keeps its length if a title or
    // width changes.
    form.label({0.5, 0.25}, header).label({0.5, 0.5}, std::string(header.size(), '-'));
    for (const Row& row : rows) printfac(form, row.label, statistics.*row.data, row.y, percent);
    sender.show(form);
}

}  // namespace

// Shows the figures of the last refresh; nothing is submitted on this tab.
void handle_statistics_tab(const Frame& frame, const SenderData& sender) {
    show_statistics_tab(frame, sender);
}

}  // namespace orvane::zelk_settings
