#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/keys.h"

namespace orvane::server {

// The line that a person types at a terminal, behind a prompt, with the keys of a shell's editor and the lines entered
// before. It does no input or output of its own: the terminal feeds it the bytes typed, and writes what it returns,
// so that all of it can be tried without a terminal.
//
// The line is kept as characters. A character is a code point with the combining marks that follow it. Every byte
// typed is kept: one that is not UTF-8 stays in the line as itself and becomes that byte again when the line is
// entered, so that the line is refused whole rather than altered. A tab goes into the line as a blank, as it is read
// between words, so that it is one inside a quoted word too.
//
// How the line is drawn
// ---------------------
// The prompt and the line are drawn on one row, which never wraps, in any window from 1×1 up; rows around the cursor
// would be rows that a terminal joins again when the window widens, each in its own way. A row that never wraps is
// one that a terminal leaves as it is when the window widens, and cuts into rows of the new width when it narrows: in
// order, a wide character that no longer fits at the end of a row going whole to the next, and the cursor going with
// its cell, or staying at the end of a row that the line fills. The editor reckons with that, so that it takes its row
// off the screen exactly at any size, never above the window's top, and draws it again whole, and the output above
// it stays as it was. A drawing costs the window's width, not the line's length. An entered line is written whole,
// as text that wraps, to stand above its reply.
//
// Each character takes cells: as many as wcwidth() gives for its code point, at least one; a combining mark at the
// start of the line shows behind a blank; a control character as ^X, or as \u0080 to \u009F; a code point that cannot
// be printed as \uXXXX or \UXXXXXXXX; and a byte that is not UTF-8 as \xFF. Of the prompt followed by the line, the
// row shows the characters from a first one on, as many whole ones as fit in the window's width; one that would cross
// the right edge is left out, and the rest of the row is blank. The cursor stands in the cell where the character at
// the cursor begins, or just behind the last character at the end of the line, and always inside the window.
//
// The first character shown is kept from one drawing to the next, and moves only as far as it must:
// - back to the cursor's character, when the cursor has gone left of it, or to the start of the prompt if the
//   cursor's cell is in the window from there;
// - forward to the first one with which the cursor's cell is in the window, when the cursor has gone past its right
//   edge;
// - back as far as the row then still ends at or before the right edge with the cursor's cell counted, so that no
//   room is left blank while characters before it are not shown (after a deletion, or in a wider window).
// It starts at the prompt with each new line.
class LineEditor {
public:
    struct Size {
        int columns = 80;
        int rows = 24;
    };

    // What the keys fed ask of the caller.
    enum class Outcome {
        none,         // they are applied, and there are no more
        entered,      // Enter: take_line() gives the line
        dropped,      // Ctrl-C on a line that held text, which is now empty
        interrupted,  // Ctrl-C on an empty line
        ended,        // Ctrl-D on an empty line, or the end of the input; the keys after it are let go
        suspended,    // Ctrl-Z
    };

    // What the row shows: `text` as it is written from the row's first column, the cells that each character drawn
    // takes, and the column of the cursor, counted from 0.
    struct Row {
        std::string text;
        int cells = 0;
        int cursor = 0;
        std::vector<int> widths;
    };

    struct Entered {
        std::string line;    // as it was typed, byte for byte
        std::string erase;   // what takes the row off the screen
        std::string record;  // the prompt and the whole line, and a line break, to stand above the output
    };

    // A line of more bytes than `longest_line` is kept only up to one byte past it, so that it is still refused as
    // too long. Sets the locale's character type to UTF-8, whose widths the drawing reckons with.
    explicit LineEditor(std::size_t longest_line);

    // The bytes as the terminal gave them; a key cut off between two reads waits for its rest.
    void feed(std::string_view bytes);
    // Nothing more is to be fed; a key that was cut off is taken as the characters that came.
    void end_input();

    // Applies the keys fed, in order, up to one whose outcome the caller must act on, and leaves the keys after it for
    // the next call.
    Outcome take_keys();
    bool has_keys() { return keys_.has_keys(); }
    bool input_ended() const;

    // After `entered`: the line, which is then also the newest in the history unless it is blank. The editor then
    // holds an empty line, which it shows behind the prompt that the next begin() gives.
    Entered take_line(Size);

    // Something has been typed behind the prompt, or the history is being searched.
    bool holds_text() const;

    // Begins a line behind this prompt, unless one has begun, which keeps the prompt that it has.
    void begin(std::string_view prompt);

    // What to write to draw the row where the cursor is, in a window of this size, when it is not on the screen or
    // differs from what is; else nothing. After Ctrl-L it clears the window first.
    std::string show(Size);

    // What to write to take the row off the screen, which leaves the cursor in the first column of the row's first
    // row. The size is the window's now, which may differ from the one that the row was drawn in.
    std::string hide(Size);

    // Takes the row off the screen for good, as hide() does, and lets go of the line and of every key not yet taken.
    std::string drop(Size);

    // What show() would draw now in a window this wide; it moves the first character shown as drawing would.
    Row row(int columns);

    // The line and the cursor, as characters.
    std::u32string_view line() const { return line_; }
    std::size_t cursor() const { return cursor_; }

private:
    struct Search {
        std::u32string query;
        std::size_t match;   // into history_, or its size while nothing is found
        std::size_t offset;  // of the match in that line, in characters
        std::u32string typed;
        std::size_t typed_cursor;
        bool failed = false;
    };

    void take_text(std::u32string_view);
    Outcome apply(const Key&);
    Outcome apply_control(char32_t);
    void insert(std::u32string_view);
    void erase(std::size_t from, std::size_t to, bool kill);
    void clear_line();
    void set_line(std::u32string);
    void recall_older();
    void recall_newer();
    std::size_t previous_word(std::size_t at) const;
    std::size_t next_word(std::size_t at) const;
    std::size_t previous_blank_word(std::size_t at) const;

    void begin_search();
    void search_from(std::size_t before);
    Outcome apply_in_search(const Key&);
    void end_search();
    std::u32string shown_prompt() const;
    std::u32string_view shown_line() const;

    int rows_above_cursor(int columns) const;

    KeyReader keys_;
    const std::size_t longest_line_;
    std::u32string prompt_;
    std::u32string line_;
    std::size_t cursor_ = 0;  // always where a character begins
    std::size_t line_bytes_ = 0;
    std::u32string killed_;  // by Ctrl-K, Ctrl-U or Ctrl-W, for Ctrl-Y
    std::deque<std::string> history_;
    std::size_t history_bytes_ = 0;
    std::size_t recalled_ = 0;  // history_'s size while the line being typed is shown
    std::u32string draft_;      // the line being typed, while one from the history is shown
    std::optional<Search> search_;
    std::u32string search_line_;  // the match, as characters
    bool literal_next_ = false;   // after Ctrl-V
    bool input_ended_ = false;
    bool begun_ = false;

    bool shown_ = false;
    bool clear_screen_ = false;
    std::size_t first_shown_ = 0;  // into the prompt followed by the line
    Row drawn_;
    int drawn_columns_ = 0;
};

}  // namespace orvane::server
