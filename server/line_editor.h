#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct editline;
struct history;

namespace orvane::server {

// The line that a person types at a terminal, with the arrows, Ctrl-A and Ctrl-E and the other keys of an editor, and
// the lines of this run to recall. It takes a key at a time, so that the caller goes on working while a person types,
// and it steps aside for other output, which then stands above the line instead of breaking it.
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

    // Takes one key from standard input, which can be read. Returns the line once it is entered.
    std::optional<std::string> read_key();
    bool input_ended() const { return input_ended_; }

    // What to write to take the prompt and the line off the screen, which leaves the cursor where the prompt began.
    std::string hide();

    // Draws the line again where the cursor is, after other output.
    void show();

    // Takes the line off the screen for good, as hide() does; what was typed is dropped.
    std::string drop();

private:
    enum class Shown { nothing, line, hidden_line };

    static LineEditor& owner(editline*);  // the one that the editor's callbacks belong to
    static char* prompt_of(editline*);
    static int read_character(editline*, wchar_t*);
    static unsigned char end_or_delete(editline*, int key);
    int next_character(wchar_t&);
    int columns_before_cursor() const;

    AwaitInput await_input_;
    history* history_ = nullptr;
    editline* editor_ = nullptr;
    std::string prompt_;
    Shown shown_ = Shown::nothing;
    bool starts_anew_ = true;  // the editor still holds the line entered last
    bool input_ended_ = false;
};

}  // namespace orvane::server
