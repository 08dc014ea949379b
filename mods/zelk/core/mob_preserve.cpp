/*
 * Stashes mobs that a player had placed and that went away for an irregular reason, and gives them
 * back as items. handle_remove appends to the list and retake_mob erases from it, and both then
 * write the whole list to the settings, from which init reads it at the start. The form keeps no
 * state on the server: page, row number and list length travel in the button names, and
 * button_callback takes them apart again.
 */
#include "zelk/core/mob_preserve.h"

#include "zelk/core/entity.h"

namespace orvane::zelk {
namespace {

constexpr std::string_view setting_key = "zelk_preserve_mobs";
constexpr std::string_view preserve_form = "mob_preserve:main";

// An absent reason equals none of these texts, so a mob removed without one counts as lost and is
// stashed. The match is exact.
bool is_regular_end(std::optional<std::string_view> reason) {
    return reason == "cought" || reason == "killed" || reason == "died by sun" || reason == "replaced";
}

}  // namespace

void MobPreserve::init() {
    load();
    zelk_rtd_.registry.register_chatcommand({
        .name = "zelk_restore_mobs",
        .description = "show list of stored mobs",
        .func = [this](const Player& caller, std::string_view) { handle_command(caller); },
    });
    zelk_rtd_.host.events().on_receive_fields(std::bind_front(&MobPreserve::button_callback, this));
}

void MobPreserve::load() {
    const Value stored = zelk_rtd_.settings.get_serialized(setting_key);
    // Entries are appended to what is already in the list, so a second load would double it. An
    // entry without modname, name or owner is dropped, while a missing reason is kept as absent.
    if (!stored.list()) return;
    for (const Value& entry : *stored.list()) {
        const auto modname = entry["modname"].text(), name = entry["name"].text(), owner = entry["owner"].text();
        if (modname && name && owner)
            current_preserve_list_.push_back({*modname, *name, *owner, entry["reason"].text()});
    }
}

void MobPreserve::save() {
    Value::List stored;
    for (const Entry& entry : current_preserve_list_) {
        stored.push_back(Value::Record{{"modname", entry.modname}, {"name", entry.name}, {"owner", entry.owner}});
        if (entry.reason) stored.back().set("reason", *entry.reason);
    }
    zelk_rtd_.settings.set_serialized(setting_key, std::move(stored));
}

void MobPreserve::handle_remove(const Mob& mob, std::optional<std::string_view> reason) {
    const SpawningData& origin = mob.dynamic_data.spawning;
    // Both early returns leave the list alone. A player's mob without a recorded spawner has no
    // owner to stash it for, so it only leaves a debug line.
    if (is_regular_end(reason) || !origin.player_spawned) return;
    if (!origin.spawner) return zelk_rtd_.dbg_zelk.mob_preserve.lvl1("ZELK: unable to preserve mob");
    current_preserve_list_.push_back(
        {mob.data.modname, mob.data.name, *origin.spawner, std::optional<std::string>(reason)});
    save();
}

void MobPreserve::handle_command(const Player& player) const {
    player.show_form(preserve_form, get_formspec(player, 0));
}

// Gives indices into the full list, in ascending order, so that retake_mob can erase the very
// entry a row stands for. The form and retake_mob must both number rows through this method, or a
// button would fetch another entry.
std::vector<std::size_t> MobPreserve::visible_to(const Player& player) const {
    const bool sees_all = zelk_rtd_.is_administrator(player);
    std::vector<std::size_t> visible;
    for (std::size_t index = 0; index < current_preserve_list_.size(); ++index) {
        if (sees_all || current_preserve_list_[index].owner == player.player_name()) visible.push_back(index);
    }
    return visible;
}

std::string MobPreserve::get_formspec(const Player& player, int page) const {
    const auto visible = visible_to(player);
    const std::size_t total = current_preserve_list_.size();
    // Pages count from 0. With 23 visible entries page 2 starts at 20 and shows numbers 21 to 23,
    // with no "page down" because 23 is not above 30.
    const std::size_t first = static_cast<std::size_t>(page) * entrys_per_page;

    Form form;
    form.size(13, 10);
    if (page > 0) form.button({5.5, 0}, {2, 0.5}, str("page_", page - 1), "page up");
    if (visible.size() > first + entrys_per_page)
        form.button({5.5, 9.5}, {2, 0.5}, str("page_", page + 1), "page down");
    form.button_exit({11, 9.5}, {2, 0.5}, "main", " Exit")
        .label({0.5, 0}, str("Stashed mobs", zelk_rtd_.is_administrator(player) ? str(" total: ", total) : ":"))
        .label({11.5, 0}, str("Page ", page));
    // The third row of that page is named "take_23__23_2" if the full list also holds 23. The
    // length is that of the full list, not of the player's view, because retake_mob compares it
    // with the full list.
    for (int row = 1; row <= entrys_per_page && first + row <= visible.size(); ++row) {
        const Entry& entry = current_preserve_list_[visible[first + row - 1]];
        const double y = 1 + row * 0.75;
        form.raw(" ")
            .label({0.5, y}, zelk_fixed_size_string(entry.owner, 12))
            .raw(str("label[3.0,", y, ";", form_escape(zelk_fixed_size_string(entry.reason.value_or(""), 24)), "]"))
            .label({6.5, y}, entry.item())
            .button({10.5, y}, {2, 0.5}, str("take_", first + row, "__", total, "_", page), "take");
    }
    return form.text();
}

bool MobPreserve::button_callback(const Player& player, std::string_view form_name, const FormFields& fields) {
    if (form_name != preserve_form) return false;
    for (const auto& [field, value] : fields) {
        const auto parts = split(field, '_');
        // Text that is no number becomes -1, which fails the range checks for row and page alike.
        const auto number = [&](std::size_t index) { return parse_int(parts[index]).value_or(-1); };
        const bool is_take = parts.size() == 4 && parts[0] == "take";
        if (!is_take && !(parts.size() == 2 && parts[0] == "page")) continue;
        // The mob is taken before the page is built again, so the new form shows the shortened
        // list and its new length. A refused take redraws the page as well.
        if (is_take) retake_mob(player, number(1), number(2));
        if (const int page = number(parts.size() - 1); page >= 0) {
            player.show_form(preserve_form, get_formspec(player, page));
        }
    }
    return true;
}

// A list of another length than when the form was made may number its entries differently.
void MobPreserve::retake_mob(const Player& player, int number, int list_length) {
    const auto visible = visible_to(player);
    if (list_length != std::ssize(current_preserve_list_) || number < 1 || number > std::ssize(visible)) return;
    const auto entry = current_preserve_list_.begin() + static_cast<std::ptrdiff_t>(visible[number - 1]);
    // The entry goes only once the item has found room. With a full inventory it stays in the list
    // for a later try.
    if (!player.inventory().add_item("main", {entry->item(), 1}).empty()) return;
    current_preserve_list_.erase(entry);
    save();
}

}  // namespace orvane::zelk
