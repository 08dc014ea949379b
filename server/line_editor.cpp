#include "server/line_editor.h"

#include <histedit.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cwchar>
#include <stdexcept>
#include <utility>

namespace orvane::server {
namespace {

constexpr int kept_lines = 1000;  // of history, the oldest going first

// As the editor draws them: a control character takes two cells, as in ^A.
int cells(wchar_t character) {
    const int width = wcwidth(character);
    return width >= 0 ? width : 2;
}

int cells(std::string_view text) {
    int total = 0;
    std::mbstate_t state{};
    for (wchar_t character = 0; !text.empty();) {
        const std::size_t used = std::mbrtowc(&character, text.data(), text.size(), &state);
        if (used == 0 || used > text.size()) break;
        total += cells(character);
        text.remove_prefix(used);
    }
    return total;
}

}  // namespace

LineEditor& LineEditor::owner(editline* editor) {
    void* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    return *static_cast<LineEditor*>(self);
}

LineEditor::LineEditor(AwaitInput await_input) : await_input_(std::move(await_input)) {
    // Lines are UTF-8, whatever the environment says; this changes nothing else that the server does.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    history_ = history_init();
    editor_ = el_init("orvane", stdin, stdout, stderr);
    if (!history_ || !editor_) {
        if (history_) history_end(history_);
        throw std::runtime_error("cannot edit lines on this terminal");
    }

    HistEvent event;
    ::history(history_, &event, H_SETSIZE, kept_lines);
    ::history(history_, &event, H_SETUNIQUE, 1);
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_HIST, ::history, history_);
    el_set(editor_, EL_PROMPT, &LineEditor::prompt_of);
    el_set(editor_, EL_GETCFN, &LineEditor::read_character);
    // In wide characters, which the editor keeps as they are given, where it would copy narrow ones and never free
    // them.
    el_wset(editor_, EL_ADDFN, L"orvane-end-or-delete", L"end the input on an empty line, else delete a character",
            &LineEditor::end_or_delete);
    el_set(editor_, EL_BIND, "^D", "orvane-end-or-delete", nullptr);
}

// This gives the terminal back in the mode in which it was found.
LineEditor::~LineEditor() {
    el_end(editor_);
    history_end(history_);
}

void LineEditor::begin(std::string_view prompt) {
    if (shown_ != Shown::nothing) return;
    prompt_ = prompt;
    shown_ = Shown::hidden_line;
}

std::optional<std::string> LineEditor::read_key() {
    el_resize(editor_);
    int count = 0;
    const char* line = el_gets(editor_, &count);
    if (input_ended_ || !line || count <= 0 || line[count - 1] != '\n') return std::nullopt;

    std::string entered(line, count - 1);
    shown_ = Shown::nothing;
    starts_anew_ = true;
    if (entered.find_first_not_of(" \t\r") != entered.npos) {
        HistEvent event;
        ::history(history_, &event, H_ENTER, entered.c_str());
    }
    return entered;
}

std::string LineEditor::hide() {
    if (shown_ != Shown::line) return {};
    shown_ = Shown::hidden_line;

    char* up = nullptr;
    char* clear_below = nullptr;
    int width = 0;
    el_get(editor_, EL_GETTC, "up", &up);
    el_get(editor_, EL_GETTC, "cd", &clear_below);
    el_get(editor_, EL_GETTC, "co", &width);
    const int rows_above = width > 0 ? columns_before_cursor() / width : 0;
    // A terminal that cannot go back gets the output below the line instead.
    if (!clear_below || (rows_above > 0 && !up)) return "\r\n";

    std::string erase = "\r";
    for (int row = 0; row < rows_above; ++row) erase += up;
    return erase + clear_below;
}

void LineEditor::show() {
    if (shown_ != Shown::hidden_line) return;
    shown_ = Shown::line;
    el_resize(editor_);
    if (std::exchange(starts_anew_, false)) {
        // Leaving the editor's mode and entering it again empties the line and draws the prompt.
        el_set(editor_, EL_UNBUFFERED, 0);
        el_set(editor_, EL_UNBUFFERED, 1);
    } else {
        el_set(editor_, EL_REFRESH);
    }
}

std::string LineEditor::drop() {
    std::string erase = hide();
    shown_ = Shown::nothing;
    starts_anew_ = true;
    return erase;
}

int LineEditor::columns_before_cursor() const {
    const LineInfoW* line = el_wline(editor_);
    int total = cells(prompt_);
    for (const wchar_t* character = line->buffer; character < line->cursor; ++character) total += cells(*character);
    return total;
}

char* LineEditor::prompt_of(editline* editor) {
    return owner(editor).prompt_.data();
}

// Ctrl-D, as at a shell: the editor's own key would leave the end of the input to be guessed from the line.
unsigned char LineEditor::end_or_delete(editline* editor, int) {
    const LineInfo* line = el_line(editor);
    if (line->buffer == line->lastchar) {
        owner(editor).input_ended_ = true;
        return CC_EOF;
    }
    if (line->cursor == line->lastchar) return CC_ERROR;
    el_cursor(editor, 1);
    el_deletestr(editor, 1);
    return CC_REFRESH;
}

int LineEditor::read_character(editline* editor, wchar_t* character) {
    return owner(editor).next_character(*character);
}

// Bytes are read one at a time, so that none is left behind in a buffer when the line is entered. The rest of a key
// is waited for only as long as the caller allows, where the editor's own reading would wait for ever.
int LineEditor::next_character(wchar_t& character) {
    std::mbstate_t state{};
    for (;;) {
        if (!await_input_()) {
            errno = EAGAIN;
            return -1;
        }
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            input_ended_ = true;
            return got;
        }
        const std::size_t used = std::mbrtowc(&character, &byte, 1, &state);
        if (used == static_cast<std::size_t>(-2)) continue;  // more of the character is to come
        if (used == static_cast<std::size_t>(-1)) {
            state = {};  // not UTF-8, and dropped
            continue;
        }
        return 1;
    }
}

}  // namespace orvane::server
