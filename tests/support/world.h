// The real engine in stepped mode, on a small world in a temporary folder, driven as players would drive it:
//
//     start({.mods = {"farming"}});
//     join();
//     wield("farming:hoe_wood");
//     use({0, 0, 0});
//     EXPECT_EQ(node({0, 0, 0}), "farming:soil");
//
// Tests derive from WorldTest, in world_test.h. An action that makes no sense (nobody has joined, an unknown node name)
// throws; one that the game declines does not.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "tests/support/temporary_folder.h"

namespace orvane::engine {
class Engine;
}

namespace orvane::test {

struct WorldSetup {
    // Shipped mods, which bring those they depend on; tests/CMakeLists.txt says which a program can name.
    // Unless "default" is among them, the few nodes and tools of basic_mod.h make up the world.
    std::vector<std::string> mods;
    std::vector<ModInfo> own_mods;
    std::function<void(Host&)> load;  // the loading of a mod named "test", which comes after all others

    bool hills = false;  // else flat: grass at y = 0, dirt down to -3, then stone
    std::uint64_t seed = 1;

    // "view_range" is 16 unless given, so that a player near the origin loads one chunk: -32..47 on each axis.
    std::map<std::string, std::string, std::less<>> settings;
    bool singleplayer = false;  // "singleplayer" joins at the start
    LogLevel log_level = LogLevel::action;
};

// The shipped mods that this program was linked with.
std::vector<ModInfo> linked_mods();

// All that the server has put out, in order. Assign {} to it, or clear one part, to start afresh.
struct Transcript {
    struct Chat {
        std::string to, text;
    };
    struct Form {
        std::string to, name, text;
    };
    struct LogLine {
        LogLevel level;
        std::string text;
    };
    struct Sound {
        std::string name;
        Vec3 pos;
    };
    struct Particles {
        std::string texture;
        int amount;
    };

    std::vector<Chat> chat;
    std::vector<Form> forms;
    std::vector<LogLine> log;
    std::vector<std::string> prints;
    std::vector<Sound> sounds;
    std::vector<Particles> particles;
    std::vector<std::string> deaths;
    std::vector<std::size_t> forms_before_death;  // of each death, how many of `forms` came before it
};

struct Slot {
    Inventory inventory;
    std::string list;
    int index = 0;  // from 0
};

class World {
public:
    static constexpr NodePos top{0, 1, 0};  // a face is given by its direction

    World();
    explicit World(WorldSetup setup) : World() { start(std::move(setup)); }
    ~World();

    // Opens the world in folder(), which is new unless a server has run on it.
    void start(WorldSetup = {});
    void stop();  // everybody leaves, and the world is saved
    void kill();  // nothing is saved
    void save();

    // Stops and starts. Whoever was connected joins again, and the same player acts. Handles do not survive it.
    void restart();
    void restart(WorldSetup);

    // Connects a player, at the start point or where they left unless told otherwise, and acts as them.
    Player join(std::string_view name = "alice", std::optional<Vec3> pos = std::nullopt);
    Player as(std::string_view name);
    void leave();
    Player player();  // the acting one

    void go_to(Vec3);
    void face(double yaw);
    void hold(Controls = {});
    void grant(std::string_view privilege);
    void revoke(std::string_view privilege);

    // Takes an item string such as "default:dirt 5". Returns the count that fitted.
    int give(const ItemStack&);

    // Selects the first slot of "main" with an item of that name. A player who has none is given the stack first.
    void wield(const ItemStack&);
    void wield_slot(int index);
    void wield_hand();

    bool dig(NodePos);
    void punch(NodePos);
    void punch(Object);
    void use();
    void use(NodePos, NodePos face = top);
    void use(Object);
    void place(NodePos against, NodePos face = top);  // a right-click: it may open or toggle the node instead
    void rightclick(Object);
    int move(const Slot& from, const Slot& to, std::optional<int> count = std::nullopt);
    void submit(std::string_view form_name, const FormFields& = {});
    void submit(NodePos, const FormFields& = {});
    void command(std::string_view line);  // "/sethome"

    // Takes the result of the craft grid once, into "main". Rows of item strings, if given, replace the grid first.
    ItemStack craft(const std::vector<std::vector<std::string>>& rows = {});

    void wait(Seconds);
    void step();

    // Steps until the condition holds. False when it still does not after `limit`.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition, Seconds limit = 60);

    void set_time(double time_of_day);
    void setnode(NodePos, std::string_view name, int param2 = 0);
    void fill(NodePos corner, NodePos opposite, std::string_view name);
    Object spawn(std::string_view name, Vec3 pos, std::string_view data = {});

    // Runs a console line as the acting player. The reply is a record such as {"ok": true, "dug": true}.
    Value console(std::string_view line);

    std::string node(NodePos);  // its name
    int param2(NodePos);
    int light(NodePos);
    std::string meta(NodePos, std::string_view key);
    std::vector<NodePos> find(std::string_view name_or_group, NodePos corner, NodePos opposite);

    Inventory inventory();  // the acting player's
    Inventory inventory(NodePos);
    Inventory inventory(std::string_view detached_name);
    ItemStack wielded();
    int count(std::string_view item);  // in the acting player's "main"
    static int count(std::string_view item, const Inventory&, std::string_view list = "main");

    // The item strings of a list's slots that are not empty.
    static std::vector<std::string> items(const Inventory&, std::string_view list = "main");

    // The entities whose name begins so, in the order of their creation.
    std::vector<Object> objects(std::string_view prefix = {});
    std::vector<std::string> dropped_items();  // their item strings
    std::string data(Object);                  // its permanent data now
    std::string texture_mod(Object);

    Transcript output;
    std::vector<std::string> chat();  // the texts sent to the acting player
    std::string last_chat();          // empty when there was none
    Transcript::Form last_form();     // shown to the acting player
    std::vector<std::string> log_lines() const;
    std::vector<std::string> log_lines(LogLevel) const;
    bool logged(std::string_view part_of_a_line) const;
    std::vector<std::string> sounds() const;  // their names

    // The callbacks that an exception ended, over all restarts.
    std::uint64_t callback_errors() const;

    Host& host();
    engine::Engine& engine();
    const std::string& folder() const;

    template <typename State>
    State& mod() {
        return host().mod<State>();
    }

private:
    struct Server;

    Server& server();

    TemporaryFolder folder_;
    WorldSetup setup_;
    std::unique_ptr<Server> server_;
    std::uint64_t earlier_errors_ = 0;
};

}  // namespace orvane::test
