#pragma once

#include "default/default.h"
#include "tests/games/game_test.h"

namespace orvane::test {

// The base world alone, flat, with alice in it.
class BaseWorldTest : public GameTest {
protected:
    static constexpr NodePos ground{2, 0, 2}, spot = ground.above();

    void SetUp() override { open_world({.mods = {"default"}, .settings = {{"time_speed", "0"}}}); }

    // Moves a stack, as the acting player, from their last slot into the node at `spot`.
    int put(const ItemStack& stack, const std::string& list, int index = 0) {
        inventory().set_stack("main", 31, stack);
        return move({inventory(), "main", 31}, {inventory(spot), list, index});
    }

    int take(const std::string& list, int index = 0) {
        inventory().set_stack("main", 30, {});
        return move({inventory(spot), list, index}, {inventory(), "main", 30});
    }

    // The text of a form, from its parts between the theme and the hotbar's backgrounds.
    static std::string form(std::string_view size, std::string_view body, std::string_view hotbar_y) {
        std::string text = str(size, "bgcolor[#080808BB;true]background[5,5;1,1;gui_formbg.png;true]",
                               "listcolors[#00000069;#5A5A5A;#141318;#30434C;#FFF]", body);
        for (int x = 0; x < 8; ++x) text += str("image[", x, ",", hotbar_y, ";1,1;gui_hb_bg.png]");
        return text;
    }
};

}  // namespace orvane::test
