#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::engine {

// The name of a mod, which stays valid for as long as the engine lives.
using ModName = std::string_view;

// A game's definition or callback, with the mod that answers for it.
template <typename T>
struct Owned {
    ModName mod;
    T value;
};

// The one door from the engine into the game: no exception comes back through it.
class CallbackGuard {
public:
    // `report` is told of each callback that an exception ended.
    explicit CallbackGuard(std::function<void(ModName, std::string_view what)> report) : report_(std::move(report)) {}

    // False when the callback threw.
    template <typename Callback>
    bool run(ModName mod, Callback&& callback) {
        const ModName caller = std::exchange(current_mod_, mod);
        ++depth_;
        bool completed = true;
        try {
            if (depth_ > max_depth) refuse_recursion();
            callback();
        } catch (...) {
            report_current_exception();
            completed = false;
        }
        current_mod_ = caller;
        if (--depth_ == 0 && cleanup_requested_) clean_up();
        return completed;
    }

    // Loading is not guarded, since a mod that fails to load must stop start-up.
    void set_loading_mod(ModName mod) { current_mod_ = mod; }

    // `cleanup` runs after a request, as soon as no callback is running: at once, if none is.
    void set_cleanup(std::function<void()> cleanup) { cleanup_ = std::move(cleanup); }
    void request_cleanup();

    // The same for a piece of the engine's own work that is done once.
    void defer(std::function<void()> work);

    ModName current_mod() const { return current_mod_; }
    bool in_callback() const { return depth_ > 0; }
    std::uint64_t errors() const { return errors_; }

private:
    static constexpr int max_depth = 200;  // callbacks that call each other without end must not exhaust the stack

    [[noreturn]] static void refuse_recursion();
    void report_current_exception();
    void clean_up();

    std::function<void(ModName, std::string_view)> report_;
    std::function<void()> cleanup_;
    std::vector<std::function<void()>> deferred_;
    ModName current_mod_;
    int depth_ = 0;
    bool cleanup_requested_ = false;
    std::uint64_t errors_ = 0;
};

}  // namespace orvane::engine
