#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "platform/text.h"
#include "tests/server/server_on_screen.h"
#include "tests/support/temporary_folder.h"

namespace orvane::test {
namespace {

std::string utf8(std::u32string_view codes) {
    std::string bytes;
    for (const char32_t code : codes) engine::append_utf8(bytes, code);
    return bytes;
}

std::string_view tail(std::string_view text, std::size_t size) {
    return text.substr(text.size() - std::min(size, text.size()));
}

// A combining mark: it adds no cells and belongs to the character before it.
bool is_mark(char32_t code) {
    return code >= 0xA0 && wcwidth(static_cast<wchar_t>(code)) == 0;
}

int cells_of(char32_t code) {
    return std::max(wcwidth(static_cast<wchar_t>(code)), 1);
}

bool is_word(char32_t code) {
    return std::iswalnum(static_cast<wint_t>(code));
}

// What the line editor is to hold after the keys that the test sends, and the row that it is to draw: worked out from
// the keys alone, by the rules that docs/console.md and the editor's header give, never by asking the editor.
//
// The line is held as code points; a character is one with the combining marks after it. Only printable characters
// go into it here, so that each takes as many cells as wcwidth() says, and a mark at the start of a line one cell.
class LineModel {
public:
    explicit LineModel(std::u32string prompt) : prompt_(std::move(prompt)) {}

    const std::u32string& line() const { return line_; }
    std::size_t cursor() const { return cursor_; }

    // As typed key by key: marks that stood alone at the start belong to the first code point that goes in before
    // them, and what follows goes in behind them.
    void insert(std::u32string_view text) {
        for (const char32_t code : text) {
            line_.insert(line_.begin() + cursor_++, code == U'\t' ? U' ' : code);
            while (cursor_ < line_.size() && is_mark(line_[cursor_])) ++cursor_;
        }
    }
    void left() {
        if (cursor_ > 0) cursor_ = previous(cursor_);
    }
    void right() {
        if (cursor_ < line_.size()) cursor_ = next(cursor_);
    }
    void home() { cursor_ = 0; }
    void end() { cursor_ = line_.size(); }
    void word_left() {
        while (cursor_ > 0 && !is_word(line_[previous(cursor_)])) cursor_ = previous(cursor_);
        while (cursor_ > 0 && is_word(line_[previous(cursor_)])) cursor_ = previous(cursor_);
    }
    void word_right() {
        while (cursor_ < line_.size() && !is_word(line_[cursor_])) cursor_ = next(cursor_);
        while (cursor_ < line_.size() && is_word(line_[cursor_])) cursor_ = next(cursor_);
    }
    void backspace() {
        if (cursor_ > 0) erase(previous(cursor_), cursor_, false);
    }
    void delete_() {
        if (cursor_ < line_.size()) erase(cursor_, next(cursor_), false);
    }
    void kill_to_end() { erase(cursor_, line_.size(), true); }
    void kill_line() { erase(0, line_.size(), true); }
    void kill_word() {
        std::size_t from = cursor_;
        while (from > 0 && line_[previous(from)] == U' ') from = previous(from);
        while (from > 0 && line_[previous(from)] != U' ') from = previous(from);
        erase(from, cursor_, true);
    }
    void yank() { insert(std::u32string(killed_)); }

    // Up and Down: the line being typed is kept aside while older ones are recalled.
    void older() {
        if (recalled_ == 0) return;
        if (recalled_ == history_.size()) draft_ = line_;
        set_line(history_[--recalled_]);
    }
    void newer() {
        if (recalled_ == history_.size()) return;
        ++recalled_;
        set_line(recalled_ == history_.size() ? std::exchange(draft_, {}) : history_[recalled_]);
    }

    // The line is entered, or dropped with Ctrl-C; a new one begins, drawn from the prompt on.
    std::u32string enter() {
        std::u32string entered = std::exchange(line_, {});
        if (entered.find_first_not_of(U' ') != entered.npos) history_.push_back(entered);
        draft_.clear();
        drop();
        return entered;
    }
    void drop() {
        line_.clear();
        cursor_ = 0;
        recalled_ = history_.size();
        first_ = 0;
    }

    struct Row {
        std::string text;  // as the emulator gives it back, without the blanks at its end
        int cursor = 0;
    };

