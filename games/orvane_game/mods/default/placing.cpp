/*
 * Answers what an item has to know before it changes the world, and settles the cost afterwards. A
 * door, for example, passes the click on, looks for room, and takes its item last, so a failed
 * attempt costs nothing.
 */
#include "default/placing.h"

namespace orvane::default_ {

bool is_buildable_to(Host& host, NodePos pos) {
    const NodeDef* def = host.registry().node_def(host.map().content(pos));
    return def && def->buildable_to;
}

// True means the click is spent and the caller should not place anything. The action gets the
// caller's own stack, not a copy.
bool pass_click_on(Host& host, NodePos pos, const Player& player, ItemStack& wielded) {
    const Node node = host.map().get_node(pos);
    const NodeDef* def = host.registry().node_def(node.id);
    if (!def || !def->on_rightclick) return false;
    def->on_rightclick(pos, node, player, wielded);
    return true;
}

// Asking has a side effect, since each refusal is recorded, so call this once for an attempt and
// not as a mere query.
bool protection_refuses(Host& host, NodePos pos, const Player& player) {
    const std::string name = player.name();
    if (!host.interaction().is_protected(pos, name)) return false;
    host.interaction().record_protection_violation(pos, name);
    return true;
}

bool is_creative(const Host& host) {
    return host.setting_is_true("creative_mode");
}

void use_up(const Host& host, ItemStack& stack) {
    if (!is_creative(host)) stack.take();
}

}  // namespace orvane::default_
