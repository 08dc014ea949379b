/*
 * Collects how long the mob system's work takes and turns it into load figures. Measured durations
 * are added to a row for each kind of work, and zelk_statistic_calc periodically converts these
 * sums into percentages and starts them afresh. Separately, report logs single calls that take too
 * long and, if switched on, keeps a histogram for each function name. ABMs are timed by wrapping
 * their actions as they are registered.
 */
#include "zelk/utils/tracing.h"

#include <algorithm>
#include <cmath>

#include "zelk/utils/log.h"

namespace orvane::zelk {
namespace {

StatisticsRow* row_of(Statistics& statistics, Facility facility) {
    switch (facility) {
        case Facility::abm: return &statistics.abm;
        case Facility::on_step_total:
        // Punches share the row of the steps, so its figure is the sum of both.
        case Facility::onpunch_total: return &statistics.onstep;
        case Facility::onactivate_total: return &statistics.activate;
        case Facility::mapgen: return &statistics.mapgen;
        case Facility::spawn_onstep: return &statistics.spawn_onstep;
        case Facility::delayed_processing: return &statistics.queue_load;
        case Facility::user_1: return &statistics.user_1;
        case Facility::user_2: return &statistics.user_2;
        case Facility::user_3: return &statistics.user_3;
        case Facility::none: break;
    }
    return nullptr;
}

void set_current(StatisticsRow& row, double value) {
    row.current = value;
    row.max = std::max(row.max, value);
}

}  // namespace

void Tracing::accumulate(Facility facility, Milliseconds delta) {
    StatisticsRow* row = row_of(statistics_, facility);
    if (!row) return;
    row->measured += delta;
    // The user rows stay out of the total. The comparison relies on the order of the enumerators,
    // so a new facility's place in the enum decides whether it counts.
    if (facility < Facility::user_1) statistics_.total.measured += delta;
}

void Tracing::report(const std::string& fctname, Milliseconds delta, Milliseconds now) {
    if (switches_.zelk_enable_callback_statistics) count_call(fctname, delta, now);
    if (delta > long_call) host_.log(LOGLEVEL_ERROR, str("ZELK: function ", fctname, " took too long: ", delta, " ms"));
}

void Tracing::count_call(const std::string& fctname, Milliseconds delta, Milliseconds now) {
    constexpr int calls_per_report = 1000;
    CallStatistics& calls = callback_statistics_[fctname];
    calls.sum += delta;
    // The report comes before this call is sorted into the histogram, though its time is already
    // in the sum. A sum of 50 ms over 2000 ms elapsed is logged as 2%.
    if (++calls.valcount == calls_per_report) {
        const Milliseconds elapsed = now - calls.last_time;
        std::string histogram;
        for (const auto count : calls.calls_by_duration) histogram += str(histogram.empty() ? "" : ",", count);
        host_.log(LOGLEVEL_ERROR, str("Statistics for: ", fctname, ": ", histogram, " (", calls.sum, " / ", elapsed,
                                      ") ", elapsed > 0 ? std::floor(calls.sum / elapsed * 100) : 0.0, "%"));
        // Only the histogram carries on across reports; the sum and the count start again.
        calls = {.calls_by_duration = calls.calls_by_duration, .last_time = now};
    }
    // A duration equal to a bound falls into the bin above it, and one past the last bound into a
    // final bin, so there must be one bin more than bounds.
    ++calls.calls_by_duration[std::ranges::upper_bound(duration_bounds, delta) - duration_bounds.begin()];
}

void Tracing::zelk_statistic_calc(std::size_t active_mobs, std::size_t queued_jobs) {
    const Milliseconds now = zelk_get_time_ms();
    Statistics& s = statistics_;
    for (StatisticsRow* row : {&s.total, &s.abm, &s.onstep, &s.mapgen, &s.activate, &s.queue_load, &s.spawn_onstep,
                               &s.user_1, &s.user_2, &s.user_3}) {
        // The share of the time since the last calculation: 50 ms measured within 2000 ms is 2.5%.
        const double percent = row->measured / (now - s.lastcalc) * 100;
        set_current(*row, percent);
        row->maxabs = std::max(row->maxabs, std::floor(percent * (window / 100)));
        row->measured = 0;
    }
    set_current(s.mobs, static_cast<double>(active_mobs));
    set_current(s.queue, static_cast<double>(queued_jobs));
    // Set only after the loop, because every row is divided by the same interval.
    s.lastcalc = now;
}

void Tracing::instrument_abms() {
    host_.registry().intercept_abms([this](AbmDef& abm) {
        const std::string_view mod = host_.current_mod();
        if (!mod.starts_with("mob") && !mod.starts_with("animal") && !mod.starts_with("zelk")) return;
        host_.log(LOGLEVEL_NOTICE, str("ZELK: tracing enabled instrumenting abm for mod ", mod));
        // The wrapper takes over the original action and holds `this`, so the Tracing object must
        // outlive the registered ABMs.
        abm.action = [this, action = std::move(abm.action)](NodePos pos, Node node) {
            const Milliseconds start = zelk_get_time_ms();
            action(pos, node);
            zelk_warn_long_fct(start, Facility::abm, "auto_abm");
        };
    });
}

}  // namespace orvane::zelk
