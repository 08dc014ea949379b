#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test::simulation {

// A form as a client reads it.
struct ShownForm {
    // An element that can be submitted. A button has its caption as its one choice.
    struct Input {
        std::string type, name;
        std::vector<std::string> choices;
    };

    // An item list, with its inventory as the console names it.
    struct List {
        std::string inventory, name;
    };

    std::string name;
    std::vector<Input> inputs;
    std::vector<List> lists;
};

// Throws for a text that no client could read, which is what a player's words make of it if they go in unescaped.
ShownForm read_form(std::string_view name, std::string_view text);

}  // namespace orvane::test::simulation
