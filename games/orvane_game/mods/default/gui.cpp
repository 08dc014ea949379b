/*
 * Builds form text from shared pieces, so that inventory screens agree in look and slot layout.
 */
#include "default/gui.h"

#include "platform/text.h"

namespace orvane::default_ {
namespace {

constexpr int hotbar_slots = 8;

}  // namespace

std::string get_hotbar_bg(double x, double y) {
    Form form;
    for (int slot = 0; slot < hotbar_slots; ++slot) form.image({x + slot, y}, {1, 1}, "gui_hb_bg.png");
    return form.text();
}

std::string gui_theme() {
    return str(gui_bg, gui_bg_img, gui_slots);
}

// The second list starts at index 8, so it shows slots 8 to 31 and repeats none of the hotbar's.
std::string gui_player_lists(double hotbar_y, double rest_y) {
    return Form()
        .list("current_player", "main", {0, hotbar_y}, {hotbar_slots, 1})
        .list("current_player", "main", {0, rest_y}, {hotbar_slots, 3}, hotbar_slots)
        .text();
}

// The hotbar's row, 4, is passed twice, to the lists and to the backgrounds, and must match.
std::string gui_suvival_form() {
    return Form()
        .size(8, 8)
        .raw(gui_theme())
        .list("current_player", "craft", {0, 0}, {3, 3})
        .list("current_player", "craftpreview", {4, 1}, {1, 1})
        .raw(gui_player_lists(4, 5))
        .image({3, 1}, {1, 1}, "gui_furnace_arrow_bg.png^[transformR270")
        .raw(get_hotbar_bg(0, 4))
        .text();
}

}  // namespace orvane::default_
