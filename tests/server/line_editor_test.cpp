/*
 * Plays terminal input to a LineEditor and checks the line, the cursor and the outcome, then what
 * would be drawn for them. An editor first gets a prompt from begin; feed then hands it bytes, and
 * take_keys applies them up to the first key that the caller must act on, leaving the rest
 * waiting. An entered line is fetched with take_line before begin opens the next one. Typed wraps
 * that cycle, and the drawing tests go on to ask row, show, hide and take_line what reaches the
 * terminal.
 */
#include "server/line_editor.h"

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"

namespace orvane::test {
namespace {

using server::LineEditor;
using Outcome = LineEditor::Outcome;

// Far above the 2000 characters of the longest line in the key cases, so the limit on length plays
// no part in them.
constexpr std::size_t longest_line = 1 << 20;
// A hex escape takes in every hex digit that follows it, so Escape and then b has to be written
// below as two adjoining literals. Here the bracket ends the escape.
constexpr std::string_view left = "\x1b[D", right = "\x1b[C", up = "\x1b[A", home = "\x1b[H", end = "\x1b[F";

// Bytes that are not valid UTF-8 come back as they were typed, so such lines can be compared byte
// for byte.
std::string line_of(const LineEditor& editor) {
    std::string bytes;
    server::encode(editor.line(), bytes);
    return bytes;
}

// The editor with the keys applied, given all at once or a byte at a time, until one that the caller acts on.
struct Typed {
    explicit Typed(std::string_view keys, bool byte_by_byte = false) : editor(longest_line) {
        editor.begin("> ");
        if (!byte_by_byte) {
            editor.feed(keys);
            outcome = editor.take_keys();
            return;
        }
        for (const char key : keys) {
            editor.feed(std::string_view(&key, 1));
            // Stops at the first outcome, so the keys after it never reach the editor. Given all
            // at once, they would wait inside it for the next take_keys.
            if ((outcome = editor.take_keys()) != Outcome::none) break;
        }
    }

    // Enters the line, and gives it as the caller gets it.
    std::string enter() {
        // An EXPECT rather than an ASSERT, because ASSERT can only be used in a function that
        // returns void. The line is taken even after a failure.
        EXPECT_EQ(outcome, Outcome::entered);
        std::string line = editor.take_line({}).line;
        // Goes straight on to the keys that waited behind the entered line, so outcome already
        // tells about the next line and enter can be called again at once.
        editor.begin("> ");
        outcome = editor.take_keys();
        return line;
    }