    // The row drawn in a window this wide. The first character shown moves only as far as it must to keep the cursor's
    // cell in the window, and back while the rest of the line then still fits.
    Row row(int width) {
        const std::vector<Character> all = characters();
        std::size_t at_cursor = all.size();
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (all[index].start == prompt_.size() + cursor_) at_cursor = index;
        }
        // Left of the first one shown, the cursor takes the row back to the prompt when it fits from there.
        std::size_t first = first_;
        if (first > at_cursor) first = cells(all, 0, at_cursor) <= width - 1 ? 0 : at_cursor;
        int before = cells(all, first, at_cursor);
        if (before >= width) {
            for (first = at_cursor, before = 0; first > 0 && before + all[first - 1].cells <= width - 1; --first) {
                before += all[first - 1].cells;
            }
        }
        for (int used = before + cells(all, at_cursor, all.size()) + (at_cursor == all.size());
             first > 0 && used + all[first - 1].cells <= width; --first) {
            used += all[first - 1].cells;
            before += all[first - 1].cells;
        }
        return drawn(all, first, before, width);
    }

    // Whether the screen's row is the line drawn from some first character, with the cursor in the window and no room
    // left blank while characters before are hidden: a drawing in between may have moved the first one so.
    bool could_show(const Row& seen, int width) {
        const std::vector<Character> all = characters();
        std::size_t at_cursor = all.size();
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (all[index].start == prompt_.size() + cursor_) at_cursor = index;
        }
        for (std::size_t first = 0; first <= at_cursor; ++first) {
            const int before = cells(all, first, at_cursor);
            const int rest = cells(all, at_cursor, all.size()) + (at_cursor == all.size());
            if (before >= width || (first > 0 && before + rest + all[first - 1].cells <= width)) continue;
            const Row row = drawn(all, first, before, width);
            if (row.text == seen.text && row.cursor == seen.cursor) {
                first_ = first;
                return true;
            }
        }
        return false;
    }

private:
    struct Character {
        std::size_t start;
        std::string text;
        int cells;
    };

    std::size_t next(std::size_t at) const {
        do ++at;
        while (at < line_.size() && is_mark(line_[at]));
        return at;
    }
    std::size_t previous(std::size_t at) const {
        do --at;
        while (at > 0 && is_mark(line_[at]));
        return at;
    }

    void erase(std::size_t from, std::size_t to, bool kill) {
        if (from >= to) return;
        if (kill) killed_ = line_.substr(from, to - from);
        line_.erase(from, to - from);
        cursor_ = from;
    }
    void set_line(std::u32string line) {
        line_ = std::move(line);
        cursor_ = line_.size();
    }

    std::vector<Character> characters() const {
        const std::u32string all = prompt_ + line_;
        std::vector<Character> found;
        for (std::size_t at = 0; at < all.size(); ++at) {
            if (at > 0 && at != prompt_.size() && is_mark(all[at])) {
                found.back().text += utf8(all.substr(at, 1));
                continue;
            }
            const bool alone = is_mark(all[at]);
            found.push_back({at, str(alone ? " " : "", utf8(all.substr(at, 1))), alone ? 1 : cells_of(all[at])});
        }
        return found;
    }
    static int cells(const std::vector<Character>& all, std::size_t from, std::size_t to) {
        int sum = 0;
        for (std::size_t at = from; at < to; ++at) sum += all[at].cells;
        return sum;
    }
    static Row drawn(const std::vector<Character>& all, std::size_t first, int cursor, int width) {
        Row row{.cursor = cursor};
        for (int used = 0; first < all.size() && used + all[first].cells <= width; ++first) {
            row.text += all[first].text;
            used += all[first].cells;
        }
        while (!row.text.empty() && row.text.back() == ' ') row.text.pop_back();
        return row;
    }

    std::u32string prompt_, line_, killed_, draft_;
    std::size_t cursor_ = 0;
    std::vector<std::u32string> history_;
    std::size_t recalled_ = 0;
    std::size_t first_ = 0;
};

// A key of the test's, what it sends, and what it does to the line.
struct Key {
    std::string_view name, bytes;
    void (LineModel::*apply)();
};

