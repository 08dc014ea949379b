#pragma once

#include <deque>
#include <functional>

#include "zelk/utils/tracing.h"

namespace orvane::zelk {

// Work that is put off to later server steps, a little in each, in the order it was queued.
class JobQueue {
public:
    using Job = std::function<void()>;

    explicit JobQueue(Tracing& tracing) : tracing_(tracing) {}

    void initialize(Events&);

    // A job may queue more jobs; they run in a later step than it does.
    void add_job(Job job) { queue_.push_back(std::move(job)); }

    std::size_t size() const { return queue_.size(); }

private:
    void run_jobs();

    Tracing& tracing_;
    std::deque<Job> queue_;
};

}  // namespace orvane::zelk
