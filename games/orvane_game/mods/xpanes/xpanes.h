// Thin panes that join their horizontal neighbours: glass panes and iron bars.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "default/patterns.h"
#include "platform/host.h"

namespace orvane::xpanes {

struct PaneTextures {
    std::string side;
    std::string half;  // laid over the side of a pane that connects one way only
    std::string edge;
};

struct PaneDef {
    NodeDef node;  // what players hold and place; its name and its construction are filled in
    PaneTextures textures;
    default_::Rows recipe;  // for 16
};

ModInfo mod_info();

class Xpanes : public Mod {
public:
    static constexpr std::string_view mod_name = "xpanes";

    explicit Xpanes(Host&);

    // Registers "xpanes:<name>", which once set turns into one of the shapes "xpanes:<name>_1" to "_15".
    void register_pane(std::string_view name, PaneDef);

    // Gives a pane of that kind the shape that fits its neighbours. Any other node stays.
    void update_pane(NodePos, std::string_view kind) const;

private:
    // The node that is placed, then its shapes by their connection masks.
    using Variants = std::array<ContentId, 16>;

    void update_nearby(NodePos, Node changed) const;
    bool connects_to(NodePos) const;

    Host& host_;
    std::map<std::string, Variants, std::less<>> kinds_;
};

}  // namespace orvane::xpanes
