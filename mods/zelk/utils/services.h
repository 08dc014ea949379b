#pragma once

#include "zelk/utils/data_storage.h"
#include "zelk/utils/job_queue.h"
#include "zelk/utils/log.h"
#include "zelk/utils/settings.h"
#include "zelk/utils/step_quota.h"
#include "zelk/utils/tracing.h"

namespace orvane::zelk {

// What every layer of the mob system stands on: the engine's services, and the framework's own that know of no mob.
struct Services {
    explicit Services(Host& engine) : host(engine) {}

    Host& host;
    Registry& registry = host.registry();
    Map& map = host.map();
    Objects& objects = host.objects();
    Clock& clock = host.clock();
    Random& random = host.random();

    const NodeSet& water = registry.node_set({"default:water_source", "default:water_flowing"});
    const ContentId dirt_with_grass = registry.content_id("default:dirt_with_grass");

    TraceChannels dbg_zelk;
    WorldSettings settings{host};
    const Switches& switches = settings.switches();
    Tracing tracing{host, switches};
    DataStore data_store{clock, dbg_zelk.generic};
    JobQueue zelk_job_queue{tracing};
    StepQuota zelk_step_quota{tracing};

    // The time base of all behaviour.
    Seconds zelk_get_current_time() const { return clock.game_time(); }

    void log(LogLevel level, const auto&... pieces) const {
        if (host.logs(level)) host.log(level, str(pieces...));
    }

    // A sign of inconsistent state, logged only when an administrator has asked for those.
    void zelk_bug_warning(LogLevel level, const auto&... pieces) const {
        if (switches.zelk_log_bug_warnings) log(level, pieces...);
    }

    void zelk_print(const auto&... pieces) const { host.print(str(pieces...)); }

    // Holds `zelkw_admin`, or plays a single-player game.
    bool is_administrator(const Player& player) const {
        return host.players().is_singleplayer() || player.has_privilege("zelkw_admin");
    }
};

}  // namespace orvane::zelk
