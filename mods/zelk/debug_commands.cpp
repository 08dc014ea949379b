/*
 * Provides the chat commands for spawning and listing mobs and spawners. Each command is a row in
 * a constant table that pairs its texts with a handler, and init registers the rows one by one
 * with the runtime bound as the handler's first argument. Most handlers answer in the caller's
 * chat, some print to the console as well or instead.
 */
#include "zelk/api.h"
#include "zelk/debug.h"
#include "zelk/spawning/lifecycle.h"
#include "zelk/spawning/spawner.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::zelk::zelk_debug {
namespace {

constexpr std::string_view spawn_cause = "zelk_debug_spawner";

// Tries up to ten random columns within 10 nodes of the center and stops at the first successful
// spawn. If none succeeds, it ends without a message.
void spawn_near(Runtime& zelk_rtd, std::string_view name, Vec3 center) {
    constexpr int reach = 10;
    for (int tries = 0; tries < 10; ++tries) {
        const double x = center.x + zelk_rtd.random.range(1, 2 * reach) - reach;
        const double z = center.z + zelk_rtd.random.range(1, 2 * reach) - reach;
        const int level = to_node(center.y);
        // The surface is searched from 10 nodes below the center's level to 10 above, so around
        // level 5 it looks from -5 to 15. The mob is placed 2 above the height found.
        const auto y = zelk_get_surface(zelk_rtd, to_node(x), to_node(z), level - reach, level + reach);
        if (y && spawning::spawn_and_check(zelk_rtd, name, {x, *y + 2.0, z}, spawn_cause)) return;
    }
}

void spawn_mob(Runtime& zelk_rtd, const Player& caller, std::string_view param) {
    constexpr std::string_view usage = "Usage: /spawnmob <mobname> <X,Y,Z> ";
    // Replies also go to the console, so that it shows what the caller was told.
    const auto reply = [&](std::string_view message) {
        zelk_rtd.zelk_print("CMD: ", caller.name(), "> ", message);
        caller.send_chat(message);
    };
    zelk_rtd.zelk_print("name: ", caller.name(), " param: ", dump(param));

    const auto words = split(param, ' ');
    // The position must be written without spaces: "10,20,30" is one word, while "10, 20, 30"
    // makes three and brings up the usage text.
    if (words.empty() || words.size() > 2) return reply(usage);
    if (!zelk_is_known_mob(zelk_rtd, words[0])) return reply(str("Unknown mob name >", words[0], "<"));
    if (words.size() == 1) {
        // Without a position the mob appears somewhere near the caller, and nothing happens if the
        // caller has no position.
        if (const auto pos = caller.position()) spawn_near(zelk_rtd, words[0], *pos);
    } else if (const auto pos = parse_position(words[1]); pos && in_world(*pos)) {
        spawning::spawn_and_check(zelk_rtd, words[0], *pos, spawn_cause);
    } else {
        reply(usage);
    }
}

void list_active_mobs(Runtime& zelk_rtd, const Player& caller, std::string_view) {
    int number = 0;
    for (const Object mob : all_mobs(zelk_rtd)) {
        // The entity is used without a check, which relies on all_mobs returning only objects that
        // carry a Mob.
        const std::string line = str(++number, ": ", mob.entity<Mob>()->data.name, " at ", printpos(mob.position()));
        zelk_rtd.zelk_print(line);
        caller.send_chat(line);
    }
}

void list_defined_mobs(Runtime& zelk_rtd, const Player& caller, std::string_view) {
    std::string text = "ZELK: ";
    for (const std::string& name : zelk_rtd.registred_mob) text += name + " ";
    caller.send_chat(text);
}

void add_tools(Runtime&, const Player& caller, std::string_view) {
    // Each text holds an item name and a count.
    for (const char* tools : {"animalmaterials:lasso 20", "animalmaterials:net 20", "animalmaterials:scissors 1",
                              "vessels:drinking_glass 10"}) {
        caller.inventory().add_item("main", tools);
    }
}

void show_version(Runtime&, const Player& caller, std::string_view) {
    caller.send_chat(str("ZELK version: ", zelk_version));
}

// The list goes to the console only, so the caller sees nothing of it in the chat.
void list_spawners(Runtime& zelk_rtd, const Player&, std::string_view) {
    // This column is the same for each spawner, so it is made once before the loop. The fixed
    // widths keep the columns aligned.
    const std::string no_result = zelk_fixed_size_string(dump(std::nullopt), 32);
    for (const Object object : zelk_rtd.objects.all()) {
        const Spawner* spawner = object.entity<Spawner>();
        // The loop runs over all objects, and those that are not spawners give null here.
        if (!spawner) continue;
        zelk_rtd.zelk_print("SPW: ", zelk_fixed_size_string(spawner->spawner_mob_name(), 24), " ",
                            zelk_fixed_size_string(printpos(object.position()), 16), "  STATE: ", no_result,
                            " TIME: ", spawner->spawner_time_passed());
    }
}

void mob_count(Runtime& zelk_rtd, const Player& caller, std::string_view) {
    caller.send_chat(str("Active mobs: ", all_mobs(zelk_rtd).size()));
}

// Handlers are plain function pointers, which lets the whole table be constexpr. The rows must
// name their fields in the order declared here.
struct Command {
    const char* name;
    const char* params = "";
    const char* description;
    // Left at false, the command requires the privilege "zelkw_admin", so a new row is restricted
    // unless it says otherwise.
    bool for_everybody = false;
    void (*handler)(Runtime&, const Player& caller, std::string_view param);
};

constexpr Command commands[] = {
    {.name = "spawnmob",
     .params = "<name> <pos>",
     .description = "spawn a mob at position(optional)",
     .handler = spawn_mob},
    {.name = "listactivemobs", .description = "list all currently active mobs", .handler = list_active_mobs},
    {.name = "listdefinedmobs", .description = "list all currently defined mobs", .handler = list_defined_mobs},
    {.name = "mob_add_tools", .description = "add some mob specific tools to player", .handler = add_tools},
    {.name = "zelk_version", .description = "show zelk version number", .for_everybody = true, .handler = show_version},
    {.name = "listspawners", .description = "debug info about spawner entities", .handler = list_spawners},
    {.name = "zelk_count", .description = "number of active mobs", .for_everybody = true, .handler = mob_count},
};

}  // namespace

void init(Runtime& zelk_rtd) {
    for (const Command& command : commands) {
        // The bound function holds a reference to the runtime, not a copy, so the runtime must
        // outlive the registered commands.
        zelk_rtd.registry.register_chatcommand({
            .name = command.name,
            .params = command.params,
            .description = command.description,
            .privs = command.for_everybody ? std::vector<std::string>{} : std::vector<std::string>{"zelkw_admin"},
            .func = std::bind_front(command.handler, std::ref(zelk_rtd)),
        });
    }
}

}  // namespace orvane::zelk::zelk_debug
