#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/form.h"
#include "platform/node.h"
#include "platform/player.h"

namespace orvane {

// What a mod can be told of. Handlers run in the order of their registration.
class Events {
public:
    virtual ~Events() = default;

    // Once, when every mod has loaded and before the first step: for checks of what other mods register. One that
    // throws stops start-up as a failed load of the mod that registered it.
    virtual void on_loaded(std::function<void()>) = 0;

    // At the start of every server step, before any object steps.
    virtual void on_step(std::function<void(Seconds dtime)>) = 0;

    // Once for each chunk in the life of a world, after its terrain, ores and light.
    virtual void on_generated(std::function<void(const Area& chunk, std::uint64_t seed)>) = 0;

    virtual void on_join(std::function<void(const Player&)>) = 0;

    // While the player is still there; also for everybody when the server stops.
    virtual void on_leave(std::function<void(const Player&)>) = 0;

    // After a node was placed. If any handler returns true the placer keeps the item.
    virtual void on_placenode(std::function<bool(NodePos, Node placed, const Player& placer)>) = 0;
    virtual void on_dignode(std::function<void(NodePos, Node dug, const Player& digger)>) = 0;

    // A submitted form; the inventory form has the empty name. Returning true keeps it from the later handlers.
    virtual void on_receive_fields(
        std::function<bool(const Player&, std::string_view form_name, const FormFields&)>) = 0;
};

}  // namespace orvane
