#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback_guard.h"
#include "platform/host.h"

namespace orvane::engine {

class ContentRegistry;
class EventHandlers;
class NodeInteraction;
class ObjectStore;
class PlayerManager;

// The name under which a node's stored form is shown: "x,y,z".
std::string stored_form_name(NodePos);

// What a connected player does to the world with the wielded item. Reach is not checked.
class PlayerActions {
public:
    PlayerActions(Host& host, CallbackGuard& guard, const ContentRegistry& registry, EventHandlers& events,
                  ObjectStore& objects, PlayerManager& players, NodeInteraction& interaction)
        : host_(host),
          guard_(guard),
          registry_(registry),
          events_(events),
          objects_(objects),
          players_(players),
          interaction_(interaction) {}

    // At once, if the wielded item or the hand can. True when the node was dug.
    bool dig(const Player&, NodePos);

    void punch(const Player&, NodePos);
    void punch(const Player&, Object target);
    void use(const Player&, const PointedThing&);

    // A right-click on a face of `under`; `above` is the position in front of that face.
    // A stored form opens under its stored_form_name().
    void place(const Player&, NodePos under, NodePos above);
    void rightclick(const Player&, Object target);

    // The inventory form has the empty name.
    void submit(const Player&, std::string_view form_name, const FormFields&);
    void submit(const Player&, NodePos, const FormFields&);

private:
    bool open_stored_form(const Player&, NodePos);
    void apply(const Player&, const ItemAction&, const PointedThing&);

    Host& host_;
    CallbackGuard& guard_;
    const ContentRegistry& registry_;
    EventHandlers& events_;
    ObjectStore& objects_;
    PlayerManager& players_;
    NodeInteraction& interaction_;
};

}  // namespace orvane::engine
