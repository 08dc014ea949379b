/*
 * Keeps the handlers of each event in order of registration and runs them in that order. A handler
 * is filed under the mod that the guard names at that moment, so the guard must know the mod
 * before it registers anything. The run calls go through run_each, where the guard catches what a
 * handler throws; run_loaded alone does without it and passes the first failure on to its caller.
 */
#include "engine/core/event_handlers.h"

#include <stdexcept>

#include "platform/text.h"

namespace orvane::engine {
namespace {

// Goes by index, since adding to a deque leaves references to its elements valid but not its
// iterators. The count is taken once, before the first call, so with 3 handlers a fourth that one
// of them adds has to wait for the next event.
template <typename Handler, typename Call>
void run_each(CallbackGuard& guard, const std::deque<Owned<Handler>>& handlers, Call call) {
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
        const Owned<Handler>& handler = handlers[i];
        guard.run(handler.mod, [&] { call(handler.value); });
    }
}

}  // namespace

void EventHandlers::on_loaded(std::function<void()> handler) {
    loaded_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_step(std::function<void(Seconds)> handler) {
    step_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_generated(std::function<void(const Area&, std::uint64_t)> handler) {
    generated_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_join(std::function<void(const Player&)> handler) {
    join_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_leave(std::function<void(const Player&)> handler) {
    leave_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_placenode(std::function<bool(NodePos, Node, const Player&)> handler) {
    placenode_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_dignode(std::function<void(NodePos, Node, const Player&)> handler) {
    dignode_.push_back({guard_.current_mod(), std::move(handler)});
}

void EventHandlers::on_receive_fields(std::function<bool(const Player&, std::string_view, const FormFields&)> handler) {
    receive_fields_.push_back({guard_.current_mod(), std::move(handler)});
}

// Part of loading, and so not guarded.
void EventHandlers::run_loaded() {
    for (const Owned<std::function<void()>>& handler : loaded_) {
        // What the handler registers in its turn is then filed under its own mod.
        guard_.set_loading_mod(handler.mod);
        try {
            handler.value();
        } catch (const std::exception& error) {
            throw std::runtime_error(str("mod \"", handler.mod, "\" failed to load: ", error.what()));
        }
    }
    // Otherwise the guard would go on naming the last of these mods once loading is over.
    guard_.set_loading_mod({});
    // They run once, so whatever they captured can go.
    loaded_.clear();
}

void EventHandlers::run_step(Seconds dtime) {
    run_each(guard_, step_, [&](const auto& handler) { handler(dtime); });
}

void EventHandlers::run_generated(Area chunk, std::uint64_t seed) {
    run_each(guard_, generated_, [&](const auto& handler) { handler(chunk, seed); });
}

void EventHandlers::run_join(Player player) {
    run_each(guard_, join_, [&](const auto& handler) { handler(player); });
}

void EventHandlers::run_leave(Player player) {
    run_each(guard_, leave_, [&](const auto& handler) { handler(player); });
}

bool EventHandlers::run_placenode(NodePos pos, Node placed, Player placer) {
    bool keeps_item = false;
    // With |= each handler is called even after one has returned true, and a later false does not
    // take that back. One that throws leaves the answer as it was.
    run_each(guard_, placenode_, [&](const auto& handler) { keeps_item |= handler(pos, placed, placer); });
    return keeps_item;
}

void EventHandlers::run_dignode(NodePos pos, Node dug, Player digger) {
    run_each(guard_, dignode_, [&](const auto& handler) { handler(pos, dug, digger); });
}

void EventHandlers::run_receive_fields(Player sender, std::string_view form_name, const FormFields& fields) {
    bool handled = false;
    // Unlike in run_placenode, || skips the call once a handler has returned true, so the order of
    // registration decides who gets the fields. A handler that throws has not handled them, and
    // the next has its turn.
    run_each(guard_, receive_fields_,
             [&](const auto& handler) { handled = handled || handler(sender, form_name, fields); });
}

}  // namespace orvane::engine
