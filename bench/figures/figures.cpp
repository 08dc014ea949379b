// The figures that the README and docs/running.md quote, measured on the whole game: every mod that loads by default,
// in the optimised build, in CPU time. The stepped clock stands still within a step, so the step budget skips no mob.
//
//     bench/run            all of them
//     bench/run herd       those whose name begins so
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/chunk_pos.h"
#include "engine/engine.h"
#include "platform/text.h"
#include "tests/server/server_process.h"
#include "tests/server/server_terminal.h"
#include "tests/support/resident_memory.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"
#include "zelk/core/lifebar.h"

namespace orvane::test {
namespace {

constexpr std::string_view sheep = "animal_sheep:sheep";

double cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wall_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the heap holds now, in bytes, large blocks included.
double heap_bytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

WorldSetup whole_game(WorldSetup setup) {
    for (const ModInfo& mod : linked_mods()) {
        if (mod.on_by_default) setup.mods.push_back(mod.name);
    }
    return setup;
}

void print(const std::string& work, double figure, const std::string& unit, const std::string& target,
           const std::string& remark = {}) {
    std::printf("%-58s %12.2f %-8s %-8s %s\n", work.c_str(), figure, unit.c_str(), target.c_str(), remark.c_str());
    std::fflush(stdout);
}

// Sheep set down over 200 × 200 nodes of flat grass as a player sets them down, in a grid so that none stands
// inside another. The wild animals that arrive meanwhile are counted with them.
struct HerdFigures {
    double cpu_per_mob_second = 0;  // µs
    double heap_per_mob = 0;        // bytes
    std::size_t mobs = 0;
};

std::ptrdiff_t count_sheep(World& world) {
    return std::ranges::count(world.objects(sheep), sheep, &Object::entity_name);  // not shorn ones or spawners
}

HerdFigures measure_herd(int size) {
    constexpr double width = 200, warm_up = 120, measured = 30;
    World world(whole_game({.settings = {{"view_range", "80"}}}));
    world.join("shepherd");
    world.wait(5);

    const double heap_before = heap_bytes();
    const auto wild_sheep = count_sheep(world);
    int refused = 0;
    const int per_row = static_cast<int>(std::ceil(std::sqrt(size)));
    const double spacing = width / per_row;
    for (int index = 0; index < size; ++index) {
        const Vec3 pos{-width / 2 + (index % per_row + 0.5) * spacing, 1.5,
                       -width / 2 + (index / per_row + 0.5) * spacing};
        const Value data = Value::Record{{"version", 3},
                                         {"playerspawned", true},
                                         {"spawner", "shepherd"},
                                         {"spawnpoint", Vec3{std::round(pos.x), 1, std::round(pos.z)}}};
        if (!world.spawn(sheep, pos, world.host().serialize(data))) ++refused;  // it stands in a wall
        if (index % 2000 == 1999) world.step();  // so that they do not all think in the same step
    }
    world.step();
    HerdFigures figures;
    figures.heap_per_mob = (heap_bytes() - heap_before) / size;

    world.wait(warm_up);
    const double start = cpu_seconds();
    world.wait(measured);
    const double spent = cpu_seconds() - start;
    figures.mobs = world.objects(zelk::zelk_lifebar::entity_name).size();
    // Those by the edge of the pasture may have wandered out of the loaded map.
    const auto gone = wild_sheep + size - refused - count_sheep(world);
    if (refused + gone > 0) {
        std::printf(
            "  (of the %d sheep, %d stood in a wall and were refused, and %td wandered out of the loaded map)\n", size,
            refused, gone);
    }
    figures.cpu_per_mob_second = spent / measured / static_cast<double>(figures.mobs) * 1e6;
    return figures;
}

void herd() {
    double cost_at_10000 = 0;
    for (const int size : {10'000, 1'000, 50'000}) {
        const HerdFigures figures = measure_herd(size);
        const std::string remark = str(figures.mobs, " mobs with the wild ones");
        print(str(size, " sheep: CPU per mob per simulated second"), figures.cpu_per_mob_second, "µs",
              size == 10'000 ? "≤ 5" : "", remark);
        if (size == 10'000) {
            cost_at_10000 = figures.cpu_per_mob_second;
            print("10000 sheep: heap per mob with its lifebar", figures.heap_per_mob / 1024, "KB", "≤ 2");
        } else {
            print(str(size, " sheep: cost per mob against 10000"), figures.cpu_per_mob_second / cost_at_10000, "×",
                  "≤ 1.5");
        }
    }
}

// Each jump is wider than the view, so that every chunk around the player is new, and the old ones are saved.
void chunks() {
    constexpr double chunk_volume = engine::ChunkPos{}.area().volume();
    World world(whole_game({.hills = true, .settings = {{"view_range", "80"}}}));
    world.join("traveller");
    double nodes = 0;
    const double start = cpu_seconds();
    for (int jump = 1; jump <= 12; ++jump) {
        world.go_to({jump * 240.0, 10, jump % 3 * 240.0});
        world.save();
        nodes += static_cast<double>(world.engine().status().chunks) * chunk_volume;
    }
    print("new hills chunks: nodes per CPU second, all of it", nodes / (cpu_seconds() - start) / 1e6, "million", "≥ 40",
          "ores, light, the game's callbacks, saving");
}

void idle() {
    World world(whole_game({.hills = true, .settings = {{"view_range", "80"}}}));
    world.join("idler");
    world.wait(20);              // until the new land has had its first save
    constexpr int steps = 6000;  // five minutes, so that saves and slow actions have their share
    const double start = cpu_seconds();
    for (int step = 0; step < steps; ++step) world.step();
    print("one idle player on hills: CPU per step", (cpu_seconds() - start) / steps * 1e3, "ms", "≤ 0.5");
}

// Its replies until the one to `status`, which comes after those to the lines before it.
void answered(ServerProcess& server, const std::string& lines) {
    server.send(lines + "status\n");
    if (server.read_until("\"timeofday\"").empty()) throw std::runtime_error("the server stopped");
}

// Players far apart come and go through the console, as the operator of a busy server would see it.
void crowd() {
    constexpr int players = 15, spacing = 400;
    TemporaryFolder folder;
    ServerProcess server({"--stepped", "--json", "--world", folder.path(), "--terrain", "hills", "--seed", "1"});
    answered(server, "wait 1\n");
    const double before = resident_megabytes(str(server.id()));
    std::string coming, going;
    for (int index = 0; index < players; ++index) {
        coming += str("join traveller", index, " ", (index + 1) * spacing, ",10,", index % 3 * spacing, "\n");
        going += str("as traveller", index, "\nleave\n");
    }
    answered(server, coming);
    const double with_them = resident_megabytes(str(server.id()));
    answered(server, going);
    const double rise = with_them - before;
    print(str(players, " players ", spacing, " nodes apart: resident memory with them"), with_them, "MB", "",
          str("from ", std::lround(before), " MB"));
    print("  what they added that is kept after they left",
          (resident_megabytes(str(server.id())) - before) / rise * 100, "%", "≤ 25");
    server.finish();
}

// One player on a new world, for each range up to the largest allowed, timed from outside as a player would wait.
void range() {
    for (const int range : {80, 160, 240, 320}) {
        TemporaryFolder folder;
        ServerProcess server({"--stepped", "--json", "--world", folder.path(), "--terrain", "hills", "--seed", "1",
                              "--set", str("view_range=", range)});
        if (server.read_until("\"ready\"").empty()) throw std::runtime_error("the server did not start");
        double begin = wall_seconds();
        answered(server, "join walker\n");
        const double join = wall_seconds() - begin;
        answered(server, "wait 60\n");
        begin = wall_seconds();
        answered(server, "wait 20\n");
        const double per_second = (wall_seconds() - begin) / 20;
        print(str("view_range ", range, ": join, wall clock"), join, "s", "");
        print(str("view_range ", range, ": resident memory after a minute"), resident_megabytes(str(server.id())), "MB",
              "");
        print(str("view_range ", range, ": then, wall clock per second of play"), per_second, "s", "");
        server.finish();
    }
}

void start() {
    constexpr int runs = 7;
    std::vector<double> new_world, old_world;
    for (int run = 0; run < runs; ++run) {
        TemporaryFolder folder;
        for (std::vector<double>* times : {&new_world, &old_world}) {
            const double begin = wall_seconds();
            ServerProcess server({"--stepped", "--json", "--world", folder.path(), "--terrain", "hills"});
            if (server.read_until("\"ready\"").empty()) throw std::runtime_error("the server did not start");
            times->push_back(wall_seconds() - begin);
            server.finish();
        }
    }
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2] * 1e3;
    };
    print("start to ready, a new world (median of 7, wall clock)", median(new_world), "ms", "≤ 100");
    print("start to ready, a world that exists (median of 7)", median(old_world), "ms", "≤ 100");
}

void resident() {
    TemporaryFolder folder;
    ServerProcess server({"--stepped", "--json", "--world", folder.path(), "--terrain", "hills", "--seed", "1"});
    server.send("join idler\nwait 60\nstatus\n");
    if (server.read_until("\"timeofday\"").empty()) throw std::runtime_error("the server stopped");
    print("one idle player on hills: resident memory", resident_megabytes(str(server.id())), "MB", "≤ 60",
          "after a simulated minute");
    server.finish();
}

// A line pasted at the prompt as a terminal sends it, then a command: the time until that command's reply.
void paste() {
    for (const auto& [size, name] : {std::pair{100'000, "100 KB"}, std::pair{1 << 20, "1 MiB"}}) {
        TemporaryFolder folder;
        ServerOnATerminal server({"--stepped", "--world", folder.path(), "--terrain", "flat", "--singleplayer"},
                                 "xterm");
        if (!server.shows("singleplayer> ")) throw std::runtime_error("the server did not start");
        const double begin = wall_seconds();
        server.type(std::string(size, 'a') + "\rstatus\r");
        if (!server.shows("timeofday")) throw std::runtime_error("the server did not answer");
        print(str("a line of ", name, " pasted on a terminal, to the next reply (wall clock)"), wall_seconds() - begin,
              "s", "≤ 3");
    }
}

}  // namespace
}  // namespace orvane::test

int main(int argc, char** argv) {
    using namespace orvane::test;
    const std::vector<std::pair<std::string_view, std::function<void()>>> figures{
        {"start", start},   {"resident", resident}, {"crowd", crowd}, {"idle", idle},
        {"chunks", chunks}, {"herd", herd},         {"range", range}, {"paste", paste}};
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("%-58s %12s %-8s %-8s\n", "work", "figure", "unit", "target");
    for (const auto& [name, measure] : figures) {
        if (name.starts_with(wanted)) measure();
    }
}
