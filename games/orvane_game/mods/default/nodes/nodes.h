// The nodes of the base world, by family.
#pragma once

#include "platform/host.h"

namespace orvane::default_ {

void register_stone(Registry&);
void register_soil(Host&);
void register_wood(Host&);
void register_plants(Host&);
void register_liquids(Registry&);
void register_building_pieces(Registry&);
void register_containers(Host&);
void register_sign(Host&);
void register_furnace(Host&);

// Plants, containers and the furnace take the whole host because their callbacks keep a reference
// to it, so it must outlive the nodes. Liquids and building pieces are plain definitions and need
// just the registry.
inline void register_nodes(Host& host) {
    register_stone(host.registry());
    register_soil(host);
    register_wood(host);
    register_plants(host);
    register_liquids(host.registry());
    register_building_pieces(host.registry());
    register_containers(host);
    register_sign(host);
    register_furnace(host);
}

}  // namespace orvane::default_
