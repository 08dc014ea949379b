#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/storage/database.h"
#include "tests/engine/storage/keepsakes.h"
#include "tests/support/full_disk.h"

namespace orvane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

// The game's files go back with the map to one save, and the folder's copy of each follows the world's.
class GameFiles : public WorldTest {
protected:
    GameFiles() {
        start(with_keepsakes());
        join("alice", home);
    }

    static constexpr Vec3 home{0, 1, 0};

    std::string path(std::string_view name) const { return str(folder(), "/", name); }
    WorldFiles& files() { return host().files(); }

    // What the folder holds, whatever the world says.
    std::optional<std::string> copy(std::string_view name) const {
        std::ifstream file(path(name));
        if (!file) return std::nullopt;
        return (std::ostringstream() << file.rdbuf()).str();
    }
    void edit(std::string_view name, std::string_view content) const { std::ofstream(path(name)) << content; }

    // The world and its copy agree.
    void expect_file(std::string_view name, const std::optional<std::string>& content) {
        EXPECT_EQ(files().read(name), content) << name;
        EXPECT_EQ(copy(name), content) << name;
    }

    void write(std::string_view name, std::string_view content) { ASSERT_TRUE(files().write(name, content)); }
};

TEST_F(GameFiles, ReachTheFolderWithTheSaveThatHoldsThem) {
    const std::string content = std::string(10'000, '\0') + "end";
    write("homes", content);
    EXPECT_EQ(files().read("homes"), content);
    EXPECT_EQ(copy("homes"), std::nullopt);
    save();
    expect_file("homes", content);
}

// After a kill the world's last save holds, also where the folder's copy lags behind it, as it does when the kill
// comes between a save and the writing of the copies.
TEST_F(GameFiles, GoBackAfterAKillToTheSaveThatHeldThem) {
    write("homes", "saved");
    write("factions.json", "saved too");
    setnode({1, 1, 0}, "test:marble");
    save();
    edit("homes", "lagging");
    std::filesystem::remove(path("factions.json"));
    write("homes", "not saved");
    write("zelk_settings.conf", "not saved either");
    setnode({1, 1, 0}, "air");
    kill();

    start(with_keepsakes());
    join("alice", home);
    EXPECT_EQ(node({1, 1, 0}), "test:marble");
    expect_file("homes", "saved");
    expect_file("factions.json", "saved too");
    expect_file("zelk_settings.conf", std::nullopt);
}

// What an operator changes in the folder while no server runs counts, also after a kill before the first save.
TEST_F(GameFiles, EditedWhileNoServerRunsAreTakenIn) {
    write("homes", "as written");
    write("factions.json", "as written");
    stop();
    edit("homes", "as edited");
    std::filesystem::remove(path("factions.json"));
    edit("zelk_settings.conf", "laid beside");
    for (int run = 0; run < 2; ++run) {
        start(with_keepsakes());
        expect_file("homes", "as edited");
        expect_file("factions.json", std::nullopt);
        expect_file("zelk_settings.conf", "laid beside");
        kill();
    }
}

TEST_F(GameFiles, EditedWhileNoServerRunsAreTakenInOnAFullDiskToo) {
    write("homes", "as written");
    stop();
    edit("homes", "as edited");
    {
        const FullDisk full;
        start(with_keepsakes());
        EXPECT_EQ(files().read("homes"), "as edited");
    }
    save();
    kill();
    start(with_keepsakes());
    expect_file("homes", "as edited");
}

TEST_F(GameFiles, ThatCannotBeReadInTheFolderAreNoEdit) {
    write("homes", "as written");
    stop();
    std::filesystem::remove(path("homes"));
    std::filesystem::create_directory(path("homes"));
    start(with_keepsakes());
    EXPECT_EQ(files().read("homes"), "as written");
}

TEST_F(GameFiles, OfAWorldFromBeforeTheWorldHeldThemAreKeptAsTheyAre) {
    stop();
    engine::Database(path("world.sqlite")).run("DROP TABLE files");
    edit("homes", "from before");
    start(with_keepsakes());
    expect_file("homes", "from before");
    kill();
    start(with_keepsakes());
    expect_file("homes", "from before");
    write("homes", "from now");
    save();
    kill();
    start(with_keepsakes());
    expect_file("homes", "from now");
}

// A save that cannot write a copy fails with the system's reason, and the next one that can writes it.
TEST_F(GameFiles, ACopyThatCannotBeWrittenFailsTheSaveWithTheReason) {
    write("homes", "first");
    std::filesystem::create_directory(path("homes"));
    EXPECT_THAT(engine().save(), Optional(StartsWith(str("cannot write ", path("homes"), ": Is a directory"))));
    EXPECT_FALSE(files().write("homes", "second")) << "with a folder in the way";
    std::filesystem::remove(path("homes"));
    save();
    expect_file("homes", "first");

    {
        const FullDisk full;
        write("homes", "more than there is room for");
        EXPECT_THAT(engine().save(), Optional(AllOf(HasSubstr("world.sqlite: "), EndsWith(": File too large"))));
    }
    EXPECT_EQ(files().read("homes"), "more than there is room for");
    EXPECT_EQ(copy("homes"), "first");
    EXPECT_THAT(log_lines(LogLevel::error),
                ElementsAre(StartsWith(str("cannot save the world: cannot write ", path("homes"), ": ")),
                            AllOf(StartsWith("cannot save the world: "), HasSubstr("File too large"))));
    save();
    expect_file("homes", "more than there is room for");
}

}  // namespace
}  // namespace orvane::test
