/*
 * Moves a boat by one signed speed along its heading, which each server step reads back from the
 * object, changes by the driver's keys and by drag, and turns into a velocity again. Height is
 * handled apart from that, by looking at the nodes around the keel. Right-clicks board or leave,
 * and a punch takes the boat up as an item. Since a driver can vanish unannounced, the handlers
 * call forget_absent_driver before they rely on driver_.
 */
#include "boats/boat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "default/placing.h"

namespace orvane::boats {
namespace {

// Changes of speed in one server step.
constexpr double forward_thrust = 0.1;
constexpr double backward_thrust = 0.08;
constexpr double drag = 0.02;

constexpr double max_speed = 4.5;
constexpr double max_rise = 2;
constexpr Vec3 seat_offset{0, 11, -3};

// Stored for a boat that is saved between the punch and its removal, so that it does not come back beside its item.
constexpr std::string_view taken_mark = "taken";

int sign(double value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void Boat::on_activate(std::string_view staticdata) {
    // A boat that was already taken up goes at once, before it is set up. For the others the
    // stored text is the speed, and an unreadable one counts as 0.
    if (staticdata == taken_mark) return object.remove();
    object.set_armor_groups({{"immortal", 1}});
    v_ = parse_number(staticdata).value_or(0);
}

std::string Boat::get_staticdata() {
    return removed_ ? std::string(taken_mark) : str(v_);
}

void Boat::on_rightclick(const Player& clicker) {
    forget_absent_driver();
    if (!clicker || removed_) return;
    if (clicker == driver_) {
        put_ashore(clicker);
    } else if (!driver_) {
        board(clicker);
    }
}

void Boat::on_punch(const Punch& punch) {
    const Player puncher = punch.hitter.as_player();
    if (!puncher || removed_) return;
    forget_absent_driver();
    if (driver_) put_ashore(driver_);
    put_ashore(puncher);

    // Later, so that the detachment takes effect first.
    removed_ = true;
    // The callback holds its own copy of the object handle and not `this`, so it does not depend
    // on the Boat still existing when it runs.
    host_.clock().after(0.1, [boat = object] { boat.remove(); });

    if (default_::is_creative(host_)) return;
    // What does not fit into the puncher's inventory is dropped where the boat was.
    host_.objects().add_item(object.position().value(), puncher.inventory().add_item("main", boat_name));
}

void Boat::board(const Player& player) {
    driver_ = player;
    player.attach(object, seat_offset);
    base_.player_attached[player.name()] = true;
    // In the 0.2 s before this runs the player may have left again, so the parent is checked
    // first; otherwise someone on foot would be made to sit.
    host_.clock().after(0.2, [&base = base_, player, boat = object] {
        if (player.parent() == boat) base.player_set_animation(player, "sit");
    });
    object.set_yaw(player.yaw() - std::numbers::pi / 2);
}

// The player is taken by value because on_punch passes driver_ itself, which the first line
// clears; a reference would be empty by the time of the detachment.
void Boat::put_ashore(Player player) {
    if (player == driver_) driver_ = {};
    player.detach();
    base_.player_attached[player.name()] = false;
    base_.player_set_animation(player, "stand");
}

// A driver who leaves the game, dies or takes another seat does not tell the boat.
void Boat::forget_absent_driver() {
    if (driver_.parent() != object) driver_ = {};
}

void Boat::on_step(Seconds dtime) {
    const Vec3 velocity = object.velocity();
    // Reading the real velocity lets a collision slow the boat. A length has no sign, so the
    // direction comes from the previous v_.
    v_ = velocity.with_y(0).length() * sign(v_);
    forget_absent_driver();
    if (driver_) steer(dtime);
    if (v_ == 0 && velocity.x == 0 && velocity.z == 0) return;
    if (!apply_drag()) return;
    v_ = std::clamp(v_, -max_speed, max_speed);
    float_or_fall();
}

void Boat::steer(Seconds dtime) {
    const Controls keys = driver_.controls();
    if (keys.up) v_ += forward_thrust;
    if (keys.down) v_ -= backward_thrust;
    if (!keys.left && !keys.right) return;
    // pi / 120 is 1.5 degrees a step, and the step's length adds little: 0.1 s makes it 1.65
    // degrees.
    const double turn = (1 + dtime) * std::numbers::pi / 120;
    object.set_yaw(object.yaw() + (keys.right == keys.down ? turn : -turn));  // going astern, the rudder is reversed
}

// False when that has stopped the boat.
bool Boat::apply_drag() {
    const int direction = sign(v_);
    v_ -= drag * direction;
    // Drag must not push the boat backwards: 0.01 would become -0.01, so a changed sign means that
    // it has stopped.
    if (sign(v_) == direction) return true;
    v_ = 0;
    object.set_velocity({});
    return false;
}

void Boat::float_or_fall() {
    const Vec3 pos = object.position().value();
    const Vec3 keel = pos.below(0.5);
    double rise = object.velocity().y;
    double lift = 0;

    if (!is_water(keel)) {
        // An unknown node counts as solid ground and stops the boat; over air and other nodes that
        // are not walkable it keeps its speed while it falls.
        const NodeDef* ground = host_.registry().node_def(host_.map().content(to_node(keel)));
        if (!ground || ground->walkable) v_ = 0;
        lift = -10;
    } else if (is_water(keel.above())) {
        // The keel is under water here. A sinking boat is pushed up harder, at 10, than one that
        // already rises, at 3, and its rise is capped at max_rise.
        lift = rise < 0 ? 10 : 3;
        rise = std::min(rise, max_rise);
    } else if (std::abs(rise) < 1) {
        // At the surface a slow boat settles half a node up, from 3.2 to 3.5 for instance, which
        // ends the bobbing. A rise or fall of 1 or more carries on through.
        object.set_position(pos.with_y(std::floor(pos.y) + 0.5));
        rise = 0;
    }

    const double yaw = object.yaw();
    object.set_velocity({-std::sin(yaw) * v_, rise, std::cos(yaw) * v_});
    object.set_acceleration({0, lift, 0});
}

}  // namespace orvane::boats
