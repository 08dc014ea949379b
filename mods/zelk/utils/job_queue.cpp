/*
 * Runs queued jobs at each server step until the step's share of jobs or time is used up.
 */
#include "zelk/utils/job_queue.h"

#include <algorithm>

namespace orvane::zelk {
namespace {

constexpr std::size_t jobs_per_step = 64;
constexpr Milliseconds time_per_step = 10;

}  // namespace

void JobQueue::initialize(Events& events) {
    events.on_step([this](Seconds) { run_jobs(); });
}

void JobQueue::run_jobs() {
    if (queue_.empty()) return;
    Milliseconds now = tracing_.zelk_get_time_ms();
    const Milliseconds deadline = now + time_per_step;
    // The count is fixed before the first job, so jobs queued meanwhile wait. Time is checked only
    // between jobs: a long one overruns the deadline.
    for (std::size_t due = std::min(queue_.size(), jobs_per_step); due > 0 && now < deadline; --due) {
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        job();
        now = tracing_.zelk_warn_long_fct(now, Facility::delayed_processing, "job");
    }
}

}  // namespace orvane::zelk
