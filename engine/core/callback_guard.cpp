#include "engine/core/callback_guard.h"

#include <stdexcept>

namespace orvane::engine {

void CallbackGuard::request_cleanup() {
    cleanup_requested_ = true;
    if (!in_callback()) clean_up();
}

void CallbackGuard::defer(std::function<void()> work) {
    deferred_.push_back(std::move(work));
    request_cleanup();
}

void CallbackGuard::refuse_recursion() {
    throw std::runtime_error("callbacks are nested too deeply");
}

void CallbackGuard::report_current_exception() {
    ++errors_;
    try {
        throw;
    } catch (const std::exception& error) {
        report_(current_mod_, error.what());
    } catch (...) {
        report_(current_mod_, "unknown exception");
    }
}

// The cleanup counts as a callback, so that the callbacks it runs do not start it again from within.
void CallbackGuard::clean_up() {
    ++depth_;
    while (std::exchange(cleanup_requested_, false)) {
        for (const auto& work : std::exchange(deferred_, {})) work();
        if (cleanup_) cleanup_();
    }
    --depth_;
}

}  // namespace orvane::engine
