// A mob's behaviour beyond movement is made of hooks. At activation each mob gets those that its definition enables.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/player.h"

namespace orvane::zelk {

class Mob;

struct StepHook {
    std::string name;
    std::function<bool(Mob&, Seconds now, Seconds dtime)> handler;  // false skips the later hooks in this step
    std::function<void(Mob&, Seconds now)> init;                    // at every activation of a mob that has the hook
    std::function<bool(const Mob&)> configcheck;
};

struct PunchHook {
    std::string name;
    std::function<bool(Mob&, const Punch&, Seconds now)> handler;  // true keeps the punch from the later hooks
    std::function<void(Mob&, Seconds now)> init;
    std::function<bool(const Mob&)> configcheck;
};

// A button's text: fixed, or a function of the mob.
class Caption {
public:
    Caption(const char* text = "") : text_([fixed = std::string(text)](const Mob&) { return fixed; }) {}
    template <std::invocable<const Mob&> Function>
    Caption(Function function) : text_(std::move(function)) {}

    std::string operator()(const Mob& mob) const { return text_(mob); }

private:
    std::function<std::string(const Mob&)> text_;
};

struct RightclickHook {
    std::string name;
    Caption visiblename;
    std::function<void(Mob&, const Player&)> handler;
    std::function<void(Mob&, Seconds now)> init;
    std::function<bool(const Mob&)> configcheck;
    std::vector<std::string> privs;
};

// The hitter is a null handle for a death that nobody dealt.
using DeathCallback = std::function<void(std::string_view mob_name, Vec3 basepos, Object hitter)>;

template <typename Hook>
using HookList = std::span<const Hook* const>;

// Hooks in the order in which they are called. It only ever grows.
template <typename Hook>
class HookRegistry {
public:
    // Refuses a hook that lacks its handler or its check.
    bool add(Hook hook) {
        if (!hook.handler || !hook.configcheck) return false;
        hooks_.push_back(std::move(hook));
        return true;
    }

    // Runs the initialisers of the hooks that are enabled for the mob. Mobs with the same hooks share one list.
    HookList<Hook> enable_for(Mob& mob, Seconds now) {
        std::vector<const Hook*> enabled;
        for (std::size_t index = 0; index < hooks_.size(); ++index) {
            const Hook& hook = hooks_[index];
            if (!hook.configcheck(mob)) continue;
            enabled.push_back(&hook);
            if (hook.init) hook.init(mob, now);
        }
        const auto shared = std::ranges::find(lists_, enabled);
        return shared != lists_.end() ? *shared : lists_.emplace_back(std::move(enabled));
    }

    std::size_t size() const { return hooks_.size(); }

private:
    std::deque<Hook> hooks_;
    std::deque<std::vector<const Hook*>> lists_;
};

// More step hooks than this are taken for a sign of a mod that registers them in a loop.
inline constexpr std::size_t plausible_step_hooks = 32;

}  // namespace orvane::zelk
