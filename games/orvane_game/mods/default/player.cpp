/*
 * Sets up players as they join and gets them back on their feet when their seat is gone. The state
 * shared between the callbacks is player_attached, which maps a player's name to whether that
 * player is seated: leaving erases the entry, and each step looks for seated players who no longer
 * have a parent.
 */
#include <algorithm>

#include "default/default.h"

namespace orvane::default_ {
namespace {

struct PlayerAnimation {
    std::string_view name;
    int start_frame, end_frame;
};

constexpr PlayerAnimation player_animations[] = {
    {.name = "stand", .start_frame = 0, .end_frame = 59},
    {.name = "sit", .start_frame = 60, .end_frame = 119},
};

}  // namespace

// The callbacks capture this, so the object must outlive the host's events.
void Default::register_player(Host& host) {
    Events& events = host.events();
    events.on_join([this](const Player& player) {
        player.set_inventory_form(gui_suvival_form());
        player_set_animation(player, "stand");
    });
    events.on_leave([this](const Player& player) { player_attached.erase(player.name()); });
    events.on_step([this, &players = host.players()](Seconds) { stand_up_the_unseated(players); });
}

// A seat cannot see to this: when its player dies or goes home, it may be unloaded before its next step.
void Default::stand_up_the_unseated(Players& players) {
    for (auto& [name, is_attached] : player_attached) {
        const Player player = players.find(name);
        if (!is_attached || player.parent()) continue;
        // Cleared rather than erased, which keeps the loop's iterators valid. It also makes the
        // pose change happen once, since the next step skips the entry.
        is_attached = false;
        player_set_animation(player, "stand");
    }
}

void Default::player_set_animation(const Player& player, std::string_view name, double speed) const {
    // Searching an array yields a plain pointer, hence the comparison with std::end. An unknown
    // name leaves the current animation running.
    const auto* found = std::ranges::find(player_animations, name, &PlayerAnimation::name);
    if (found == std::end(player_animations)) return;
    player.set_animation({.start_frame = found->start_frame, .end_frame = found->end_frame, .frame_speed = speed});
}

}  // namespace orvane::default_
