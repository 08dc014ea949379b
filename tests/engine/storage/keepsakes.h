#pragma once

#include "tests/support/world_test.h"

namespace orvane::test {

// An entity that keeps the text it was given.
struct Note : Entity {
    void on_activate(std::string_view staticdata) override { text = staticdata; }
    std::string get_staticdata() override { return text; }

    std::string text;
};

// A world with the entity "test:note", the node "test:marble" and the item "test:coin".
inline WorldSetup with_keepsakes() {
    return {.load = [](Host& host) {
        host.registry().register_entity({.name = "test:note", .create = std::make_unique<Note>});
        host.registry().register_node({.name = "test:marble"});
        host.registry().register_craftitem({.name = "test:coin"});
    }};
}

inline std::vector<std::string> notes(World& world) {
    std::vector<std::string> texts;
    for (const Object note : world.objects("test:note")) texts.push_back(world.data(note));
    return texts;
}

}  // namespace orvane::test
