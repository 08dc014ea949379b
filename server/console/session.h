#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "server/console/arguments.h"

namespace orvane::server {

// What the console remembers from line to line, and the words that name something in the world.
// A lookup of what does not exist throws std::runtime_error.
struct Session {
    engine::Engine& engine;

    // Returns when the next step of a `wait` is due, or with false when the wait is to end instead: the server is to
    // stop, or a person at the terminal has asked for the prompt back.
    std::function<bool()> await_step = [] { return true; };

    std::string acting;     // a connected player's name, or empty
    double steps_owed = 0;  // the fraction of a step that earlier waits left over
    bool quitting = false;

    Player player() const;
    Player connected_player(std::string_view name) const;
    Object object(Arguments&) const;
    ContentId node_id(std::string_view name) const;
    InventoryLocation inventory(std::string_view word) const;
};

}  // namespace orvane::server
