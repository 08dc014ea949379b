/*
 * Settles which mods run and in what order, then creates and destroys their states. The
 * constructor selects first and sorts after, so that a mod stands behind its dependencies. load
 * fills states_ in the order of mods_, which gives a state the index of its mod, and unload
 * empties it from the back. The destructor unloads as well, which also covers an object whose load
 * stopped half-way.
 */
#include "engine/core/mod_set.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text.h"

namespace orvane::engine {
namespace {

using Mods = std::vector<ModInfo>;
using Names = std::vector<std::string>;

bool has(const Mods& mods, std::string_view name) {
    return std::ranges::find(mods, name, &ModInfo::name) != mods.end();
}

bool has(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

Mods select(Mods mods, const Names& with, const Names& without) {
    // Names are checked while the list is still complete; after the removal below, a mod that was
    // left out would look unknown.
    for (const Names* names : {&with, &without}) {
        for (const std::string& name : *names) {
            if (!has(mods, name)) throw std::runtime_error(str("there is no mod \"", name, "\""));
            if (has(with, name) && has(without, name)) {
                throw std::runtime_error(str("mod \"", name, "\" is both asked for and left out"));
            }
        }
    }
    // A dependency is not brought in by itself: a mod that is off by default has to be asked for
    // even if another needs it.
    std::erase_if(mods, [&](const ModInfo& mod) {
        return has(without, mod.name) || !(mod.on_by_default || has(with, mod.name));
    });
    for (const ModInfo& mod : mods) {
        for (const std::string& needed : mod.depends) {
            if (!has(mods, needed)) {
                throw std::runtime_error(str("mod \"", mod.name, "\" needs mod \"", needed, "\", which is left out"));
            }
        }
    }
    return mods;
}

Mods in_dependency_order(Mods waiting) {
    // Looks at the list as it shrinks, so a mod becomes ready once the last of its dependencies
    // has moved over. An optional one that was not selected is not waiting and holds up nothing.
    const auto is_waiting = [&](const std::string& name) { return has(waiting, name); };
    const auto is_ready = [&](const ModInfo& mod) {
        return std::ranges::none_of(mod.depends, is_waiting) && std::ranges::none_of(mod.optional_depends, is_waiting);
    };
    Mods ordered;
    while (!waiting.empty()) {
        // The search starts from the front each time, which keeps the given order where it can.
        // With a needing c, the mods a, b, c come out as b, c, a.
        const auto next = std::ranges::find_if(waiting, is_ready);
        if (next == waiting.end()) {
            std::string message = "a cycle of dependencies holds up the mods";
            // Names all that still wait, including mods outside the cycle that depend on one in
            // it.
            for (const ModInfo& mod : waiting) message += str(" \"", mod.name, "\"");
            throw std::runtime_error(message);
        }
        ordered.push_back(std::move(*next));
        waiting.erase(next);
    }
    return ordered;
}

}  // namespace

ModSet::ModSet(Mods available, const Names& with, const Names& without)
    : mods_(in_dependency_order(select(std::move(available), with, without))) {
    for (const ModInfo& mod : mods_) settings_.insert(mod.settings.begin(), mod.settings.end());
}

ModSet::~ModSet() {
    unload();
}

void ModSet::load(Host& host, CallbackGuard& guard) {
    for (const ModInfo& mod : mods_) {
        guard.set_loading_mod(mod.name);
        try {
            // Added only once load has returned, so after a failure states_ holds just the mods
            // before this one. A null state is kept too, or later ones would move to the wrong
            // index.
            states_.push_back(mod.load(host));
        } catch (const std::exception& error) {
            throw std::runtime_error(str("mod \"", mod.name, "\" failed to load: ", error.what()));
        } catch (...) {
            throw std::runtime_error(str("mod \"", mod.name, "\" failed to load: unknown exception"));
        }
    }
    guard.set_loading_mod({});
}

void ModSet::unload() {
    // The state is destroyed while its slot still exists. Its destructor can thus look up the mods
    // before it through state(), and gets null for its own.
    for (; !states_.empty(); states_.pop_back()) states_.back().reset();
}

Names ModSet::names() const {
    Names names;
    for (const ModInfo& mod : mods_) names.push_back(mod.name);
    return names;
}

bool ModSet::contains(std::string_view name) const {
    return has(mods_, name);
}

bool ModSet::declares_setting(std::string_view key) const {
    return settings_.contains(key);
}

Mod* ModSet::state(std::string_view name) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(mods_, name, &ModInfo::name) - mods_.begin());
    // A mod that is not loaded has an index past the states, and so has an unknown name, whose
    // index is the number of mods.
    return index < states_.size() ? states_[index].get() : nullptr;
}

}  // namespace orvane::engine
