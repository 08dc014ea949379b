#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/server/server_on_screen.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view ctrl_a = "\x01", ctrl_c = "\x03", ctrl_d = "\x04", ctrl_e = "\x05", ctrl_f = "\x06",
                           ctrl_l = "\x0c", ctrl_r = "\x12", ctrl_u = "\x15", ctrl_v = "\x16", ctrl_w = "\x17",
                           ctrl_y = "\x19", backspace = "\x7f", up = "\x1b[A", left = "\x1b[D",
                           alt_f =
                               "\x1b"
                               "f";

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
}

// The server as a person at a terminal meets it. Rows and columns in the cases are the window's, and a row is given as
// the terminal shows it; the prompt is "singleplayer> ", 14 cells wide.
class OnScreen : public testing::Test {
protected:
    std::vector<std::string> arguments(bool stepped = true) const {
        std::vector<std::string> all = {"--world", world(),         "--terrain",     "flat",
                                        "--set",   "view_range=16", "--singleplayer"};
        if (stepped) all.push_back("--stepped");
        return all;
    }

    std::string world() const { return folder_.path() + "/world"; }

    // Each key as a write of its own, as a person types them, rather than all at once as typed ahead.
    static void type_one_by_one(ServerOnScreen& server, std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            server.type(key);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    TemporaryFolder folder_;
};

// The row for a line that does not fit scrolls sideways, so that the cursor's cell is always in the window.
TEST_F(OnScreen, TheRowShowsTheLineAroundTheCursorInAnyWindow) {
    struct Step {
        std::string keys;
        Window window;  // a resize first, when it differs from the last step's
        std::string row;
        int column;
    };
    const std::vector<std::vector<Step>> stories = {
        {{"give default:dirt 3", {3, 40}, "singleplayer> give default:dirt 3", 33}},
        // Editing in the middle of a long line.
        {{"give default:dirt 3", {3, 16}, " default:dirt 3", 15},
         {str(ctrl_a), {3, 16}, "singleplayer> gi", 14},
         {str(alt_f, alt_f, "X"), {3, 16}, "> give defaultX:", 15},
         {str(ctrl_e), {3, 16}, "defaultX:dirt 3", 15}},
        // A wide character that would cross the right edge is left out, and its cell stays blank.
        {{"give 漢漢漢漢漢", {3, 16}, "give 漢漢漢漢漢", 15},
         {str(ctrl_a), {3, 16}, " give 漢漢漢漢漢", 1},
         {"x", {3, 16}, " xgive 漢漢漢漢", 2},
         {str(ctrl_e), {3, 16}, "give 漢漢漢漢漢", 15},
         {"漢", {3, 16}, "ve 漢漢漢漢漢漢", 15}},
        // Narrower: the terminal cuts the row into two, and the editor takes both away.
        {{"give default:dirt 3", {3, 16}, " default:dirt 3", 15},
         {"", {3, 8}, ":dirt 3", 7},
         {"", {3, 60}, "singleplayer> give default:dirt 3", 33},
         {"", {1, 1}, "", 0}},
        // The shortest case that crashed the editor before: a long line of wide characters, then a small window.
        {{str(repeated("漢", 40), ctrl_a), {24, 100}, str("singleplayer> ", repeated("漢", 40)), 14},
         {"", {3, 16}, "singleplayer> 漢", 14},
         {str(ctrl_e), {3, 16}, repeated("漢", 7), 14},
         {"漢", {3, 16}, repeated("漢", 7), 14}},
        // A character typed before the first one shown, in a window where a mark stands alone at the line's start.
        {{"", {3, 10}, "eplayer>", 9},
         {"\xcc\x88"
          "aaaaaaaaa",
          {3, 10},
          "aaaaaaaaa",
          9},
         {str(ctrl_a, "x"),
          {3, 10},
          "x\xcc\x88"
          "aaaaaaaaa",
          1}},
        // A byte that is not UTF-8 shows as itself.
        {{"item ab\xff", {3, 40}, "singleplayer> item ab\\xFF", 25},
         {str(ctrl_u, "aé"), {3, 40}, "singleplayer> aé", 16}},
    };
    ServerOnScreen server(arguments(), {.rows = 3, .columns = 40});
    for (const auto& story : stories) {
        Window window{.rows = 3, .columns = 40};
        server.resize(window);
        server.type(str(ctrl_e, ctrl_u, ctrl_l));
        ASSERT_TRUE(server.becomes({{"singleplayer>"}, 14, 0})) << story[0].keys;
        for (const Step& step : story) {
            if (step.window.rows != window.rows || step.window.columns != window.columns) {
                server.resize(window = step.window);
            }
            server.type(step.keys);
            Screen expected{.rows = {step.row}, .cursor_column = step.column, .cursor_row = 0};
            if (step.row.empty()) expected.rows.clear();
            EXPECT_TRUE(server.becomes(expected))
                << "after " << step.keys << " in " << window.rows << "×" << window.columns;
        }
    }
}

// The terminal cuts a row that no longer fits into several, scrolling the rows above out of the window as it needs;
// the editor takes away every piece of the row that is still in the window.
TEST_F(OnScreen, AResizeDrawsTheRowAgainWholeBelowTheOutput) {
    ServerOnScreen server(arguments(), {.rows = 6, .columns = 24});
    ASSERT_TRUE(server.clear());
    server.type("wait 0\rgive default:dirt 3");
    ASSERT_TRUE(server.becomes({{"singleplayer> wait 0", "ok", "er> give default:dirt 3"}, 23, 2}));
    server.resize({.rows = 6, .columns = 12});
    EXPECT_TRUE(server.becomes({{"ok", "ault:dirt 3"}, 11, 1}));
    server.resize({.rows = 6, .columns = 40});
    EXPECT_TRUE(server.becomes({{"ok", "singleplayer> give default:dirt 3"}, 33, 1}));
    server.resize({.rows = 1, .columns = 1});
    EXPECT_TRUE(server.becomes({{}, 0, 0}));
    // What went out of the window at 1×1 comes back as the terminal kept it; the row is drawn whole below it.
    server.resize({.rows = 6, .columns = 40});
    Screen seen;
    for (int poll = 0; poll < 1000 && ((seen = server.screen()).rows.empty() ||
                                       seen.rows.back() != "singleplayer> give default:dirt 3");
         ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(static_cast<int>(seen.rows.size()) - 1, seen.cursor_row) << seen;
    EXPECT_EQ(seen.rows.back(), "singleplayer> give default:dirt 3") << seen;
    EXPECT_EQ(seen.cursor_column, 33) << seen;
}

TEST_F(OnScreen, AWholeLineOfWideCharactersPastedInASmallPaneIsEditedAndEntered) {
    ServerOnScreen server(arguments(), {.rows = 3, .columns = 16});
    ASSERT_TRUE(server.clear());
    server.type("/spawnmob ");
    server.paste(repeated("漢", 40));
    ASSERT_TRUE(server.becomes({{repeated("漢", 7)}, 14, 0}));
    server.type(str(ctrl_a, ctrl_e, "漢"));
    ASSERT_TRUE(server.becomes({{repeated("漢", 7)}, 14, 0}));
    server.type("\r");
    EXPECT_TRUE(server.shows(str("param: \"", repeated("漢", 41), "\"")));
    server.type(str(ctrl_d));
    EXPECT_EQ(server.exit_code(), 0);
}

// Output comes above the row, which stays on the bottom with what has been typed.
// A terminal that keeps a copy of what a clearing of the window took would keep one of the row at every key, were the
// row erased from the window's first cell as the window is cleared.
TEST_F(OnScreen, TypingAtTheTopOfTheWindowLeavesNoCopiesOfTheRowBehind) {
    ServerOnScreen server(arguments(), {.rows = 6, .columns = 40});
    ASSERT_TRUE(server.clear());
    type_one_by_one(server, {"s", "t", "a"});
    ASSERT_TRUE(server.becomes({{"singleplayer> sta"}, 17, 0}));
    EXPECT_THAT(server.history(), testing::Not(testing::HasSubstr("singleplayer> st\n")));
}

TEST_F(OnScreen, OutputArrivingWhileALineIsTypedStandsAboveIt) {
    ServerOnScreen server(arguments(false), {.rows = 6, .columns = 40});
    ASSERT_TRUE(server.clear());
    server.type("wait 2\r");
    server.type("give default:dirt");
    EXPECT_TRUE(server.becomes({{"singleplayer> wait 2", "singleplayer> give default:dirt"}, 31, 1}));
    EXPECT_TRUE(server.becomes({{"singleplayer> wait 2", "ok", "singleplayer> give default:dirt"}, 31, 2},
                               std::chrono::seconds(20)));
    server.type(" 3\r");
    EXPECT_TRUE(server.becomes(
        {{"singleplayer> wait 2", "ok", "singleplayer> give default:dirt 3", "gave 3", "singleplayer>"}, 14, 4}));
}

TEST_F(OnScreen, CtrlCDropsTheRowAndAtAnEmptyPromptSavesAndStops) {
    ServerOnScreen server(arguments(), {.rows = 4, .columns = 40});
    ASSERT_TRUE(server.clear());
    server.type("give default:dirt 3");
    ASSERT_TRUE(server.becomes({{"singleplayer> give default:dirt 3"}, 33, 0}));
    server.type(str(ctrl_c));
    ASSERT_TRUE(server.becomes({{"singleplayer>"}, 14, 0}));
    server.type(str(ctrl_c));
    EXPECT_TRUE(server.shows(str("saved the world in ", world())));
    EXPECT_EQ(server.exit_code(), 0);
}

// Under a shell, as a person runs the server: Ctrl-Z hands the terminal back, and `fg` draws the row again.
TEST_F(OnScreen, CtrlZHandsTheTerminalToTheShellAndFgDrawsTheRowAgain) {
    ServerOnScreen server({}, {.rows = 6, .columns = 60}, {"env", "PS1=$ ", "bash", "--norc", "--noprofile", "-i"});
    ASSERT_TRUE(server.shows("$"));
    std::string command = ORVANE_SERVER;
    for (const std::string& argument : arguments()) command += str(" '", argument, "'");
    server.type(str(command, "\r"));
    ASSERT_TRUE(server.shows("singleplayer>"));
    server.type(str(ctrl_l, "give default:me"));
    ASSERT_TRUE(server.becomes({{"singleplayer> give default:me"}, 29, 0}));
    server.type("\x1a");
    ASSERT_TRUE(server.shows("Stopped"));
    server.type("fg\r");
    ASSERT_TRUE(server.shows("singleplayer> give default:me"));
    const Screen after = server.screen();
    EXPECT_EQ(after.rows.back(), "singleplayer> give default:me") << after;
    EXPECT_EQ(after.cursor_column, 29) << after;
    server.type("se 3\r");
    EXPECT_TRUE(server.shows("gave 3"));
}

// The recipes of people who met faults: each holds one of them.

TEST_F(OnScreen, CtrlRAndCtrlVPutNothingIntoTheLineThatWasNotTyped) {
    ServerOnScreen server(arguments(), {.rows = 10, .columns = 80});
    ASSERT_TRUE(server.clear());
    type_one_by_one(server, {"item zz1", "\r", ctrl_r, "zz", "\r"});
    EXPECT_TRUE(server.shows("no such item: \"zz1\"", 2));
    type_one_by_one(server, {"item ab", ctrl_v, "x", "\r"});
    EXPECT_TRUE(server.shows("no such item: \"abx\""));
    EXPECT_THAT(server.history(), Not(HasSubstr("\\x04")));
}

// Keys that act on the key after them act the same when the keys come in one write as a person types ahead.
TEST_F(OnScreen, AKeyTypedAheadActsAsTheSameKeyTypedAlone) {
    const struct {
        std::vector<std::string_view> keys;
        std::string answer;
    } cases[] = {
        {{"item ", ctrl_v, "abcdef", "\r"}, "no such item: \"abcdef\""},
        {{"item ", "\x18", "abcdef", "\r"}, "no such item: \"abcdef\""},
        {{"item xyz1", "\r", ctrl_r, "xyz", "\r"}, "no such item: \"xyz1\""},
        {{"item ab", left, "\xcc\x81", "\r"},
         "no such item: \"a\xcc\x81"
         "b\""},
    };
    ServerOnScreen server(arguments(), {.rows = 10, .columns = 80});
    ASSERT_TRUE(server.clear());
    for (const auto& [keys, answer] : cases) {
        std::string at_once;
        for (const std::string_view key : keys) at_once += key;
        server.type(at_once);
        ASSERT_TRUE(server.shows(answer)) << at_once;
        for (const std::string_view key : keys) {
            server.type(key);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(server.shows(answer, keys.size() == 5 ? 4 : 2)) << at_once;
    }
}

// "7" takes the mark that stood alone, and "é" follows, whether the two are typed key by key or ahead in one write.
TEST_F(OnScreen, AMarkAtTheStartOfTheLineTakesWhatIsTypedBeforeItTypedAheadOrNot) {
    ServerOnScreen server(arguments(), {.rows = 10, .columns = 80});
    ASSERT_TRUE(server.clear());
    type_one_by_one(server, {"\xcc\x81", ctrl_a, "7", "é", "\r"});
    ASSERT_TRUE(server.shows("unknown command \"7\xcc\x81é\""));
    type_one_by_one(server, {"\xcc\x81", ctrl_a, "7é", "\r"});
    EXPECT_TRUE(server.shows("unknown command \"7\xcc\x81é\"", 2));
}

TEST_F(OnScreen, CtrlSFreezesNeitherTheWorldNorItsOutput) {
    ServerOnScreen server(arguments(false), {.rows = 10, .columns = 80});
    ASSERT_TRUE(server.clear());
    server.type("\x13status\r");
    EXPECT_TRUE(server.shows("timeofday"));
    server.type("\x11");
}

TEST_F(OnScreen, CtrlCStopsNothingWhenTheKeysBeforeItAreNotReadYet) {
    ServerOnScreen server(arguments(), {.rows = 10, .columns = 80});
    ASSERT_TRUE(server.clear());
    server.tmux({"send-keys", "-l", "item typed", ";", "send-keys", "C-c"});
    server.type("status\r");
    EXPECT_TRUE(server.shows("timeofday"));
    EXPECT_THAT(server.history(), Not(HasSubstr("Saved the world")));
}

TEST_F(OnScreen, CtrlBackslashIsAKeyThatKillsNothing) {
    {
        ServerOnScreen server(arguments(), {.rows = 10, .columns = 80});
        ASSERT_TRUE(server.clear());
        server.type("setnode 2,1,2 default:mese\r");
        ASSERT_TRUE(server.shows("ok"));
        server.type("\x1c");
        server.type("status\r");
        ASSERT_TRUE(server.shows("timeofday"));
        server.type(str(ctrl_d));
        EXPECT_EQ(server.exit_code(), 0);
    }
    ServerOnScreen again(arguments(), {.rows = 10, .columns = 80});
    again.type("node 2,1,2\r");
    EXPECT_TRUE(again.shows("default:mese"));
}

// Left steps over a letter and its accent at once, and what the screen shows is what is entered.
TEST_F(OnScreen, ACombiningAccentStaysWithItsLetter) {
    ServerOnScreen server(arguments(), {.rows = 4, .columns = 40});
    ASSERT_TRUE(server.clear());
    server.type(str("item ae\xcc\x81", left, left, left, "Z"));
    EXPECT_TRUE(server.becomes({{"singleplayer> itemZ ae\xcc\x81"}, 19, 0}));
    server.type(str(ctrl_e, ctrl_u, "item e\xcc\x81x", left));
    EXPECT_TRUE(server.becomes({{"singleplayer> item e\xcc\x81x"}, 20, 0}));
    server.type("Z\r");
    EXPECT_TRUE(server.shows("no such item: \"e\xcc\x81Zx\""));
}

TEST_F(OnScreen, WideCharactersInANarrowWindowAreDrawnWhereTheyAre) {
    ServerOnScreen server(arguments(), {.rows = 3, .columns = 17});
    ASSERT_TRUE(server.clear());
    const struct {
        std::string keys, row;
        int column;
    } steps[] = {
        {"ve \"default:dirt 1 0 34-rdfQ#);(伂m0$", "34-rdfQ#);(伂m0$", 16},
        {str(ctrl_a), "singleplayer> ve", 14},
        {"亭w@uP伛N @‹PY亇", "亭w@uP伛N @‹PY亇v", 16},
        {str(backspace), "亭w@uP伛N @‹PYve", 14},
        {str(ctrl_f), "亭w@uP伛N @‹PYve", 15},
    };
    for (const auto& [keys, row, column] : steps) {
        server.type(keys);
        EXPECT_TRUE(server.becomes({{row}, column, 0})) << keys;
    }
}

TEST_F(OnScreen, AHangUpUnderAWrapperThatOutlivesItIsAStopWithoutError) {
    const std::string ended = folder_.path() + "/ended", errors = folder_.path() + "/errors";
    std::string command = str("trap : HUP; '", ORVANE_SERVER, "'");
    for (const std::string& argument : arguments()) command += str(" '", argument, "'");
    command += str(" 2>'", errors, "'; echo $? >'", ended, "'; sleep 1");
    {
        ServerOnScreen server({}, {.rows = 10, .columns = 80}, {"sh", "-c", command});
        ASSERT_TRUE(server.shows("singleplayer>"));
        server.type("setnode 2,1,2 default:mese\r");
        ASSERT_TRUE(server.shows("ok"));
        server.close();
    }
    std::string code;
    for (int poll = 0; poll < 600 && code.empty(); ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream(ended) >> code;
    }
    EXPECT_EQ(code, "0");
    std::stringstream written;
    written << std::ifstream(errors).rdbuf();
    EXPECT_THAT(written.str(), Not(HasSubstr("cannot be written")));
    ServerOnScreen again(arguments(), {.rows = 10, .columns = 80});
    again.type("node 2,1,2\r");
    EXPECT_TRUE(again.shows("default:mese"));
}

TEST_F(OnScreen, KilledTextYanksBackWhateverItsLength) {
    ServerOnScreen server(arguments(), {.rows = 3, .columns = 80});
    ASSERT_TRUE(server.clear());
    server.type(str("/spawnmob ", repeated("a", 600), ctrl_w, ctrl_y, ctrl_y, "\r"));
    EXPECT_TRUE(server.shows(str("param: \"", repeated("a", 1200), "\"")));
}

TEST_F(OnScreen, ATabInsideAQuotedWordIsABlank) {
    ServerOnScreen server(arguments(), {.rows = 3, .columns = 80});
    ASSERT_TRUE(server.clear());
    server.type("item \"tab\there\"");
    EXPECT_TRUE(server.becomes({{"singleplayer> item \"tab here\""}, 29, 0}));
    server.type("\r");
    EXPECT_TRUE(server.shows("no such item: \"tab here\""));
}

TEST_F(OnScreen, ALineWithABadByteStaysInTheHistoryWithThoseBeforeIt) {
    ServerOnScreen server(arguments(), {.rows = 8, .columns = 80});
    ASSERT_TRUE(server.clear());
    server.type(
        "item one\ritem ab\xff"
        "cd\ritem three\r");
    ASSERT_TRUE(server.shows("no such item: \"three\""));
    server.type(str(ctrl_l, up, up));
    EXPECT_TRUE(server.becomes({{"singleplayer> item ab\\xFFcd"}, 27, 0}));
    server.type(str(up, "\r"));
    EXPECT_TRUE(server.shows("no such item: \"one\"", 2));
}

}  // namespace
}  // namespace orvane::test
