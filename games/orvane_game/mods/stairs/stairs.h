// A stair and a slab for every building material.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace orvane::stairs {

struct Material {
    std::string subname;     // of the nodes "stairs:stair_<subname>" and "stairs:slab_<subname>"
    std::string recipeitem;  // what they are made of, and what two slabs become
    Groups groups;
    std::vector<Tile> images;
    std::string desc_stair, desc_slab;
    NodeSounds sounds;
};

ModInfo mod_info();

class Stairs : public Mod {
public:
    static constexpr std::string_view mod_name = "stairs";

    explicit Stairs(Host&);

    // Each registers nodes and their recipes.
    void register_stair(const Material&);
    void register_slab(const Material&);
    void register_stair_and_slab(const Material&);

private:
    void register_shape(NodeDef, const Material&);
    void convert_old_node(NodePos, Node) const;

    Host& host_;
    std::map<ContentId, std::string> replace_name_;  // of the separate upside-down nodes that older worlds had
};

}  // namespace orvane::stairs
