#include "zelk/interactions/ride.h"

#include "zelk/core/graphics.h"
#include "zelk/core/mob_state.h"
#include "zelk/movement/movement_generic.h"

namespace orvane::zelk::zelk_ride {
namespace {

constexpr std::string_view saddle = "animalmaterials:saddle";
constexpr Vec3 downward{0, -9.81, 0};

// The engine ends an attachment without telling, so its word counts and not the mob's record.
bool carries(const Mob& mob, const Player& player) {
    return mob.dynamic_data.ride.player == player && player.parent() == mob.object;
}

bool is_ridden(const Mob& mob) {
    return carries(mob, mob.dynamic_data.ride.player);
}

// How far the keys turn the course to the left of the rider's look.
double turn(const Controls& keys) {
    const double sideways = keys.up ? pi / 4 : keys.down ? -pi / 4 : pi / 2;
    return (keys.down ? pi : 0) + (keys.left - keys.right) * sideways;
}

void show_standing(Mob& mob, const Ride& ride) {
    graphics::set_animation(mob, mob.kind.ride_looks.stand);
    // A fight or an order that has locked the state must still find it when the ride is over.
    if (ride.stand_anim && ride.state_stand && !mob.dynamic_data.state.locked) {
        mob_state::change_state(mob, mob.kind.ride_looks.stand_state);
    }
}

}  // namespace

void register_leave_handler(Events& events) {
    events.on_leave([](const Player& player) {
        Mob* mob = active_mob(player.parent());
        if (mob && carries(*mob, player)) dettache_player(*mob);
    });
}

bool is_enabled(const Mob& mob) {
    return mob.data.ride.has_value();
}

bool on_punch_callback(Mob& mob, const Punch& punch, Seconds) {
    mob.zelk_rtd.zelk_print("ZELK: ride on punch callback");
    const Player player = punch.hitter.as_player();
    if (!player) return false;

    if (carries(mob, player)) {
        dettache_player(mob);
        player.inventory().add_item("main", {saddle, 1});
        return true;
    }
    if (is_ridden(mob) || player.wielded_item().name != saddle) return false;
    if (player.inventory().remove_item("main", {saddle, 1}).empty()) return false;
    attache_player(mob, player);
    return true;
}

void attache_player(Mob& mob, const Player& player) {
    const Ride& ride = *mob.data.ride;
    mob.dynamic_data.ride = {.is_attached = true, .player = player};
    mob.object.set_acceleration(downward);
    mob.object.set_velocity(downward);
    player.attach(mob.object, ride.attacheoffset);
    if (ride.texturemod) mob.object.set_texture_mod(*ride.texturemod);
    mob.step_eagerly();
}

void dettache_player(Mob& mob) {
    if (is_ridden(mob)) mob.dynamic_data.ride.player.detach();
    mob.dynamic_data.ride = {};
    mob.object.set_texture_mod("");
    movement_generic::stand_still(mob);  // or it would bolt at the rider's speed, and a flyer would keep falling
}

bool steer(Mob& mob) {
    if (!is_ridden(mob)) {
        dettache_player(mob);
        return false;
    }
    const Ride& ride = *mob.data.ride;
    const Player rider = mob.dynamic_data.ride.player;
    const Controls keys = rider.controls();
    const double course = rider.yaw() + turn(keys);
    const bool jumps = keys.jump && mob.is_on_ground();

    // It sinks at a steady rate, and a jump lifts it for this one step.
    Vec3 velocity{0, jumps ? ride.jumpspeed : mob.object.acceleration().y, 0};
    if (jumps || keys.up || keys.down || keys.left || keys.right) {
        velocity += zelk_calc_vector_components(course, keys.sneak ? ride.sneakspeed : ride.walkspeed);
        if (ride.walk_anim) graphics::set_animation(mob, mob.kind.ride_looks.walk);
    } else if (ride.walk_anim) {
        show_standing(mob, ride);
    }
    mob.object.set_velocity(velocity);
    mob.object.set_yaw(course);
    return true;
}

}  // namespace orvane::zelk::zelk_ride
