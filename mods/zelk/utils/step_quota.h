#pragma once

#include <cstdint>

#include "zelk/utils/tracing.h"

namespace orvane::zelk {

// The time that mobs may take in one server step.
//
// Under overload mobs are served in rounds: one that has had its turn waits until every other has had one too, however
// many server steps that takes. So all slow down alike, and none starves for being late in the engine's order.
class StepQuota {
public:
    static constexpr Milliseconds budget = 25;  // half a server step

    // A mob's record of the round in which it was last served.
    using Ticket = std::uint32_t;

    explicit StepQuota(const Tracing& tracing) : tracing_(tracing) {}

    void initialize(Events& events) {
        events.on_step([this](Seconds) { renew(); });
    }

    bool is_exceeded() const { return spent_ >= budget; }

    // Charges the time since `start`, a reading of zelk_get_time_ms().
    void consume(Milliseconds start) { charge(tracing_.zelk_get_time_ms() - start); }
    void charge(Milliseconds duration) { spent_ += duration; }

    // Whether the ticket's holder may work now. One that is refused must ask again at every server step.
    bool take_turn(Ticket& ticket) {
        if (ticket == round_) return false;
        if (is_exceeded()) {
            somebody_waits_ = true;
            return false;
        }
        ticket = round_;
        return true;
    }

private:
    void renew() {
        if (!somebody_waits_) ++round_;
        somebody_waits_ = false;
        spent_ = 0;
    }

    const Tracing& tracing_;
    Milliseconds spent_ = 0;
    Ticket round_ = 1;
    bool somebody_waits_ = false;
};

}  // namespace orvane::zelk
