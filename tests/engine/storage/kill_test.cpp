#include <sys/mman.h>

#include <atomic>

#include "engine/engine.h"
#include "tests/engine/storage/keepsakes.h"
#include "tests/support/full_disk.h"
#include "tests/support/killed_process.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr NodePos chest{50, 1, 0};
constexpr Vec3 near_the_border{40, 1, 0};
constexpr NodePos signs[] = {{-30, -30, -30}, {0, 0, 0}, {100, 40, 40}};

// Each save holds one round. In odd rounds the player has the coin, and the note lies beyond the chunk border.
class Kill : public WorldTest {
protected:
    struct Progress {
        std::atomic<int> begun, completed;
    };

    void open() {
        start(with_keepsakes());
        join("alice", near_the_border);
    }

    void play(int round) {
        const bool odd = round % 2 == 1;
        inventory().set_stack("main", 0, odd ? "test:coin" : "");
        inventory(chest).set_stack("main", 0, odd ? "" : "test:coin");
        const Object note = objects("test:note").at(0);
        note.set_position({odd ? 55.0 : 40.0, 1, 0});
        note.entity<Note>()->text = str(round);
        for (const NodePos sign : signs) host().map().set_meta(sign, "round", str(round));

        // More than the database keeps in memory, now and then, so that it writes before it commits.
        std::string ballast(round % 4 == 0 ? 700'000 : 0, ' ');
        for (char& byte : ballast) byte = static_cast<char>(host().random().bits());
        host().map().set_meta(chest, "ballast", ballast);
    }

    int saved_round() {
        const int round = parse_int(meta(signs[0], "round")).value();
        for (const NodePos sign : signs) EXPECT_EQ(meta(sign, "round"), str(round));
        EXPECT_EQ(count("test:coin"), round % 2);
        EXPECT_EQ(count("test:coin", inventory(chest)), 1 - round % 2);
        EXPECT_THAT(notes(*this), testing::ElementsAre(str(round)));
        return round;
    }

    [[noreturn]] void save_until_killed(Progress& progress, int microseconds) noexcept {
        open();
        play(++progress.begun);
        kill_self_after(microseconds);
        for (;;) {
            save();
            progress.completed = progress.begun.load();
            play(++progress.begun);
        }
    }
};

TEST_F(Kill, AtAnyMomentLeavesExactlyOneCompletedSave) {
    open();
    setnode(chest, "basic:chest");
    spawn("test:note", near_the_border);
    play(1);
    stop();

    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress{1, 1};
    Random random(1);
    for (int kills = 0; kills < 60 && !HasFailure(); ++kills) {
        const int microseconds = random.range(1, 100 << random.range(0, 7));
        ASSERT_TRUE(ends_by_a_kill([&] { save_until_killed(progress, microseconds); }));

        open();
        const int round = saved_round();
        EXPECT_THAT(round, testing::AnyOf(progress.completed.load(), progress.begun.load()));
        progress.begun = round;
        progress.completed = round;
        kill();
    }
    munmap(shared, sizeof(Progress));
    EXPECT_THAT(log_lines(LogLevel::error), testing::IsEmpty());
}

// What the run did after its last completed save is gone, and the operator hears which save that was.
TEST(UncleanStop, IsToldAtTheNextStartWithTheSaveTheWorldGoesOnFrom) {
    World world;
    const auto next_start_says = [&] {
        world.start();
        return world.engine().take_notices();
    };
    const auto goes_on_from = [&](std::string_view game_time) {
        return ElementsAre(AllOf(StartsWith(world.folder() + " did not stop cleanly"),
                                 ContainsRegex(" of [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"),
                                 EndsWith(str(" at game time ", game_time, " s"))));
    };

    world.start();
    world.wait(12);  // saved at 11 s
    world.kill();
    EXPECT_THAT(next_start_says(), goes_on_from("11"));
    world.kill();  // before its first save
    EXPECT_THAT(next_start_says(), goes_on_from("11"));
    EXPECT_THAT(world.engine().take_notices(), IsEmpty());
    world.wait(1);
    world.stop();
    EXPECT_THAT(next_start_says(), IsEmpty());
    {
        const FullDisk full;
        EXPECT_NE(world.engine().stop(), std::nullopt);
    }
    world.kill();
    EXPECT_THAT(next_start_says(), goes_on_from("12"));
    world.stop();

    // A run whose every save failed has lost all that it did, and the world's own record of it never changed.
    {
        const FullDisk full;
        world.start();
        world.wait(11);
        EXPECT_NE(world.engine().stop(), std::nullopt);
        world.kill();
    }
    EXPECT_THAT(next_start_says(), goes_on_from("12"));
}

}  // namespace
}  // namespace orvane::test