    LineEditor editor;
    Outcome outcome = Outcome::none;
};

// Among the rules in the cases: a kill replaces the one before, so killing "two" and then "one "
// yanks back only "one "; a typed tab becomes a space; \x16 puts the next key into the line as
// text; and a key sequence without a meaning here is swallowed whole, leaving none of its bytes in
// the line.
TEST(LineEditor, KeysEditTheLineTheSameTypedOrTypedAhead) {
    const std::string killed(1000, 'k');
    const struct {
        std::string keys, line;
        // Counted in code points, not bytes or cells: "item ae" with a combining accent is 8, and
        // a byte that is not UTF-8 counts as one. The left key crosses a letter and its accent in
        // one step, so three of them go from 8 to 6, 5 and 4, and the Z typed there leaves the
        // cursor at 5.
        std::size_t cursor;
    } cases[] = {
        {"abc", "abc", 3},
        {str("abc", left, left, "X"), "aXbc", 2},
        {str("abc", home, "X", end, "Y"), "XabcY", 5},
        {"abc\x01X\x05Y\x02Z\x06W", "XabcZYW", 7},
        {"abc\x7f\x7f", "a", 1},
        {"abc\x08", "ab", 2},
        {str("abc", home, "\x1b[3~\x04"), "c", 0},
        {str("one two", left, left, "\x0b"), "one t", 5},
        {str("one two", left, left, "\x15"), "", 0},
        {"one two  \x17", "one ", 4},
        {"one two\x17\x17\x19", "one ", 4},
        {str("one two-three",
             "\x1b"
             "b\x1b"
             "bX\x1b"
             "fY"),
         "one XtwoY-three", 9},
        {str("one two", "\x1b[1;5D", "X"), "one Xtwo", 5},
        {str(killed, "\x15\x19\x19"), killed + killed, 2000},
        {"item \"tab\there\"", "item \"tab here\"", 15},
        {"item ae\xcc\x81", "item ae\xcc\x81", 8},
        {str("item ae\xcc\x81", left, left, left, "Z"), "itemZ ae\xcc\x81", 5},
        {str("e\xcc\x81x", left, left, "Z"), "Ze\xcc\x81x", 1},
        {"\xcc\x81"
         "a",
         "\xcc\x81"
         "a",
         2},
        {str("\xcc\x81", home, "a"), "a\xcc\x81", 2},
        {"ab\xff\xfe"
         "cd",
         "ab\xff\xfe"
         "cd",
         6},
        {"\xe6\xbc", "", 0},  // the rest of the character has not come yet
        {str("ab\x16\x01x"), "ab\x01x", 4},
        {"item \x16"
         "abcdef",
         "item abcdef", 11},
        {"\x13\x11\x1c\x1d\x18x", "x", 1},
        {"\x1b[15~\x1b[1;2Pa\x1bOHb", "ba", 1},
        {"\x1b[200~a\x03\x1b[D\x1b[201~b", "a\x03\x1b[Db", 6},
    };
    for (const auto& [keys, line, cursor] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        // Byte by byte, escape sequences and characters of several bytes arrive in pieces, as they
        // may from a terminal, and must still be put together.
        for (const bool byte_by_byte : {false, true}) {
            Typed typed(keys, byte_by_byte);
            // None means that no key stopped the run, so the whole input was applied. That
            // includes \x04, which deletes under the cursor while the line has text and ends the
            // input only on an empty line.
            EXPECT_EQ(typed.outcome, Outcome::none);
            EXPECT_EQ(line_of(typed.editor), line);
            EXPECT_EQ(typed.editor.cursor(), cursor);
        }
    }
}

// A carriage return with a newline behind it is one Enter; were it two, the second line would come
// out empty instead of "#item x".
TEST(LineEditor, EnterGivesTheLineAsTypedAndTheKeysAfterItWait) {
    Typed typed(
        "item ab\xff"
        "cd\r\nitem x\x01#\rrest");
    EXPECT_EQ(typed.enter(),
              "item ab\xff"
              "cd");
    EXPECT_EQ(typed.enter(), "#item x");
    EXPECT_EQ(typed.outcome, Outcome::none);
    EXPECT_EQ(line_of(typed.editor), "rest");
}

// Between the paste markers \x01 is text, while tabs still become spaces and line ends still enter
// the line. After the closing marker \x01 is a key again, which puts the > in front of "half".
TEST(LineEditor, APasteIsTextAndEntersLineByLine) {
    Typed typed("\x1b[200~give\tdefault:dirt\r\nwait 1\nhalf\x01way\x1b[201~\x01>");
    EXPECT_EQ(typed.enter(), "give default:dirt");
    EXPECT_EQ(typed.enter(), "wait 1");
    EXPECT_EQ(line_of(typed.editor), ">half\x01way");
}

TEST(LineEditor, TheHistoryKeepsEveryLineAsTyped) {
    Typed typed(
        "item one\ritem ab\xff"
        "cd\r  \ritem three\r");
    // Four lines are entered, but the one of two spaces is not recalled below: the step up from
    // "item three" goes straight to the line before the blank one.
    for (int line = 0; line < 4; ++line) typed.enter();
    // The place in the history carries over from call to call, so the checks below depend on their
    // order.
    const auto recalled = [&](std::string_view keys) {
        typed.editor.feed(keys);
        EXPECT_EQ(typed.editor.take_keys(), Outcome::none);
        return line_of(typed.editor);
    };
    EXPECT_EQ(recalled("draft"), "draft");
    EXPECT_EQ(recalled(up), "item three");
    EXPECT_EQ(recalled(up),
              "item ab\xff"
              "cd");
    EXPECT_EQ(recalled("\x10"), "item one");
    // At the oldest line a further step up changes nothing.
    EXPECT_EQ(recalled(up), "item one");
    EXPECT_EQ(recalled("\x0e\x0e"), "item three");
    // The unfinished line was kept while older ones were shown, and comes back below the newest.
    EXPECT_EQ(recalled("\x1b[B"), "draft");
}

TEST(LineEditor, CtrlRFindsALineAndInsertsNothingThatWasNotTyped) {
    // The third enter also applies the keys given here, so the returned Typed already stands after
    // the search, with its outcome set.
    const auto searched = [](std::string_view keys) {
        Typed typed(str("item zz1\ritem zz2\rstatus\r", keys));
        for (int line = 0; line < 3; ++line) typed.enter();
        return typed;
    };
    EXPECT_EQ(searched("\x12zz\r").enter(), "item zz2");
    EXPECT_EQ(searched("\x12zz\x12\r").enter(), "item zz1");
    // The search has gone back to "item zz1" when the query is rubbed out, with one backspace more
    // than it has characters. The new query must then find "status", which is newer.
    EXPECT_EQ(searched("\x12zz\x12\x12\x7f\x7f\x7fst\r").enter(), "status");
    // With no match, Enter gives an empty line and not the query.
    EXPECT_EQ(searched("\x12xyz\r").enter(), "");
    // The byte \xa2 is the last of the three that encode the character. The match must not leave
    // the cursor within it: after the right key, x lands between the character and b.
    Typed inside(
        "a\xe6\xbc\xa2"
        "b\r\x12\xa2\x1b[Cx");
    inside.enter();
    EXPECT_EQ(line_of(inside.editor), "a\xe6\xbc\xa2xb") << "a byte searched for inside a character";

    // A key that edits ends the search and then acts on the line found: \x05 moves to its end,
    // where the ! goes. \x07 brings back what was typed before the search, and \x03 drops that
    // too.
    Typed edited = searched("typed\x12zz\x05!");
    EXPECT_EQ(line_of(edited.editor), "item zz2!");
    Typed cancelled = searched("typed\x12zz\x07");
    EXPECT_EQ(line_of(cancelled.editor), "typed");
    Typed dropped = searched("typed\x12zz\x03");
    EXPECT_EQ(dropped.outcome, Outcome::dropped);
    EXPECT_EQ(line_of(dropped.editor), "");
}

TEST(LineEditor, CtrlCDCAndZAreForTheCaller) {
    Typed dropped("typed\x03next");
    EXPECT_EQ(dropped.outcome, Outcome::dropped);
    EXPECT_EQ(line_of(dropped.editor), "");
    // The keys behind a dropped line wait for this call, without another begin.
    EXPECT_EQ(dropped.editor.take_keys(), Outcome::none);
    EXPECT_EQ(line_of(dropped.editor), "next");

    EXPECT_EQ(Typed("\x03").outcome, Outcome::interrupted);
    EXPECT_EQ(Typed("\x1a").outcome, Outcome::suspended);
    Typed ended("\x04status\r");
    EXPECT_EQ(ended.outcome, Outcome::ended);
    EXPECT_TRUE(ended.editor.input_ended());
    // The end is final: take_keys reports it again and the line typed after it is not read.
    EXPECT_EQ(ended.editor.take_keys(), Outcome::ended);
}

// The limit is in bytes. "ab" and a character of three bytes make 5, one past the limit of 4, and
// the x that follows no longer fits. The \x19 adds nothing, as nothing was killed.
TEST(LineEditor, ALineIsKeptOnlyToOneBytePastTheLongest) {
    LineEditor editor(4);
    editor.begin("> ");
    editor.feed("ab\xe6\xbc\xa2\x19xyz");
    editor.take_keys();
    EXPECT_EQ(line_of(editor), "ab\xe6\xbc\xa2");
}

// The row for a line typed in a window of a width, and the window's width after.
struct Drawn {
    std::string text;
    int cursor;
};

Drawn drawn(LineEditor& editor, int columns) {
    const LineEditor::Row row = editor.row(columns);
    return {row.text, row.cursor};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Drawn.
void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << testing::PrintToString(drawn.text) << " with the cursor in column " << drawn.cursor;
}

MATCHER_P2(Shows, text, cursor, "") {
    return arg.text == text && arg.cursor == cursor;
}

// A cursor behind the last character needs a column of its own, so 5 columns show only the four
// characters "ghij". Once it moves back onto the i, that column is free and "fghij" fills the row.
TEST(LineEditor, ALongLineScrollsSidewaysOnOneRowAroundTheCursor) {
    Typed typed("abcdefghij");
    LineEditor& editor = typed.editor;
    EXPECT_THAT(drawn(editor, 80), Shows("> abcdefghij", 12));
    EXPECT_THAT(drawn(editor, 5), Shows("ghij", 4));
    editor.feed("\x1b[D\x1b[D");
    editor.take_keys();
    EXPECT_THAT(drawn(editor, 5), Shows("fghij", 3));
    editor.feed(home);
    editor.take_keys();
    EXPECT_THAT(drawn(editor, 5), Shows("> abc", 2));
    EXPECT_THAT(drawn(editor, 1), Shows("a", 0));
    editor.feed(end);
    editor.take_keys();
    EXPECT_THAT(drawn(editor, 1), Shows("", 0));
    EXPECT_THAT(drawn(editor, 6), Shows("fghij", 5));
    editor.feed("\x7f\x7f\x7f");
    editor.take_keys();
    EXPECT_THAT(drawn(editor, 6), Shows("cdefg", 5)) << "no room left blank while characters before are hidden";
}

// A character of two cells is shown whole or not at all. In 4 columns only one of three fits
// before a cursor at the end, as two would take the cursor's column; in 3 columns the prompt
// leaves one cell, which stays unused.
TEST(LineEditor, EachCharacterTakesItsCells) {
    const struct {
        std::string keys;
        int columns;
        // What cannot be shown as it is takes the cells of its escape: a, \xFF, ^A, ^? and b need
        // 1, 4, 2, 2 and 1, which with the prompt's 2 puts the cursor in column 12.
        std::string text;
        // A combining mark takes no cell of its own, but one with no letter before it is given a
        // space to stand on.
        int cursor;
    } cases[] = {
        {"\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2", 80, "> \xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2", 8},
        {"\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2", 4, "\xe6\xbc\xa2", 2},
        {"\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2\x01", 3, "> ", 2},
        {"\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2\x01", 1, "", 0},
        {"a\xf0\x9f\x98\x80"
         "b\x01\x06\x06",
         5,
         " a\xf0\x9f\x98\x80"
         "b",
         4},
        {"e\xcc\x81x", 80, "> e\xcc\x81x", 4},
        {"\xcc\x81x", 80, ">  \xcc\x81x", 4},
        {"a\xff\x16\x01\x16\x7f"
         "b",
         80, "> a\\xFF^A^?b", 12},
        {"\x1b[200~\xc2\x85\xe2\x80\xa8\xcd\xb8\xf4\x8f\xbf\xbf\x1b[201~", 80, "> \\u0085\\u2028\\u0378\\U0010FFFF",
         30},
    };
    for (const auto& [keys, columns, text, cursor] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        Typed typed(keys);
        EXPECT_THAT(drawn(typed.editor, columns), Shows(text, cursor));
    }
}

// Whatever the keys and the window, the row fits in it, shows a part of the prompt and the line as it is, and has
// the cursor where the editor's cursor is.
TEST(LineEditor, TheRowAlwaysFitsAndShowsTheCursorWhereItIs) {
    // None of these is drawn as an escape, so the row's text can be looked up directly in the
    // prompt and line.
    const std::string_view pieces[] = {"give ", "\xe6\xbc\xa2", "\xf0\x9f\x98\x80", "e\xcc\x81", "x",    "\x01",
                                       "\x05",  "\x1b[D",       "\x1b[C",           "\x7f",      "\x0b", "\x17",
                                       "\x19"};
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(5);
    LineEditor editor(longest_line);
    editor.begin("ann> ");
    for (int round = 0; round < 3000; ++round) {
        editor.feed(pieces[random() % std::size(pieces)]);
        editor.take_keys();
        const int columns = 1 + static_cast<int>(random() % 30);
        const LineEditor::Row row = editor.row(columns);
        ASSERT_LE(row.cells, columns);
        ASSERT_LT(row.cursor, columns);
        ASSERT_LE(row.cursor, row.cells + 1);

        std::string whole = "ann> ";
        server::encode(editor.line(), whole);
        ASSERT_NE(whole.find(row.text), std::string::npos) << "with no escapes in play: " << row.text;
    }
}

// Random bytes and keys, a search of the history among them, leave the editor whole: the cursor within the line and
// the row within the window.
TEST(LineEditor, NoBytesPutTheCursorOrTheRowOutOfPlace) {
    const std::string_view keys[] = {"\x12",
                                     "\x07",
                                     "\x19",
                                     "\x15",
                                     "\x1b[A",
                                     "\x1b[B",
                                     "\r",
                                     "\x1b[200~",
                                     "\x1b[201~",
                                     "\x16",
                                     "\x03",
                                     "\x1b"
                                     "b",
                                     "\xcc\x81",
                                     "\xe6\xbc\xa2",
                                     "\x1b[3~",
                                     "\x1b["};
    std::mt19937 random(11);
    // Optional, so that the editor can be replaced once its input has ended. The low limit of 256
    // bytes lets yanks reach it.
    std::optional<LineEditor> editor(std::in_place, 256);
    for (int round = 0; round < 20000; ++round) {
        editor->begin("> ");
        std::string bytes(random() % 4, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        editor->feed(random() % 2 ? bytes : std::string(keys[random() % std::size(keys)]));
        // Ended has to stop the loop as well, since take_keys would go on returning it.
        for (Outcome outcome; (outcome = editor->take_keys()) != Outcome::none && outcome != Outcome::ended;) {
            if (outcome == Outcome::entered) editor->take_line({});
        }
        // Equal to the size is allowed: the cursor then stands behind the last character.
        ASSERT_LE(editor->cursor(), editor->line().size());
        const int columns = 1 + static_cast<int>(random() % 12);
        const LineEditor::Row row = editor->row(columns);
        ASSERT_LE(row.cells, columns);
        ASSERT_LT(row.cursor, columns);
        if (editor->input_ended()) editor.emplace(256);
    }
}

// The prompt and 37 letters take 39 cells. At 15 columns they fold into rows of 15, 15 and 9, so
// hide goes up 2 rows from the cursor before it clears downwards; in a window of 2 rows it can go
// up only 1.
TEST(LineEditor, ARowIsTakenOffAsTheTerminalReflowedIt) {
    Typed typed(std::string(37, 'a'));
    LineEditor& editor = typed.editor;
    EXPECT_EQ(editor.show({.columns = 40, .rows = 10}), str("> ", std::string(37, 'a')));
    EXPECT_EQ(editor.show({.columns = 40, .rows = 10}), "") << "nothing changed";
    EXPECT_EQ(editor.hide({.columns = 50, .rows = 10}), "\r\x1b[J");
    editor.show({.columns = 40, .rows = 10});
    EXPECT_EQ(editor.hide({.columns = 15, .rows = 10}), "\r\x1b[2A\x1b[J");
    editor.show({.columns = 40, .rows = 10});
    EXPECT_EQ(editor.hide({.columns = 15, .rows = 2}), "\r\x1b[1A\x1b[J") << "never above the window";
    EXPECT_EQ(editor.hide({.columns = 15, .rows = 2}), "") << "taken off already";

    // These 30 cells fill two rows of 15 exactly. Dividing 30 by 15 would put the cursor on a
    // third row, but the terminal holds it at the end of the second.
    Typed filling(std::string(28, 'a'));
    filling.editor.show({.columns = 40});
    EXPECT_EQ(filling.editor.hide({.columns = 15}), "\r\x1b[1A\x1b[J") << "the cursor stays behind a full row";

    // The cursor is on the third wide character, behind 6 cells. At 3 columns the prompt and the
    // wide characters each get a row, as one cell is left over every time, so it is 3 rows down
    // and not 6 / 3 = 2.
    Typed wide("\xe6\xbc\xa2\xe6\xbc\xa2\xe6\xbc\xa2\x01\x06\x06");
    wide.editor.show({.columns = 80});
    EXPECT_EQ(wide.editor.hide({.columns = 3}), "\r\x1b[3A\x1b[J") << "a wide character moves whole to the next row";
}

// The record holds the full line, although the row drawn in 10 columns could show only a part. It
// shows the control character as ^B, while the line for the caller keeps the raw byte.
TEST(LineEditor, AnEnteredLineStandsWholeAboveTheOutput) {
    Typed typed(str(std::string(30, 'a'), "\x01\x16\x02\r"));
    typed.editor.show({.columns = 10});
    const LineEditor::Entered entered = typed.editor.take_line({.columns = 10});
    EXPECT_EQ(entered.erase, "\r\x1b[J");
    EXPECT_EQ(entered.record, str("> ^B", std::string(30, 'a'), "\n"));
    EXPECT_EQ(entered.line, str("\x02", std::string(30, 'a')));
}

}  // namespace
}  // namespace orvane::test
