#pragma once

#include <string>
#include <string_view>

#include "default/default.h"
#include "platform/host.h"

namespace orvane::boats {

// Of both the entity and the item.
inline constexpr char boat_name[] = "boats:boat";

// A boat's yaw is a quarter turn behind its heading: at 0 it goes towards +z.
class Boat final : public Entity {
public:
    Boat(Host& host, default_::Default& base, const NodeSet& water) : host_(host), base_(base), water_(water) {}

    void on_activate(std::string_view staticdata) override;
    void on_step(Seconds dtime) override;
    void on_punch(const Punch&) override;
    void on_rightclick(const Player&) override;
    std::string get_staticdata() override;

private:
    void board(const Player&);
    void put_ashore(Player);
    void forget_absent_driver();

    void steer(Seconds dtime);
    bool apply_drag();
    void float_or_fall();
    bool is_water(Vec3 pos) const { return water_.contains(host_.map().content(to_node(pos))); }

    Host& host_;
    default_::Default& base_;
    const NodeSet& water_;

    Player driver_;
    double v_ = 0;  // the speed along the heading, negative when going astern
    bool removed_ = false;
};

}  // namespace orvane::boats
