/*
 * Shows a mob's health as a textured entity attached above it. The mob's side creates the bar with
 * add(), picks its texture with set() and calls refresh() to keep it alive. The bar itself only
 * compares the time of its last refresh with a limit, and sleeps in between.
 */
#include "zelk/core/lifebar.h"

#include <algorithm>

namespace orvane::zelk::zelk_lifebar {
namespace {

class Lifebar final : public Entity {
public:
    explicit Lifebar(const Services& zelk_rtd) : refreshed(zelk_rtd.zelk_get_current_time()), zelk_rtd_(zelk_rtd) {}

    // It sleeps until its time could be up.
    void on_step(Seconds) override {
        const Seconds lifetime = zelk_rtd_.zelk_get_current_time() - refreshed;
        const Seconds limit = initialized ? 5 : 1;
        // A refresh does not wake the bar. On waking 2 s after the last one, an attached bar
        // sleeps 3 s more.
        if (lifetime <= limit) return object.set_step_interval(limit - lifetime);
        if (!initialized) zelk_rtd_.dbg_zelk.lifebar.lvl3("ZELK: lifebar not attached deleting");
        object.remove();
    }

    Seconds refreshed;
    bool initialized = false;  // a bar that was loaded with the map has no mob

private:
    const Services& zelk_rtd_;
};

}  // namespace

void init(Services& zelk_rtd) {
    zelk_rtd.registry.register_entity({
        .name = std::string(entity_name),
        .collisionbox = {},
        .groups = {{"immortal", 1}},
        .look = {.textures = {"zelk_lb_64.png"}, .visual_size = {1, 0.2, 1}},
        .create = [&zelk_rtd] { return std::make_unique<Lifebar>(zelk_rtd); },
    });
}

Object add(const Mob& mob) {
    const Box& box = mob.collisionbox();
    const double clearance = std::max(box.x2 - box.x1, box.z2 - box.z1) / 0.5 * 0.4;
    const Object bar =
        mob.zelk_rtd.objects.add_entity(mob.position().above(box.y2 + clearance * clearance), entity_name);
    bar.attach(mob.object, {0, (box.y2 + 0.1) * 10, 0}, {0, -90, 0});
    if (Lifebar* lifebar = bar.entity<Lifebar>()) {
        // Without this mark the one-second limit would apply, as for a bar loaded with the map.
        lifebar->initialized = true;
    } else {
        mob.zelk_rtd.dbg_zelk.lifebar.lvl3("ZELK: unable to create lifebar entity");
    }
    return bar;
}

bool refresh(Object bar, Seconds now) {
    Lifebar* lifebar = bar.entity<Lifebar>();
    if (lifebar) lifebar->refreshed = now;
    return lifebar != nullptr;
}

void set(Object bar, double fraction) {
    bar.set_texture_mod(get_imagename(fraction));
}

void show_health(const Mob& mob) {
    set(mob.lifebar, mob.object.hp() / mob.data.generic.base_health);
}

void del(Object bar) {
    bar.detach();
    bar.remove();
}

std::string get_imagename(double fraction) {
    // Rounds to the nearest level, and anything not above zero gives 0: a fraction of 0.5 gives
    // level 16 and "^zelk_lb_32.png". Below 1/64 even a living mob's bar shows level 0.
    const int level = fraction > 0 ? static_cast<int>(std::min(fraction, 1.0) * 32 + 0.5) : 0;
    // The file number is twice the level, so levels under 5 need a leading zero: 4 gives "08" and
    // 5 gives "10".
    return str("^zelk_lb_", level < 5 ? "0" : "", 2 * level, ".png");
}

}  // namespace orvane::zelk::zelk_lifebar
