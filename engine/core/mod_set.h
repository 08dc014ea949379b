#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_guard.h"
#include "platform/mod.h"

namespace orvane::engine {

// The mods of one run of the server: which they are, in what order, and their states.
class ModSet {
public:
    // Each mod comes after those it depends on, and otherwise keeps its place in `available`.
    // Throws std::runtime_error for an unknown name, a dependency that is left out, or a cycle.
    ModSet(std::vector<ModInfo> available, const std::vector<std::string>& with,
           const std::vector<std::string>& without);
    ~ModSet();

    // Throws std::runtime_error, which names the mod, when one fails.
    void load(Host&, CallbackGuard&);

    // Destroys the states, each before those it depends on.
    void unload();

    std::vector<std::string> names() const;
    bool contains(std::string_view name) const;
    bool declares_setting(std::string_view key) const;  // that one of them reads it
    Mod* state(std::string_view name) const;

private:
    std::vector<ModInfo> mods_;
    std::set<std::string, std::less<>> settings_;
    std::vector<std::unique_ptr<Mod>> states_;  // of the first so many mods
};

}  // namespace orvane::engine
