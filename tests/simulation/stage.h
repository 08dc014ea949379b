#pragma once

#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/simulation/scenario.h"
#include "tests/simulation/shown_form.h"

namespace orvane::test::simulation {

// A text as one word of a console line.
std::string word(std::string_view text);
std::string word(Vec3);
std::string word(NodePos);
std::string word(Object);

// The world that the simulated players act on, and what they know of it. Whatever goes wrong in it throws.
class Stage {
public:
    // `trace`, if given, gets every console line before it runs.
    Stage(const Scenario&, std::uint64_t seed, std::ostream* trace = nullptr);

    // Runs a console line and checks the invariants. It may be refused as a wrong line, but for no other reason.
    template <typename... Pieces>
    Value run(const Pieces&... pieces) {
        return run_line(str(pieces...));
    }

    // A killed server saves nothing. Only the acting player is back after the next start.
    enum class Ending { stop, kill };
    void shut_down(Ending);
    void start_up(std::string_view without_mod = {});

    // Joins first, if the player is not connected.
    void act_as(std::string_view name);
    void leave();
    std::string any_player_name();
    void wield(std::string_view item);

    // The topmost node of a column near the acting player.
    NodePos ground(int reach = 8);
    NodePos ground_at(NodePos near);

    // One of the entities near the acting player whose name begins so, or a null handle.
    Object nearby(std::string_view prefix = {});

    // The acting player places the item, and the handle is that of the entity that came of it, if any.
    Object set_down(std::string_view item, NodePos ground);

    // The form that the acting player's client holds open, or their inventory.
    ShownForm open_form();

    // Presses the button with this caption on the open form, if it is there.
    void press(std::string_view caption, const FormFields& further_fields = {});

    // As a client does, through the console, which must take it: the form is the open one or the inventory form.
    void submit(std::string_view form, const FormFields&);

    // As a forging client does: any form at all. The console must refuse one that is not open, and the game then gets
    // it all the same, directly, since a client of its own making can send anything.
    void forge(std::string_view form, const FormFields&);

    World world;
    Random random;
    std::deque<ShownForm> recent_forms;  // anybody's, and some from before a restart
    std::deque<NodePos> built;           // where nodes were last placed
    std::deque<std::string> recent_lines;
    std::map<std::string, int, std::less<>> reached;  // how often the play got to each of its deeper ends
    std::size_t digest = 0;                           // of all replies and log lines

private:
    Value run_line(const std::string& line);
    bool holds_open(std::string_view form) const;
    void record(std::string line);
    void review_output();

    Scenario scenario_;
    std::uint64_t seed_;
    std::ostream* trace_;
    std::string acting_;

    // By player: the last form shown to them since they joined and last died, which the console takes for the one on
    // their screen.
    std::map<std::string, ShownForm, std::less<>> open_forms_;
    std::set<std::string, std::less<>> left_out_;  // mods that some start went without
};

// Appends to a list that keeps only its latest entries.
template <typename T>
void remember(std::deque<T>& latest, T entry) {
    constexpr std::size_t capacity = 24;
    latest.push_back(std::move(entry));
    if (latest.size() > capacity) latest.pop_front();
}

}  // namespace orvane::test::simulation
