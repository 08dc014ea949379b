/*
 * Damages, removes, locks or fills up the storage under a world, then checks that the engine
 * refuses or reports it without making the loss worse. Most tests stop the server, change the
 * database file from outside, and start again expecting an exception whose text names the file and
 * the reason. The fixture supplies a world with a marble and a note near home, which later show
 * whether the old world came back. Two tests fork processes of their own, to race for one database
 * or to leave a folder as a kill does.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/engine.h"
#include "engine/storage/database.h"
#include "tests/engine/storage/keepsakes.h"
#include "tests/support/full_disk.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr Vec3 home{0, 1, 0}, abroad{800, 1, 0};

class Trouble : public WorldTest {
protected:
    Trouble() {
        start(with_keepsakes());
        join("alice", home);
        setnode({1, 1, 0}, "test:marble");
        spawn("test:note", home, "old");
    }

    std::string database() const { return folder() + "/world.sqlite"; }
    // The database is a temporary and closes at the end of the statement, which frees the file for
    // the next start. The server must be stopped first, since a second opening is refused.
    void tamper(std::string_view sql) { engine::Database(database()).run(sql); }

    std::string file_content() const { return (std::ostringstream() << std::ifstream(database()).rdbuf()).str(); }
    // Truncates the file before writing, or creates it if it is gone, so the empty string leaves
    // an empty file and a saved content restores a removed one.
    void set_file_content(std::string_view bytes) { std::ofstream(database()) << bytes; }

    // Each file's name and content.
    std::map<std::string, std::string> folder_content() const {
        // The directory may be listed in any order; the map sorts by name, so two snapshots of the
        // same folder compare equal.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            files[entry.path().filename()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        }
        return files;
    }

    // The message must name the database and end with the next step; an empty next step matches
    // any ending. The file is compared before and after, because a refusal must not change it.
    void expect_refusal(const std::string& reason, const std::string& next_step = "") {
        const std::string before = file_content();
        EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(
                                          AllOf(HasSubstr(database()), HasSubstr(reason), EndsWith(next_step))));
        // Compared outside the matcher, so that a failure does not print two whole binary files.
        EXPECT_TRUE(file_content() == before);
    }
};

TEST_F(Trouble, ASecondServerIsRefused) {
    save();
    const auto open_again = [&] { engine::Database second(database()); };
    EXPECT_THAT(open_again, ThrowsMessage<std::runtime_error>(HasSubstr("in use by another server")));
    // The refused attempt must not have disturbed the server that holds the world: it can still
    // stop, start again, hold the file and find its node.
    restart();
    EXPECT_THAT(open_again, ThrowsMessage<std::runtime_error>(HasSubstr("in use by another server")));
    EXPECT_EQ(node({1, 1, 0}), "test:marble");
}

// Each round, two servers open a new world at the same moment, and hold it until both have tried.
TEST(Opening, OfTwoServersThatStartTogetherOneRuns) {
    struct Tally {
        std::atomic<int> ready, tried, opened, refused;
    };
    // A shared mapping is seen by both children after the fork. Ordinary memory would be copied,
    // and each child would count for itself.
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Tally& tally = *new (shared) Tally{};
    const auto contend = [&tally](const std::string& path) noexcept {
        // Counts itself in, then waits for the other, so that both reach the opening together.
        for (++tally.ready; tally.ready < 2;) std::this_thread::yield();
        try {
            engine::Database world(path);
            ++tally.opened;
            // Keeps the database open until the other has tried. If the winner closed it earlier,
            // the other could open it too and the tally would show two.
            for (++tally.tried; tally.tried < 2;) std::this_thread::yield();
        } catch (const std::exception& error) {
            // A failure for another reason counts as tried, which lets the other child go on, but
            // not as refused, so the round fails.
            if (std::string_view(error.what()).ends_with("is in use by another server")) ++tally.refused;
            ++tally.tried;
        }
        // Ends the child here without running destructors further up, or else it would go on with
        // the test and remove the folder that the parent still uses.
        _exit(0);
    };

    for (int round = 0; round < 20 && !testing::Test::HasFailure(); ++round) {
        const TemporaryFolder folder;
        tally.ready = tally.tried = tally.opened = tally.refused = 0;
        pid_t servers[2];
        for (pid_t& server : servers) {
            server = fork();
            ASSERT_GE(server, 0);
            if (server == 0) contend(folder.path() + "/world.sqlite");
        }
        for (const pid_t server : servers) waitpid(server, nullptr, 0);
        EXPECT_EQ(tally.opened, 1) << "in round " << round;
        EXPECT_EQ(tally.refused, 1) << "in round " << round;
    }
    munmap(shared, sizeof(Tally));
}

TEST_F(Trouble, AnUnusableDatabaseIsRefusedAndLeftAsItIs) {
    // Puts a row into the table of files; without one, the update of that table below would damage
    // nothing.
    ASSERT_TRUE(host().files().write("homes", "0 1 0 alice\n"));
    stop();
    const std::string sound = file_content();
    constexpr std::size_t page = 4096;
    // Overwrites 200 bytes and keeps the length. An SQLite file starts with a header of 100 bytes,
    // so 0 hits the header and 100 the start of the first page's content.
    const auto smeared = [&](std::size_t from) { return std::string(sound).replace(from, 200, 200, '?'); };
    for (const std::string& damaged : {smeared(0), smeared(100), smeared(sound.size() - page), sound.substr(0, 1),
                                       sound.substr(0, sound.size() - page)}) {
        set_file_content(damaged);
        expect_refusal("is damaged", "; restore the world folder from a backup");
    }

    // These leave a database that SQLite reads without complaint, so the refusal has to come from
    // a look at the content.
    for (const std::string_view damage : {"DELETE FROM header", "UPDATE files SET data = 'oops'"}) {
        set_file_content(sound);
        tamper(damage);
        expect_refusal("is damaged", "; restore the world folder from a backup");
    }
    // The damage of the last round is still in the file, yet the message has to speak of the
    // version.
    tamper("PRAGMA user_version = 99");
    expect_refusal("format version 99");
}

// A world that was closed cleanly opens without the long check of its structure, so that check must see what reached
// the disk, whatever else wrote to it meanwhile.
TEST_F(Trouble, DamageDoneWhileTheServerRunsIsRefusedAtTheNextStart) {
    restart(with_keepsakes());
    const std::string sound = file_content();
    constexpr std::size_t page = 4096;
    // Opening for both reading and writing keeps the rest of the file; writing alone would
    // truncate it.
    std::fstream file(database(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(sound.size() - page));
    // The flush puts the bytes in the file before the server stops, and not when the stream is
    // closed at the end of the test.
    file << std::string(200, '?') << std::flush;
    stop();
    expect_refusal("is damaged", "; restore the world folder from a backup");
}

// The administrator ignores permissions, so only another user sees this.
TEST_F(Trouble, AWorldThatCannotBeWrittenIsRefusedByName) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the administrator";
    stop();
    namespace fs = std::filesystem;
    fs::permissions(database(), fs::perms::owner_write, fs::perm_options::remove);
    expect_refusal("cannot be written");
    fs::permissions(database(), fs::perms::owner_write, fs::perm_options::add);

    // The file itself is writable again, but SQLite has to create its journal beside it, which the
    // folder now forbids.
    fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(folder()), HasSubstr("world"))));
    fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::add);
    start(with_keepsakes());
    join("alice", home);
    EXPECT_EQ(node({1, 1, 0}), "test:marble");
}

TEST_F(Trouble, ADamagedChunkIsReportedAndNeverOverwritten) {
    stop();
    const std::string sound = file_content();
    // The remainder of the id by 1000 is the block's place in its chunk. Place 1 is one block of
    // 16 nodes along x from the corner (-32,-32,-32). Place 62 = 2 + 2 * 5 + 2 * 25 is two blocks
    // along each axis, which gives (0,0,0).
    const struct {
        std::string_view damage, named;
    } cases[] = {
        {"UPDATE blocks SET data = substr(data, 1, length(data) - 4) || 'oops' WHERE id % 1000 = 62",
         "block at (0,0,0)"},
        {"DELETE FROM blocks WHERE id % 1000 = 1", "block at (-16,-32,-32)"},
        {"UPDATE entities SET data = 'oops'", "entities"},
    };
    for (const auto& [damage, named] : cases) {
        set_file_content(sound);
        tamper(damage);
        // The second run starts from what the first one left. It has to meet the same damage
        // again, which shows that the first did not write over it.
        for (int run = 0; run < 2; ++run) {
            output = {};
            start(with_keepsakes());
            join("alice", Vec3{40, 1, 0});
            // Sends a note into the damaged chunk. The save during the wait then has something to
            // store for that chunk and must still leave it alone.
            spawn("test:note", {50, 1, 0}).set_position(home);
            wait(11);
            EXPECT_EQ(node({1, 1, 0}), "ignore");
            EXPECT_EQ(node({50, 0, 0}), "basic:grass");
            go_to(abroad);
            go_to({40, 1, 0});
            // The chunk is met on joining and again on the way back from abroad, hence two
            // messages for one damaged chunk.
            EXPECT_EQ(engine().status().damaged, 1u);
            const auto met = AllOf(HasSubstr(named), HasSubstr("(-32,-32,-32)"), HasSubstr(database()));
            EXPECT_THAT(engine().take_notices(), ElementsAre(met, met));
            stop();
            EXPECT_THAT(log_lines(LogLevel::error), ElementsAre(met, met));
        }
    }
}

// Whoever empties or removes the database by mistake gets the world back by restoring the file alone, whether its
// server stopped, was killed, or still ran when the file went; and a journal is never taken in by another database.
TEST_F(Trouble, AWorldWhoseDatabaseWentIsRefusedAndItsFolderLeftAsItIs) {
    ASSERT_TRUE(host().files().write("homes", "0 1 0 alice\n"));
    const struct {
        std::string_view name;
        std::function<void()> run;
    } endings[] = {
        {"a stop", [&] { stop(); }},
        {"a kill",  // by a server of its own, which leaves the folder as a kill does
         [&] {
             stop();
             const pid_t server = fork();
             if (server == 0) {
                 start(with_keepsakes());
                 join("alice", home);
                 setnode({3, 1, 0}, "test:marble");
                 save();
                 // Leaves without destructors, so the database is not closed and its journal stays
                 // in the folder.
                 _exit(0);
             }
             waitpid(server, nullptr, 0);
         }},
    };
    const struct {
        std::string_view state;
        std::function<void()> loss;
    } losses[] = {
        {"is empty", [&] { set_file_content(""); }},
        {"is missing", [&] { std::filesystem::remove(database()); }},
        {"is missing", [&] { std::filesystem::remove(database()), std::filesystem::remove(database() + "-wal"); }},
    };
    for (const auto& ending : endings) {
        for (const auto& [state, loss] : losses) {
            ending.run();
            const std::string sound = file_content();
            loss();
            // Taken after the loss, so a refused start that created a new database or removed the
            // journal would show as a difference.
            const auto before = folder_content();
            EXPECT_THAT([&] { start(); },
                        ThrowsMessage<std::runtime_error>(
                            AllOf(StartsWith(str(database(), ' ', state)), HasSubstr("from a backup"),
                                  HasSubstr("move homes "), HasSubstr(" world.sqlite-sealed"), HasSubstr(" out of"))))
                << "after " << ending.name;
            EXPECT_EQ(folder_content(), before) << "after " << ending.name;
            // Puts back the main file and nothing else, with or without a journal beside it, as an
            // operator with a backup would.
            set_file_content(sound);
            start(with_keepsakes());
            join("alice");
            EXPECT_EQ(node({1, 1, 0}), "test:marble");
            EXPECT_EQ(host().files().read("homes"), "0 1 0 alice\n");
        }
    }
    stop();
    EXPECT_FALSE(std::filesystem::exists(database() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(database() + "-shm"));
    start(with_keepsakes());

    std::filesystem::remove(database());  // while the server runs
    // On Linux an open file outlives its name, so writing to it still succeeds; the stop has to
    // notice that the path no longer leads to the file it has open.
    EXPECT_THAT(engine().stop(), Optional(HasSubstr("was removed or replaced while the server ran")));
    kill();
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(StartsWith(str(database(), " is missing"))));

    // Switches laid for a new world are no sign of an old one.
    for (const char* file : {"homes", "world.sqlite-sealed", "world.sqlite-wal"}) {
        // These three mark the folder as that of an old world. Removing a file that is not there
        // is no error.
        std::filesystem::remove(folder() + "/" + file);
    }
    std::ofstream(folder() + "/zelk_settings.conf") << "{\"zelk_lifebar\": false}\n";
    start(with_keepsakes());
    join("alice", home);
    EXPECT_EQ(node({1, 1, 0}), "air");
    EXPECT_EQ(host().files().read("zelk_settings.conf"), "{\"zelk_lifebar\": false}\n");
}

// A database that failed to become a world is sealed empty, and stays a new world.
TEST_F(Trouble, AFolderWhoseSealHeldNoWorldStaysNew) {
    stop();
    std::filesystem::remove_all(folder());
    std::filesystem::create_directory(folder());
    { engine::Database empty(database()); }
    ASSERT_TRUE(std::filesystem::exists(database() + "-sealed"));
    // Only the seal remains. In the test above a missing database beside a seal was refused, so
    // what the seal recorded makes the difference.
    std::filesystem::remove(database());
    start(with_keepsakes());
    join("alice", home);
    EXPECT_EQ(node({1, 1, 0}), "air");
}

TEST_F(Trouble, ADraftThatAStopLeftIsRemovedAtTheNextStart) {
    stop();
    std::ofstream(folder() + "/.draft") << "half a file";
    start();
    EXPECT_FALSE(std::filesystem::exists(folder() + "/.draft"));
}

TEST_F(Trouble, ADamagedPlayerIsNotReplacedByANewOne) {
    stop();
    tamper("UPDATE players SET data = 'oops'");
    // The start succeeds, because the damage concerns one player: alice is turned away by name
    // while bob can still join.
    start();
    EXPECT_THAT([&] { join("alice"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"alice\"")));
    join("bob");
}

TEST_F(Trouble, AFailedSaveIsReportedAndForgetsNothing) {
    save();
    // One change of each kind that a save has to carry: a node, a player's item, an entity, and an
    // entity bound for a chunk that is not loaded.
    setnode({2, 1, 0}, "test:marble");
    give("test:coin");
    spawn("test:note", home, "new");
    spawn("test:note", home, "stray").set_position(abroad);
    {
        const FullDisk full;
        ASSERT_THAT(engine().save(), Optional(AllOf(StartsWith(database() + ": "), EndsWith(": File too large"))));
        // Alice goes while no save can succeed, so her coin has to wait in memory for a later one.
        leave();
        join("bob", home);
        wait(10);
    }
    EXPECT_THAT(log_lines(LogLevel::error), ElementsAre(HasSubstr("cannot save"), HasSubstr("cannot save")));
    // There is room again, and the save that the world makes by itself must now store everything
    // the failed ones could not. The kill then drops what is in memory, so the checks see the
    // disk.
    wait(10);

    kill();
    start(with_keepsakes());
    join("alice");
    EXPECT_EQ(node({2, 1, 0}), "test:marble");
    EXPECT_EQ(count("test:coin"), 1);
    EXPECT_THAT(notes(*this), ElementsAre("old", "new"));
    go_to(abroad);
    EXPECT_THAT(notes(*this), ElementsAre("stray"));
}

TEST_F(Trouble, AWorldFilesNameReachesNothingElse) {
    std::filesystem::create_directory(folder() + "/inner");
    // The folder "inner" exists, so "inner/x" cannot fail merely for want of it. The name with a
    // zero byte needs its length given, or the string would end after "x".
    const std::string names[] = {"",
                                 "..",
                                 "inner",
                                 "inner/x",
                                 "inner/../x",
                                 folder() + "/x",
                                 std::string("x\0y", 3),
                                 "world.sqlite",
                                 "world.sqlite-wal"};
    for (const std::string& name : names) {
        EXPECT_FALSE(host().files().write(name, "text")) << name;
        EXPECT_EQ(host().files().read(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace orvane::test