constexpr Key editing_keys[] = {
    {"Left", "\x1b[D", &LineModel::left},
    {"Right", "\x1b[C", &LineModel::right},
    {"Ctrl-B", "\x02", &LineModel::left},
    {"Ctrl-F", "\x06", &LineModel::right},
    {"Home", "\x1b[H", &LineModel::home},
    {"End", "\x1b[F", &LineModel::end},
    {"Ctrl-A", "\x01", &LineModel::home},
    {"Ctrl-E", "\x05", &LineModel::end},
    {"Alt-B",
     "\x1b"
     "b",
     &LineModel::word_left},
    {"Alt-F",
     "\x1b"
     "f",
     &LineModel::word_right},
    {"Ctrl-Left", "\x1b[1;5D", &LineModel::word_left},
    {"Ctrl-Right", "\x1b[1;5C", &LineModel::word_right},
    {"Backspace", "\x7f", &LineModel::backspace},
    {"Ctrl-H", "\x08", &LineModel::backspace},
    {"Delete", "\x1b[3~", &LineModel::delete_},
    {"Ctrl-K", "\x0b", &LineModel::kill_to_end},
    {"Ctrl-U", "\x15", &LineModel::kill_line},
    {"Ctrl-W", "\x17", &LineModel::kill_word},
    {"Ctrl-Y", "\x19", &LineModel::yank},
    {"Up", "\x1b[A", &LineModel::older},
    {"Down", "\x1b[B", &LineModel::newer},
    {"Ctrl-P", "\x10", &LineModel::older},
    {"Ctrl-N", "\x0e", &LineModel::newer},
    {"Ctrl-L", "\x0c", nullptr},
};

constexpr std::u32string_view texts[] = {
    U"a",  U"Z",        U"7", U" ", U"\t",      U"give",   U"default:dirt ", U"-_.,;", U"漢",  U"字",
    U"伂", U"中文字符", U"😀", U"é", U"e\u0301", U"\u0301", U"\u0308",        U"ＡＢ",  U"(x)",
};

