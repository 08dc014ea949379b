#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct editline;
struct history;

namespace orvane::server {

// The line that a person types at a terminal, with the arrows, Ctrl-A and Ctrl-E and the other keys of an editor, and
// the lines of this run to recall. It takes keys as they come, so that the caller goes on working while a person
// types, and it steps aside for other output, which then stands above the line instead of breaking it.
//
// Every byte typed is kept: one that is not UTF-8 stays in the line as a code point that UTF-8 cannot give, and
// becomes that byte again when the line is entered, so that the line is refused whole rather than altered.
class LineEditor {
public:
    // Returns true once standard input can be read, false when the rest of a key is not to be waited for.
    using AwaitInput = std::function<bool()>;

    // The terminal is in the editor's mode from the first show() to the end. Throws std::runtime_error if the editor
    // cannot be made.
    explicit LineEditor(AwaitInput);
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    ~LineEditor();

    // Begins a line behind this prompt, unless one is being typed. It appears with show().
    void begin(std::string_view prompt);

    // Takes keys from standard input, which can be read, or from those read already. Returns the line once it is
    // entered. A run of ordinary characters, as a paste brings, goes into the line at once and is drawn once.
    std::optional<std::string> read_key();
    bool has_keys() const { return taken_ < keys_.size(); }
    bool input_ended() const { return input_ended_ && !has_keys(); }

    // Something has been typed behind the prompt.
    bool holds_text() const;

    // What to write to take the prompt and the line off the screen, which leaves the cursor where the prompt began.
    // It reckons with the window's size as it is now, also when that has changed since the line was drawn.
    std::string hide();

    // Draws the line again where the cursor is, after other output, and at the window's size.
    void show();

    // Takes the line off the screen for good, as hide() does; what was typed is dropped, and keys not yet taken too.
    std::string drop();

    // Around a stop of the process: the terminal's own mode, then the editor's again.
    void leave_mode();
    void enter_mode();

    // How far a key that comes as several characters has come; no run of characters is taken out of one.
    enum class Sequence { none, after_escape, in_parameters };

private:
    enum class Shown { nothing, line, hidden_line };

    static LineEditor& owner(editline*);  // the one that the editor's callbacks belong to
    static char* prompt_of(editline*);
    static int read_character(editline*, wchar_t*);
    static unsigned char end_or_delete(editline*, int key);
    int next_character(wchar_t&);
    static unsigned char insert_run(editline*, int key);
    void read_input();
    int cursor_row(int columns, int rows) const;

    AwaitInput await_input_;
    history* history_ = nullptr;
    editline* editor_ = nullptr;
    std::string prompt_;
    std::wstring keys_;  // read from standard input, from taken_ on still to be given to the editor
    std::size_t taken_ = 0;
    Sequence sequence_ = Sequence::none;
    std::wstring run_;        // that the marker key given to the editor stands for
    std::string unfinished_;  // the first bytes of a character whose rest has not come yet
    Shown shown_ = Shown::nothing;
    bool starts_anew_ = true;  // the editor still holds the line entered or dropped last
    bool input_ended_ = false;
};

}  // namespace orvane::server
