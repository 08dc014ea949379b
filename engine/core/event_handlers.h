#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/callback_guard.h"
#include "platform/events.h"

namespace orvane::engine {

// The mods' handlers, and the calls by which the engine runs them. One that throws does not stop the others, and one
// that is registered during an event first runs at the next.
class EventHandlers final : public Events {
public:
    explicit EventHandlers(CallbackGuard& guard) : guard_(guard) {}

    void on_loaded(std::function<void()>) override;
    void on_step(std::function<void(Seconds)>) override;
    void on_generated(std::function<void(const Area&, std::uint64_t)>) override;
    void on_join(std::function<void(const Player&)>) override;
    void on_leave(std::function<void(const Player&)>) override;
    void on_placenode(std::function<bool(NodePos, Node, const Player&)>) override;
    void on_dignode(std::function<void(NodePos, Node, const Player&)>) override;
    void on_receive_fields(std::function<bool(const Player&, std::string_view, const FormFields&)>) override;

    void run_loaded();  // throws, naming the mod, where one of them throws
    void run_step(Seconds dtime);
    void run_generated(Area chunk, std::uint64_t seed);
    void run_join(Player);
    void run_leave(Player);
    bool run_placenode(NodePos, Node placed, Player placer);  // true when the placer keeps the item
    void run_dignode(NodePos, Node dug, Player digger);
    void run_receive_fields(Player, std::string_view form_name, const FormFields&);

private:
    // A deque, so that a running handler stays in place while it registers another.
    template <typename Signature>
    using Handlers = std::deque<Owned<std::function<Signature>>>;

    CallbackGuard& guard_;
    Handlers<void()> loaded_;
    Handlers<void(Seconds)> step_;
    Handlers<void(const Area&, std::uint64_t)> generated_;
    Handlers<void(const Player&)> join_, leave_;
    Handlers<bool(NodePos, Node, const Player&)> placenode_;
    Handlers<void(NodePos, Node, const Player&)> dignode_;
    Handlers<bool(const Player&, std::string_view, const FormFields&)> receive_fields_;
};

}  // namespace orvane::engine
