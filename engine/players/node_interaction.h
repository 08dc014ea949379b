#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/callback_guard.h"
#include "platform/host.h"

namespace orvane::engine {

class ContentRegistry;
class EventHandlers;

// Digging and placing. Either changes the map, then runs the node's own callback, then the mods' handlers, and only
// then lets things fall, so that every callback finds the node where it was told.
class NodeInteraction final : public Interaction {
public:
    NodeInteraction(Host& host, CallbackGuard& guard, const ContentRegistry& registry, EventHandlers& events)
        : host_(host), guard_(guard), registry_(registry), events_(events) {}

    bool place(ItemStack&, const Player& placer, const PointedThing&,
               std::optional<std::uint8_t> param2 = std::nullopt) override;
    bool dig(NodePos pos, const Player& digger) override { return dig(pos, digger, 0); }
    std::vector<ItemStack> node_drops(ContentId) override;
    void set_drop_handler(DropHandler) override;
    bool is_protected(NodePos, std::string_view player_name) override;
    void record_protection_violation(NodePos, std::string_view player_name) override;
    void register_protection(std::function<bool(NodePos, std::string_view)> is_protected,
                             std::function<void(NodePos, std::string_view)> on_violation) override;

    // A dig that costs the wielded tool that much wear, if it comes about.
    bool dig(NodePos, const Player& digger, double wear);

private:
    struct Protection {
        std::function<bool(NodePos, std::string_view)> is_protected;
        std::function<void(NodePos, std::string_view)> on_violation;
    };

    bool refuses(NodePos, const Player&);
    bool rightclick(NodePos, const Player&, ItemStack& wielded);
    std::optional<NodePos> building_site(const PointedThing&) const;
    bool may_dig(NodePos, const Player& digger);
    void hand_out(NodePos, const std::vector<ItemStack>& drops, const Player& digger);

    Host& host_;
    CallbackGuard& guard_;
    const ContentRegistry& registry_;
    EventHandlers& events_;
    Owned<DropHandler> drop_handler_;
    std::deque<Owned<Protection>> protections_;  // a running test stays in place while it registers another
};

}  // namespace orvane::engine
