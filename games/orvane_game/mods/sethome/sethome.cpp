/*
 * Keeps one position per player name in a map and mirrors it in a text file. The constructor reads
 * the file before it registers the two commands, so they find the saved homes. /home only reads
 * the map; /sethome rewrites the whole file and changes the map once that has succeeded.
 */
#include "sethome/sethome.h"

#include <map>
#include <utility>

#include "platform/host.h"

namespace orvane::sethome {
namespace {

constexpr std::string_view file_name = "homes";

using Homes = std::map<std::string, Vec3>;

// A line is "x y z name".
std::optional<Homes::value_type> parse_home(std::string_view line) {
    Vec3 pos;
    for (double* coordinate : {&pos.x, &pos.y, &pos.z}) {
        // Trimming on each pass means that a blank found below has more text after it. "1 2 3 " is
        // therefore refused at its third number for want of a name, and an accepted name is not
        // empty.
        line = trim(line);
        const std::size_t end = line.find_first_of(" \t");
        const std::optional<double> number = parse_number(line.substr(0, end));
        if (!number || end == std::string_view::npos) return std::nullopt;
        *coordinate = *number;
        line.remove_prefix(end);
    }
    if (!in_world(pos)) return std::nullopt;
    // The name is all that remains of the line, so it may contain blanks itself.
    return Homes::value_type(trim(line), pos);
}

std::string format_homes(const Homes& homes) {
    std::string text;
    // The name goes last because parse_home takes the rest of the line for it.
    for (const auto& [name, pos] : homes) text += str(pos.x, ' ', pos.y, ' ', pos.z, ' ', name, '\n');
    return text;
}

class Sethome : public Mod {
public:
    explicit Sethome(Host& host) : host_(host) {
        load_homes();
        Registry& registry = host.registry();
        registry.register_privilege({.name = "home", .description = "Can use /sethome and /home"});
        registry.register_chatcommand({.name = "home",
                                       .description = "Teleport you to your home point",
                                       .privs = {"home"},
                                       .func = [this](const Player& player, std::string_view) { go_home(player); }});
        registry.register_chatcommand({.name = "sethome",
                                       .description = "Set your home point",
                                       .privs = {"home"},
                                       .func = [this](const Player& player, std::string_view) { set_home(player); }});
    }

private:
    void load_homes() {
        // A file that cannot be read counts as empty, and the game starts with no homes.
        const std::string text = host_.files().read(file_name).value_or("");
        int line_number = 0;
        // Empty pieces are kept so that line_number agrees with the lines of the file.
        for (const std::string_view line : split(text, '\n', EmptyPieces::keep)) {
            ++line_number;
            if (const auto home = parse_home(line)) {
                // When a name occurs twice, the later line wins.
                homes_[home->first] = home->second;
            } else if (!trim(line).empty()) {
                host_.log(LogLevel::error,
                          str("sethome: skipping malformed line ", line_number, " of \"", file_name, "\": ", line));
            }
        }
    }

    void go_home(const Player& player) const {
        const auto home = homes_.find(player.name());
        if (home == homes_.end()) return player.send_chat("Set a home using /sethome");
        player.detach();  // a boat or a mount would keep them where it is
        player.set_position(home->second);
        player.send_chat("Teleported to home!");
    }

    // A home is saved with the world, so that a kill takes it back only with everything the player did since.
    void set_home(const Player& player) {
        const std::optional<Vec3> pos = player.position();
        // Without a position there is nothing to save, and the old home stays.
        if (!pos) return;
        // The change is made on a copy, so that a failed write leaves the map as it was and /home
        // goes on using the old place.
        Homes changed = homes_;
        changed[player.name()] = *pos;
        if (!host_.files().write(file_name, format_homes(changed))) {
            return player.send_chat("Your home could not be saved and has not been changed.");
        }
        homes_ = std::move(changed);
        player.send_chat("Home set!");
    }

    Host& host_;
    Homes homes_;
};

}  // namespace

ModInfo mod_info() {
    return {.name = "sethome", .load = construct_mod<Sethome>};
}

}  // namespace orvane::sethome
