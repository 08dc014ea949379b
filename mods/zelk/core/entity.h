#pragma once

#include <memory>
#include <string>

#include "zelk/core/dynamic_data.h"
#include "zelk/core/hooks.h"
#include "zelk/environments/description.h"
#include "zelk/runtime.h"
#include "zelk/utils/error_handling.h"
#include "zelk/utils/geometry.h"
#include "zelk/utils/text.h"

namespace orvane::zelk {

// A living mob. It is pending until its activation completes, then active, and leaves through spawning::remove().
// Only an active mob steps and reacts. Keep its `object`, never the mob itself, beyond the current callback.
class Mob final : public Entity {
public:
    // How often a mob thinks. The engine moves it in every server step.
    static constexpr Seconds step_interval = 0.25;

    Mob(Runtime& runtime, const MobKind& mob_kind) : zelk_rtd(runtime), kind(mob_kind), data(mob_kind.data) {}

    void on_activate(std::string_view staticdata) override;
    void on_step(Seconds dtime) override;
    void on_punch(const Punch&) override;
    void on_rightclick(const Player&) override;
    std::string get_staticdata() override;

    bool is_active() const { return dynamic_data.initialized && !removed; }
    bool is_pending() const { return !dynamic_data.initialized && !removed; }

    // The object's position, which is the mob's centre.
    Vec3 position() const { return object.position().value_or(Vec3{}); }

    // The centre of the lowest node that it occupies, where positions are judged.
    Vec3 getbasepos() const { return basepos_at(position()); }
    Vec3 basepos_at(Vec3 center) const { return center.above(std::min(collisionbox().y1 + 0.5, 0.0)); }

    // Whether there is something solid under its centre, an edge or a corner of its base node.
    bool is_on_ground() const;

    // A swimmer sees through the water that it lives in, which blocks the view of all others.
    bool has_line_of_sight(Vec3 from, Vec3 to) const;

    const Body& body() const { return kind.body; }
    const Box& collisionbox() const { return kind.body.collisionbox; }
    const State& current_state() const { return *dynamic_data.state.current; }

    // Only a mob that a player has placed has an owner. A vault's mob records "vault", which a player may be called.
    bool has_owner() const { return dynamic_data.spawning.player_spawned && dynamic_data.spawning.spawner; }
    bool is_owned_by(Object player) const {
        return player.is_player() && has_owner() && dynamic_data.spawning.spawner == player.player_name();
    }

    // Has on_step() called in every server step, until the mob has next thought.
    void step_eagerly();

    Runtime& zelk_rtd;
    const MobKind& kind;
    const MobDefinition& data;

    bool removed = false;
    Predecessor replaced = Predecessor::none;  // whose place it takes; that one may still be there while it activates
    Object lifebar;
    HookList<StepHook> on_step_hooks;

private:
    bool take_turn();
    void keep_lifebar_alive(Seconds now);
    void think(Seconds now);
    void run_step_hooks(Seconds now, Milliseconds start);

    bool steps_eagerly_ = true;
    StepQuota::Ticket ticket_ = 0;
    Seconds current_dtime_ = 0;

public:
    DynamicData dynamic_data;
    HookList<PunchHook> on_punch_hooks;
    HookList<RightclickHook> on_rightclick_hooks;
    std::unique_ptr<Inheritance> dyndata_delayed;  // waits for a replacement's activation
};

// The mob behind a handle, if it is there and active.
inline Mob* active_mob(Object object) {
    Mob* mob = object.entity<Mob>();
    return mob && mob->is_active() ? mob : nullptr;
}

// Every mob in the loaded map, pending ones included.
std::vector<Object> all_mobs(const Runtime&);

// Registers a kind's entity type.
void register_entity(Runtime&, const MobKind&);

}  // namespace orvane::zelk