// Keys, pastes, window sizes from 1×1 to 250×80 and output, in random order; after every round the row on the screen
// must be the line that the keys made, with the cursor on the character that they left it at, and nothing below.
// Lines are entered through a chat command that echoes what it is given, so that the server confirms what it got.
// ORVANE_SCREEN_STRESS_SECONDS runs for that long instead of a few hundred rounds, and ORVANE_SCREEN_STRESS_SEED
// picks another sequence.
TEST(OnScreenAtRandom, NoOrderOfKeysResizesAndOutputPutsTheLineOutOfStep) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const char* seconds = std::getenv("ORVANE_SCREEN_STRESS_SECONDS");
    const char* seed = std::getenv("ORVANE_SCREEN_STRESS_SEED");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    std::mt19937 random(seed ? std::atoi(seed) : 23);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };

    TemporaryFolder folder;
    Window window{.rows = 24, .columns = 80};
    std::unique_ptr<ServerOnScreen> server;
    LineModel model(U"singleplayer> ");
    // The emulator itself crashes now and then in the smallest windows; the server is then started anew in another.
    int starts = 0;
    const auto start = [&] {
        window = {.rows = 24, .columns = 80};
        server = std::make_unique<ServerOnScreen>(
            std::vector<std::string>{"--world", str(folder.path(), "/world", starts++), "--terrain", "flat", "--set",
                                     "view_range=16", "--singleplayer"},
            window);
        model = LineModel(U"singleplayer> ");
        return server->clear();
    };
    const auto emulator_crashed = [&] { return server->tmux({"list-panes"}).empty(); };
    ASSERT_TRUE(start());
    std::deque<std::string> story;  // the last rounds, to replay a fault
    const auto tell = [&](std::string what) {
        story.push_back(std::move(what));
        if (story.size() > 40) story.pop_front();
    };
    const auto told = [&] {
        std::string text;
        for (const std::string& what : story) text += str("  ", what, "\n");
        return text;
    };
    // No mark is typed at the start of the line, where it would stand alone and go to the first character typed before
    // it, which would be the echoing command's slash when the line is entered. OnScreen and LineEditor tests hold it.
    const auto mark_alone = [&](std::u32string_view text) -> std::u32string {
        if (model.cursor() > 0 || !is_mark(text[0])) return std::u32string(text);
        return U"a" + std::u32string(text);
    };
    struct {
        int emulator_crashes = 0, rounds = 0, keys = 0, resizes = 0, pastes = 0, lines = 0, rescrolled = 0;
    } count;

    const auto more = [&] { return seconds ? std::chrono::steady_clock::now() < deadline : count.rounds < 400; };
    for (; more(); ++count.rounds) {
        const int action = static_cast<int>(random() % 100);
        if (action < 3 && !model.line().empty()) {
            server->type("\x03");
            model.drop();
            tell("Ctrl-C");
        } else if (action < 15) {
            window = chance(60) ? Window{.rows = static_cast<unsigned short>(1 + random() % 6),
                                         .columns = static_cast<unsigned short>(1 + random() % 30)}
                                : Window{.rows = static_cast<unsigned short>(1 + random() % 80),
                                         .columns = static_cast<unsigned short>(1 + random() % 250)};
            server->resize(window);
            tell(str("resize to ", window.rows, "×", window.columns));
            ++count.resizes;
        } else if (action < 25) {
            std::u32string text;
            for (int piece = 1 + random() % 30; piece > 0; --piece) text += pick(texts);
            text = mark_alone(text);
            server->paste(utf8(text));
            model.insert(text);
            tell(str("paste \"", utf8(text), "\""));
            ++count.pastes;
        } else if (action < 30 && model.line().size() < 300) {
            // Entered as the argument of a command that echoes it, under a number of its own. A window of one column
            // cannot show the echo's wide characters.
            if (window.columns < 2) {
                window = {.rows = 24, .columns = 80};
                server->resize(window);
                tell("resize to 24×80");
                ++count.resizes;
            }
            const std::u32string echoed = U"/spawnmob " + std::u32string(1, U'0' + count.lines % 10) + U" ";
            server->type(str("\x01", utf8(echoed), "\r"));
            model.home();
            model.insert(echoed);
            const std::u32string entered = model.enter();
            tell(str("enter \"", utf8(entered), "\""));
            ++count.lines;
            std::string expected = str("param: \"", utf8(entered.substr(10)), "\"");
            std::erase(expected, ' ');
            bool confirmed = false;
            for (int poll = 0; poll < 1000 && !confirmed; ++poll) {
                std::string seen = server->history();
                std::erase(seen, ' ');
                std::erase(seen, '\n');
                confirmed = seen.find(expected) != seen.npos;
                if (!confirmed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!confirmed && emulator_crashed()) {
                tell("the emulator crashed");
                ++count.emulator_crashes;
                ASSERT_TRUE(start());
                continue;
            }
            ASSERT_TRUE(confirmed) << "the server never answered " << expected << " in\n"
                                   << tail(server->history(), 3000) << "after\n"
                                   << told();
        } else if (action < 33 && model.line().empty()) {
            server->type("wait 0.2\r");
            model.insert(U"wait 0.2");
            model.enter();
            tell("wait 0.2, typing on");
        } else {
            std::string keys;
            std::string names;
            for (int typed = 1 + random() % 12; typed > 0; --typed) {
                ++count.keys;
                if (chance(45)) {
                    const std::u32string text = mark_alone(pick(texts));
                    keys += utf8(text);
                    model.insert(text);
                    names += str(" \"", utf8(text), "\"");
                } else {
                    const Key& key = pick(editing_keys);
                    keys += key.bytes;
                    if (key.apply) (model.*key.apply)();
                    names += str(" ", key.name);
                }
            }
            server->type(keys);
            tell(str("keys", names));
        }

        const LineModel::Row expected = model.row(window.columns);
        Screen seen;
        bool shown = false;
        for (int poll = 0; poll < 500 && !shown; ++poll) {
            seen = server->screen();
            const std::string row =
                seen.cursor_row < static_cast<int>(seen.rows.size()) ? seen.rows[seen.cursor_row] : "";
            const bool nothing_below = static_cast<int>(seen.rows.size()) <= seen.cursor_row + 1;
            shown = nothing_below && row == expected.text && seen.cursor_column == expected.cursor;
            if (!shown && nothing_below && model.could_show({row, seen.cursor_column}, window.columns)) {
                shown = true;
                ++count.rescrolled;
            }
            if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!shown && emulator_crashed()) {
            tell("the emulator crashed");
            ++count.emulator_crashes;
            ASSERT_TRUE(start());
            continue;
        }
        ASSERT_TRUE(shown) << "in a window of " << window.rows << "×" << window.columns << " the row should be \""
                           << expected.text << "\" with the cursor at column " << expected.cursor << ", but" << seen
                           << "(the emulator says: "
                           << server->tmux({"list-panes", "-F", "#{pane_dead} #{pane_dead_status} #{pane_dead_signal}"})
                           << ") below\n"
                           << tail(server->history(), 1500) << "\nafter, of round " << count.rounds << ":\n"
                           << told();
    }
    std::cout << "rounds " << count.rounds << ", keys " << count.keys << ", pastes " << count.pastes << ", resizes "
              << count.resizes << ", lines entered " << count.lines << ", rows drawn from another first character "
              << count.rescrolled << ", emulator crashes " << count.emulator_crashes << "\n";
    server->type("\x15");
    server->type("\x04");
    EXPECT_EQ(server->exit_code(), 0) << tail(server->history(), 2000) << server->screen() << window.rows << "×"
                                      << window.columns;
}

}  // namespace
}  // namespace orvane::test
