// TNT, and gunpowder for its fuse. What is about to go off is kept in delayed calls alone, and so is not saved.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "platform/host.h"

namespace orvane::tnt {

// What a node offers to a wiring mod.
struct Mesecons {
    struct Effector {
        std::function<void(NodePos, Node)> action_on;
    };

    Effector effector;
};

struct TntNodes {
    ContentId tnt, tnt_burning, boom, gunpowder, gunpowder_burning, flame;
};

ModInfo mod_info();

class Tnt : public Mod {
public:
    static constexpr std::string_view mod_name = "tnt";

    explicit Tnt(Host&);

    // Explodes the TNT at `pos` after that time, if it is still burning then.
    void boom(NodePos, Seconds time);

    // Lights TNT or gunpowder, and leaves other nodes alone.
    void burn(NodePos);

    std::map<ContentId, Mesecons> mesecons;

private:
    friend class Explosion;

    void register_tnt();
    void register_gunpowder();
    void ignite(NodePos, Seconds fuse);
    void ignite_audibly(NodePos, Seconds fuse);
    void pass_fire_on(NodePos);
    void remove_soon(NodePos);

    Host& host_;
    Map& map_;
    TntNodes nodes_;
    double radius_max_;
};

}  // namespace orvane::tnt
