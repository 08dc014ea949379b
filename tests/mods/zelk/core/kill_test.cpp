#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "tests/mods/zelk/test_kinds.h"
#include "tests/support/killed_process.h"
#include "zelk/spawning/lifecycle.h"

namespace orvane::test {
namespace {

using namespace zelk;

using testing::HasSubstr;

constexpr NodePos chest{3, 0, 3};
constexpr NodePos signs[] = {{-30, -30, -30}, {0, -1, 0}, {40, 40, 40}};

// Each save holds one round, and each round changes the map, an inventory, the stash of lost mobs in
// zelk_settings.conf, and homes, so that a restart shows by its counters whether all of them come from one save.
class Kill : public ZelkTest {
protected:
    static constexpr int most_rounds = 1 << 16;
    struct Progress {
        std::atomic<int> begun, completed;
        double saved_at[most_rounds];  // the game time of each round's save
    };

    // "alice" joins where she left, which is where her home is.
    void open() {
        start_with({walker()}, {.mods = {"default", "sethome"}});
        grant("zelkw_admin");
        grant("home");
    }

    static int stashed(int round) { return round - round / 3; }
    static int taken(int round) { return round / 3; }
    static Vec3 home_of(int round) { return {static_cast<double>(round % 20), 1, 0}; }

    void play(int round) {
        for (const NodePos sign : signs) host().map().set_meta(sign, "round", str(round));
        inventory().set_stack("main", 0, str("default:dirt ", round % 99 + 1));
        spawning::remove(mob(place_mob("test:walker", {5, 0, 5})), "self destruct");
        step();
        if (round % 3 == 0) {
            command("/zelk_restore_mobs");
            const std::vector<std::string> buttons = buttons_of(last_form().text);
            const auto take =
                std::ranges::find_if(buttons, [](std::string_view name) { return name.starts_with("take_"); });
            submit("mob_preserve:main", {{take == buttons.end() ? "none" : *take, ""}});
            inventory().remove_item("main", ItemStack("test:walker"));
            inventory(chest).add_item("main", ItemStack("test:walker"));
        }
        go_to(home_of(round));
        command("/sethome");
    }

    std::string disk_copy(std::string_view name) const {
        return (std::ostringstream() << std::ifstream(str(folder(), "/", name)).rdbuf()).str();
    }

    int saved_round() {
        const int round = parse_int(meta(signs[0], "round")).value();
        for (const NodePos sign : signs) EXPECT_EQ(meta(sign, "round"), str(round));
        EXPECT_EQ(count("default:dirt"), round % 99 + 1);
        command("/zelk_restore_mobs");
        EXPECT_THAT(last_form().text, HasSubstr(str("Stashed mobs total: ", stashed(round), "]")));
        EXPECT_EQ(count("test:walker", inventory(chest)), taken(round));
        EXPECT_EQ(count("test:walker"), 0);
        EXPECT_EQ(player().position(), home_of(round));
        const Vec3 home = home_of(round);
        EXPECT_EQ(host().files().read("homes"), str(home.x, " ", home.y, " ", home.z, " alice\n"));
        for (const char* file : {"homes", "zelk_settings.conf"}) EXPECT_EQ(disk_copy(file), host().files().read(file));
        return round;
    }

    // The notice names the game time of the save that the world goes on from.
    static void expect_notice_of(int round, const std::vector<std::string>& notices, const Progress& progress) {
        ASSERT_FALSE(notices.empty());
        const std::string& notice = notices.front();
        constexpr std::string_view game_time = "at game time ";
        const std::size_t at = notice.rfind(game_time);
        ASSERT_NE(at, std::string::npos) << notice;
        EXPECT_NEAR(std::stod(notice.substr(at + game_time.size())), progress.saved_at[round], 1e-6) << notice;
    }

    [[noreturn]] void save_until_killed(Progress& progress, int microseconds) noexcept {
        kill_self_after(microseconds);
        open();  // a kill may come while the world opens, too
        for (;;) {
            const int round = progress.begun + 1;
            if (round >= most_rounds) _exit(1);
            progress.begun = round;
            play(round);
            progress.saved_at[round] = host().clock().game_time();
            save();
            progress.completed = round;
        }
    }
};

// ORVANE_KILLS sets how many, for a longer run than the tests make.
TEST_F(Kill, AtAnyMomentBringsBackEveryFileFromTheSameSaveAsTheMap) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress{};
    open();
    setnode(chest, "default:chest");
    for (const NodePos sign : signs) host().map().set_meta(sign, "round", "0");
    give("default:dirt");
    go_to(home_of(0));
    command("/sethome");
    progress.saved_at[0] = host().clock().game_time();
    save();
    kill();  // so that every start after it finds the world cut short

    const char* const asked = std::getenv("ORVANE_KILLS");
    const int kills = asked ? std::atoi(asked) : 30;
    Random random(1);
    int while_opening = 0, before_a_commit = 0, after_a_commit = 0;  // where the kills came, for a long run's figures
    for (int kill_number = 0; kill_number < kills && !HasFailure(); ++kill_number) {
        const int before = progress.begun;
        const int microseconds = random.range(1, 2000 << random.range(2, 7));  // up to 256 ms, the opening included
        ASSERT_TRUE(ends_by_a_kill([&] { save_until_killed(progress, microseconds); }));

        open();
        const std::vector<std::string> notices = engine().take_notices();
        const int round = saved_round();
        expect_notice_of(round, notices, progress);
        EXPECT_THAT(round, testing::AnyOf(progress.completed.load(), progress.begun.load())) << "kill " << kill_number;
        ++(progress.begun == before ? while_opening : round == progress.begun ? after_a_commit : before_a_commit);
        progress.begun = round;
        progress.completed = round;
        kill();
    }
    munmap(shared, sizeof(Progress));
    RecordProperty("kills_while_opening", while_opening);
    RecordProperty("kills_before_a_commit", before_a_commit);
    RecordProperty("kills_after_a_commit", after_a_commit);
}

}  // namespace
}  // namespace orvane::test
