// Where the mob system's time goes: the long-call timer and the statistics that it feeds.
#pragma once

#include <array>
#include <map>
#include <string>

#include "zelk/utils/settings.h"

namespace orvane::zelk {

using Milliseconds = double;

// The statistics row that a measurement counts towards.
enum class Facility {
    none,
    abm,
    on_step_total,
    onpunch_total,
    onactivate_total,
    mapgen,
    spawn_onstep,
    delayed_processing,
    user_1,  // these three are free for a developer's own measurements, and no part of the total
    user_2,
    user_3,
};

// In a timed row `current` and `max` are percentages of elapsed time and `maxabs` is milliseconds in one window.
// The rows `mobs` and `queue` hold counts and have no `maxabs`.
struct StatisticsRow {
    double current = 0;
    double maxabs = 0;
    double max = 0;
    Milliseconds measured = 0;  // since the last window
};

struct Statistics {
    StatisticsRow total, abm, onstep, mapgen, activate, queue_load, spawn_onstep, user_1, user_2, user_3;
    StatisticsRow mobs, queue;
    Milliseconds lastcalc = 0;
};

class Tracing {
public:
    Tracing(Host& host, const Switches& switches) : host_(host), clock_(host.clock()), switches_(switches) {}

    // For measuring: only differences count.
    Milliseconds zelk_get_time_ms() const { return static_cast<double>(clock_.microseconds()) * 1e-3; }

    // Reports work that began at `start`, and returns the reading at its end. The pieces of the work's name are joined
    // only if somebody is going to read it.
    Milliseconds zelk_warn_long_fct(Milliseconds start, Facility facility, const auto&... fctname) {
        const Milliseconds now = zelk_get_time_ms();
        const Milliseconds delta = start < now ? now - start : 0;
        if (switches_.zelk_enable_statistics) accumulate(facility, delta);
        if (switches_.zelk_enable_callback_statistics || delta > long_call) [[unlikely]] {
            report(str(fctname...), delta, now);
        }
        return now;
    }

    // Whether five seconds have passed since the last zelk_statistic_calc(), which turns their times into shares.
    bool window_is_over() const { return zelk_get_time_ms() > statistics_.lastcalc + window; }
    void zelk_statistic_calc(std::size_t active_mobs, std::size_t queued_jobs);

    // Times the periodic node actions that mob mods register from now on.
    void instrument_abms();

    const Statistics& statistics() const { return statistics_; }

private:
    static constexpr Milliseconds long_call = 200;
    static constexpr Milliseconds window = 5000;
    static constexpr std::array<Milliseconds, 6> duration_bounds{5, 10, 20, 50, 100, 200};

    struct CallStatistics {
        std::array<std::int64_t, duration_bounds.size() + 1> calls_by_duration{};
        int valcount = 0;
        Milliseconds sum = 0;
        Milliseconds last_time = 0;
    };

    void accumulate(Facility, Milliseconds delta);
    void report(const std::string& fctname, Milliseconds delta, Milliseconds now);
    void count_call(const std::string& fctname, Milliseconds delta, Milliseconds now);

    Host& host_;
    Clock& clock_;
    const Switches& switches_;
    Statistics statistics_;
    std::map<std::string, CallStatistics> callback_statistics_;
};

}  // namespace orvane::zelk
