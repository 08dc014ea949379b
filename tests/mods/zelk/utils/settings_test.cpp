/*
 * Follows the settings from the running server to their file in the world folder and back through
 * later starts. A changed switch takes effect in memory at once, so the tests call save() before
 * they compare the file's text. Tests that plant a file of their own stop the server first and
 * start it again on the same folder.
 */
#include <filesystem>
#include <fstream>

#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;

class Settings : public ZelkTest {
protected:
    static constexpr const char* file = "zelk_settings.conf";

    Value setting(std::string_view name) { return zelk_rtd().settings.zelk_get_world_setting(name); }
    std::string text_of(std::string_view name) { return host().files().read(name).value_or(""); }

    // The server is stopped first, so nothing it still writes can replace the planted text. The
    // stream is a temporary, closed at the end of its statement and thus before the start reads
    // the file.
    void restart_with_file(std::string_view text) {
        stop();
        std::ofstream(folder() + "/" + file) << text;
        start_with({});
    }
};

TEST_F(Settings, FirstStartWritesTheDefaultsAndLaterStartsKeepWhatIsStored) {
    start_with({});
    EXPECT_TRUE(logged("ZELK: failed to open world specific config file"));
    save();
    EXPECT_EQ(host().deserialize(text_of(file)).record()->size(), 12u);
    EXPECT_EQ(setting("zelk_lifebar"), Value(true));
    EXPECT_EQ(setting("zelk_grief_protection"), Value(false));
    // A switch without a stored default reads as absent, which differs from a stored false.
    EXPECT_TRUE(setting("zelk_delete_disabled_mobs").is_absent());

    // Braces, commas, an escaped quote and a line break inside a text must survive a writer that
    // breaks lines at braces and commas.
    const std::string awkward = "{a, b},  \"c\\\" ,}\n ";
    set_switch("zelk_lifebar", false);
    zelk_rtd().settings.zelk_set_world_setting("text", awkward);
    EXPECT_FALSE(zelk_rtd().switches.zelk_lifebar);
    save();
    kill();
    start_with({});
    EXPECT_FALSE(zelk_rtd().switches.zelk_lifebar);
    EXPECT_EQ(setting("text"), Value(awkward));
}

TEST_F(Settings, EveryBraceAndElementHasItsOwnLine) {
    EXPECT_EQ(zelk::lay_out_settings(R"(x {"a": {"b": 1}, "c": "{, }"})"),
              "x \n{\n    \"a\": \n    {\n        \"b\": 1\n    },\n    \"c\": \"{, }\"\n}\n");
}

TEST_F(Settings, TheFileIsReplacedAndNeverWrittenInPlace) {
    start_with({});
    save();
    const std::string before = text_of(file);
    // A hard link is a second name for the same content. Writing in place would change "old" too,
    // while putting a new file under the name leaves "old" with the earlier text.
    std::filesystem::create_hard_link(folder() + "/" + file, folder() + "/old");
    set_switch("zelk_lifebar", false);
    save();
    EXPECT_NE(text_of(file), before);
    EXPECT_EQ(text_of("old"), before);
}

TEST_F(Settings, AFileThatCannotBeWrittenIsSaidToBeSo) {
    start_with({});
    stop();
    std::filesystem::remove(folder() + "/" + file);
    // A directory under the file's name makes writing fail even for a user whom file permissions
    // do not stop.
    std::filesystem::create_directory(folder() + "/" + file);
    start_with({});
    set_switch("zelk_lifebar", false);
    EXPECT_TRUE(logged("ZELK: failed to write zelk_settings.conf"));
    EXPECT_FALSE(zelk_rtd().switches.zelk_lifebar);  // for the rest of the run
}

TEST_F(Settings, EachDamagedFileIsReportedAndSetAside) {
    start_with({});
    restart_with_file("{\"zelk_lifebar\": fal");
    // Valid JSON, but a list where a record is expected, so it counts as damaged like the text
    // that breaks off. Its copy gets a number, which keeps the first copy from being overwritten.
    restart_with_file("[1]");
    EXPECT_THAT(log_lines(LogLevel::error), testing::Contains(HasSubstr("is damaged")).Times(2));
    EXPECT_EQ(text_of("zelk_settings.conf.damaged"), "{\"zelk_lifebar\": fal");
    EXPECT_EQ(text_of("zelk_settings.conf.damaged2"), "[1]");
    EXPECT_TRUE(zelk_rtd().switches.zelk_lifebar);
}

TEST_F(Settings, UnreadableListsStartEmpty) {
    start_with({});
    // The file itself is readable here, and the trouble lies in the texts inside it: a list that
    // breaks off, a 3 in place of a user's paths, and entries that are no records with a name.
    restart_with_file(R"({"zelk_blacklist": "[", "zelk_path_data": "{\"users\": {\"a\": 3}}",
                          "zelk_preserve_mobs": "[7, {\"name\": 1}]"})");
    EXPECT_TRUE(logged("ZELK: Error on serializing blacklist!"));
    EXPECT_TRUE(zelk_rtd().registred_mob.empty());
    EXPECT_TRUE(zelk_rtd().path_data.get_pathlist("", true).empty());
    grant("zelkw_admin");
    command("/zelk_restore_mobs");
    EXPECT_THAT(last_form().text, HasSubstr("total: 0"));
}

}  // namespace
}  // namespace orvane::test
