/*
 * Takes a mob from activation through its regular thoughts to saving, and registers the entity
 * type that creates it. on_activate() activates at once where the map is loaded, and otherwise
 * leaves the mob pending for on_step() to try again. Once active, on_step() gathers time in
 * current_dtime_ until a thought is due and the runtime's step quota grants a turn. think() then
 * runs the lifecycle check, the movement generator and the step hooks, in that order, and charges
 * the time spent to the quota.
 */
#include "zelk/core/entity.h"

#include "zelk/core/activation.h"
#include "zelk/core/lifebar.h"
#include "zelk/core/permanent_data.h"
#include "zelk/core/rightclick.h"
#include "zelk/interactions/ride.h"
#include "zelk/spawning/population.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk {
namespace {

constexpr Seconds rounding_slack = 1e-9;  // five steps of 0.05 s must count as 0.25 s

}  // namespace

void Mob::on_activate(std::string_view staticdata) {
    const Milliseconds start = zelk_rtd.tracing.zelk_get_time_ms();
    // Read and cleared in one go, so that the next mob to activate does not count as a replacement
    // too.
    replaced = std::exchange(zelk_rtd.replacing_NOW, Predecessor::none);
    // Stored before activation is tried, because get_staticdata() hands this text back unchanged
    // while the mob is pending.
    dynamic_data.last_static_data = staticdata;
    if (entity_at_loaded_pos(zelk_rtd, position(), data.name)) activate_handler(*this);
    if (is_pending()) zelk_rtd.log(LOGLEVEL_INFO, "ZELK: delaying activation");
    zelk_rtd.tracing.zelk_warn_long_fct(start, Facility::onactivate_total, "onactivate_total_", data.name);
}

void Mob::on_step(Seconds dtime) {
    if (is_pending() && entity_at_loaded_pos(zelk_rtd, position(), data.name) && take_turn()) activate_handler(*this);
    if (!is_active() || zelk_ride::on_step_callback(*this)) return;

    const Seconds now = zelk_rtd.zelk_get_current_time();
    current_dtime_ += dtime;
    keep_lifebar_alive(now);
    // The quota is asked only once a thought is due. A refused turn leaves current_dtime_ growing,
    // so the hooks later get the whole time since the last thought. Stepped every 0.1 s, a mob
    // thinks at 0.3 s.
    if (current_dtime_ < step_interval - rounding_slack || !take_turn()) return;

    // Cleared before think(), so that a call of step_eagerly() made during the thought still holds
    // after it.
    if (std::exchange(steps_eagerly_, false)) object.set_step_interval(step_interval);
    think(now);
}

void Mob::step_eagerly() {
    if (!std::exchange(steps_eagerly_, true)) object.set_step_interval(0);
}

bool Mob::take_turn() {
    if (zelk_rtd.zelk_step_quota.take_turn(ticket_)) return true;
    // On its normal interval the mob would wait another 0.25 s before it could ask again.
    step_eagerly();
    return false;
}

// on_step() calls this before it asks for a turn, since a mob that is kept waiting must still
// refresh its bar within five seconds.
void Mob::keep_lifebar_alive(Seconds now) {
    if (lifebar.id() == ObjectId::none || zelk_lifebar::refresh(lifebar, now)) return;
    zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK: on_step: ", data.name, " has lost its lifebar entity");
    // With the handle emptied, the error is logged once and not in every later step.
    lifebar = {};
}

void Mob::think(Seconds now) {
    Tracing& tracing = zelk_rtd.tracing;
    const Milliseconds start = tracing.zelk_get_time_ms();
    Milliseconds end;
    // On false neither movement nor hooks run, but the time spent is still charged.
    if (spawning::lifecycle_callback(*this, now)) {
        dynamic_data.current_movement_gen->callback(*this, now);
        run_step_hooks(now, tracing.zelk_warn_long_fct(start, Facility::none, "on_step_movement"));
        end = tracing.zelk_warn_long_fct(start, Facility::on_step_total, "on_step_", data.name, "_total");
    } else {
        end = tracing.zelk_warn_long_fct(start, Facility::on_step_total, "on_step_total_lifecycle");
    }
    current_dtime_ = 0;
    zelk_rtd.zelk_step_quota.charge(end - start);
}

void Mob::run_step_hooks(Seconds now, Milliseconds start) {
    if (on_step_hooks.size() > plausible_step_hooks) {
        zelk_rtd.zelk_bug_warning(LOGLEVEL_ERROR, "ZELK BUG!!!: ", identity(object),
                                  " incredible high number of onstep hooks! ", on_step_hooks.size(),
                                  " ohlist: ", kind.name);
    }
    int number = 0;
    for (const StepHook* hook : on_step_hooks) {
        // The movement or an earlier hook may have removed the mob, so this is checked before each
        // hook.
        if (removed || !hook->handler(*this, now, current_dtime_)) return;
        start = zelk_rtd.tracing.zelk_warn_long_fct(start, Facility::none, "callback_os_", data.name, "_", ++number);
    }
}

void Mob::on_punch(const Punch& punch) {
    if (!is_active()) return;
    Tracing& tracing = zelk_rtd.tracing;
    const Milliseconds start = tracing.zelk_get_time_ms();
    const Seconds now = zelk_rtd.zelk_get_current_time();
    int number = 0;
    for (const PunchHook* hook : on_punch_hooks) {
        if (removed || hook->handler(*this, punch, now)) break;
        tracing.zelk_warn_long_fct(start, Facility::none, "callback nr ", ++number);
    }
    tracing.zelk_warn_long_fct(start, Facility::onpunch_total, "onpunch_total");
}

void Mob::on_rightclick(const Player& player) {
    if (is_active()) rightclick_handler(*this, player);
}

std::string Mob::get_staticdata() {
    return dynamic_data.initialized ? zelk_serialize_permanent_entity_data(*this) : dynamic_data.last_static_data;
}

bool Mob::is_on_ground() const {
    const Vec3 ground = getbasepos().below();
    for (const double x : {-0.5, 0.0, 0.5}) {
        for (const double z : {-0.5, 0.0, 0.5}) {
            if (!zelk_is_walkable(zelk_rtd, zelk_rtd.map.content(to_node(ground + Vec3{x, 0, z})))) return true;
        }
    }
    return false;
}

bool Mob::has_line_of_sight(Vec3 from, Vec3 to) const {
    return zelk_line_of_sight(zelk_rtd, from, to, body().canfly ? &body().environment.media : nullptr);
}

std::vector<Object> all_mobs(const Runtime& zelk_rtd) {
    std::vector<Object> mobs = zelk_rtd.objects.all();
    std::erase_if(mobs, [](Object object) { return object.is_removed() || !object.entity<Mob>(); });
    return mobs;
}

// The factory keeps references to the runtime and the kind, so both must outlive the registration
// and stay where they are.
void register_entity(Runtime& zelk_rtd, const MobKind& kind) {
    zelk_rtd.zelk_print("ZELK: registering new entity: \"", kind.name, "\"");
    Appearance look = kind.graphics.look;
    look.makes_footstep_sound = true;
    zelk_rtd.registry.register_entity({
        .name = kind.name,
        .physical = true,
        .collisionbox = kind.body.collisionbox,
        .stepheight = kind.data.generic.stepheight,
        .automatic_face_movement_dir = true,
        .hp_max = kind.data.generic.base_health,
        .groups = kind.data.generic.groups,
        .look = std::move(look),
        .create = [&zelk_rtd, &kind] { return std::make_unique<Mob>(zelk_rtd, kind); },
    });
}

}  // namespace orvane::zelk
