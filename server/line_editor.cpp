#include "server/line_editor.h"

#include <histedit.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <utility>

#include "engine/core/utf8.h"
#include "server/console/console.h"

namespace orvane::server {
namespace {

constexpr int kept_lines = 1000;             // of history, the oldest going first
constexpr std::size_t piece_size = 1 << 16;  // bytes read at once
constexpr std::size_t read_ahead = 1 << 20;  // characters, so that a paste goes into the line in few runs
constexpr wchar_t first_kept_byte = 0xDC00;  // plus the byte: a lone surrogate, which UTF-8 cannot give
// The key that stands for a run of characters: a control character that nobody types, and that is inserted as it is
// when somebody does.
constexpr wchar_t run_marker = 0x80;

// The first bytes of a character whose rest may still come.
bool may_be_cut_off(std::string_view bytes) {
    const int size = std::countl_one(static_cast<unsigned char>(bytes.front()));
    return size >= 2 && size <= 4 && bytes.size() < static_cast<std::size_t>(size) &&
           std::ranges::all_of(bytes.substr(1), [](char byte) { return (byte & 0xC0) == 0x80; });
}

// Appends the characters that `bytes` begin with, and leaves there the first bytes of one that is cut off, unless
// nothing is to follow them. A byte that does not begin a valid character is kept as itself.
void decode(std::string& bytes, std::wstring& characters, bool nothing_follows) {
    std::string_view left = bytes;
    while (!left.empty()) {
        if (const std::optional<engine::Utf8Character> character = engine::first_character(left)) {
            characters += static_cast<wchar_t>(character->code);
            left.remove_prefix(character->size);
        } else if (!nothing_follows && may_be_cut_off(left)) {
            break;
        } else {
            characters += static_cast<wchar_t>(first_kept_byte + static_cast<unsigned char>(left.front()));
            left.remove_prefix(1);
        }
    }
    bytes.erase(0, bytes.size() - left.size());
}

std::string encode(std::wstring_view characters) {
    std::string bytes;
    bytes.reserve(characters.size());
    for (const wchar_t character : characters) {
        const auto code = static_cast<std::uint32_t>(character);
        if (code >= first_kept_byte + 0x80 && code <= first_kept_byte + 0xFF) {
            bytes += static_cast<char>(code - first_kept_byte);
        } else if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            bytes += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                      static_cast<char>(0x80 | (code & 0x3F))};
        } else {
            bytes += {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
                      static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        }
    }
    return bytes;
}

// A character that a key inserts as it is, with nothing bound to it.
bool is_ordinary(wchar_t character) {
    return character == L'\t' || (character >= 0x20 && character != 0x7F && (character < 0x80 || character >= 0xA0));
}

// A key such as an arrow comes as several characters: the escape, then a letter, or '[' or 'O' and parameters up to a
// final character.
LineEditor::Sequence sequence_after(LineEditor::Sequence sequence, wchar_t character) {
    using enum LineEditor::Sequence;
    switch (sequence) {
        case none: return character == 0x1B ? after_escape : none;
        case after_escape: return character == L'[' || character == L'O' ? in_parameters : none;
        case in_parameters: return character >= 0x40 && character <= 0x7E ? none : in_parameters;
    }
    return none;
}

// Where the editor draws the next character, in cells.
struct Place {
    int row = 0;
    int column = 0;
};

// Where the editor drew a line, and where it stands after the window's width changed. The terminal wraps again at the
// new width the rows that the editor filled to the end; a wide character that did not fit at the end of a row, the
// editor put on the next by a line break, which the terminal keeps.
class Layout {
public:
    Layout(int columns, int drawn_columns)
        : columns_(std::max(columns, 1)), drawn_columns_(std::max(drawn_columns, 1)) {}

    // As the editor lays a character out: a tab reaches the next multiple of eight, a control character shows as ^X
    // and one that cannot be printed as \U+XXXX, and a wide one that does not fit at the end of a row goes to the
    // next row. A row that is full moves the cursor to the next one.
    void add(wchar_t character) {
        if (character == L'\t') {
            do put(1);
            while (drawn_.column % 8 != 0);
        } else if (character < 0x100 && std::iswcntrl(static_cast<wint_t>(character))) {
            put(1);
            put(1);
        } else if (std::iswprint(static_cast<wint_t>(character))) {
            put(std::max(wcwidth(character), 0));
        } else {
            for (int cell = character > 0xFFFF ? 8 : 7; cell > 0; --cell) put(1);
        }
    }

    // Where the cursor stands before this character.
    Place cursor_before(wchar_t character) const {
        const int width = std::iswprint(static_cast<wint_t>(character)) ? wcwidth(character) : 1;
        return place_.column + width > columns_ ? Place{place_.row + 1, 0} : place_;
    }

    Place place() const { return place_; }

private:
    void put(int width) {
        if (drawn_.column + width > drawn_columns_) {
            drawn_ = {drawn_.row + 1, 0};
            if (place_.column > 0) place_ = {place_.row + 1, 0};
        }
        advance(drawn_, width, drawn_columns_);
        advance(place_, width, columns_);
    }

    static void advance(Place& place, int width, int columns) {
        if (place.column + width > columns) place = {place.row + 1, 0};
        place.column += width;
        if (place.column >= columns) place = {place.row + 1, 0};
    }

    int columns_, drawn_columns_;
    Place drawn_, place_;
};

winsize window_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        size.ws_col = 80;
        size.ws_row = 24;
    }
    return size;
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
    el_wset(editor_, EL_ADDFN, L"orvane-insert-run", L"insert a run of ordinary characters at once",
            &LineEditor::insert_run);
    const wchar_t marker[] = {run_marker, 0};
    el_wset(editor_, EL_BIND, marker, L"orvane-insert-run", nullptr);
    // A tab separates words, as in piped input.
    el_set(editor_, EL_BIND, "^I", "ed-insert", nullptr);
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

// Only the wide interface is used while keys come: the narrow one converts the whole line at every key.
std::optional<std::string> LineEditor::read_key() {
    int count = 0;
    const wchar_t* line = el_wgets(editor_, &count);
    if (!line || count <= 0 || line[count - 1] != L'\n') return std::nullopt;

    std::string entered = encode(std::wstring_view(line, count - 1));
    shown_ = Shown::nothing;
    starts_anew_ = true;
    if (entered.find_first_not_of(" \t\r") != entered.npos) {
        HistEvent event;
        ::history(history_, &event, H_ENTER, entered.c_str());
    }
    return entered;
}

bool LineEditor::holds_text() const {
    if (has_keys()) return true;
    const LineInfoW* line = el_wline(editor_);
    return !starts_anew_ && line->lastchar != line->buffer;
}

// The editor draws the line after each key from its start, and a key at its end only adds that key to the drawing. A
// run of ordinary characters therefore goes in as one key, the marker, and costs one drawing where each key would
// cost one.
unsigned char LineEditor::insert_run(editline* editor, int key) {
    LineEditor& self = owner(editor);
    std::wstring run = std::exchange(self.run_, {});
    if (run.empty()) run = static_cast<wchar_t>(key);

    // A line that is too long is refused: it is enough to keep one character past the longest.
    const LineInfoW* line = el_wline(editor);
    const auto length = static_cast<std::size_t>(line->lastchar - line->buffer);
    const std::size_t room = length <= max_line_length ? max_line_length + 1 - length : 0;
    if (room == 0) return CC_ERROR;
    if (run.size() > room) run.resize(room);
    return el_winsertstr(editor, run.c_str()) == 0 ? CC_REFRESH : CC_ERROR;
}

std::string LineEditor::hide() {
    if (shown_ != Shown::line) return {};
    shown_ = Shown::hidden_line;

    char* up = nullptr;
    char* clear_below = nullptr;
    el_get(editor_, EL_GETTC, "up", &up);
    el_get(editor_, EL_GETTC, "cd", &clear_below);
    const winsize size = window_size();
    const int rows_above = cursor_row(size.ws_col, size.ws_row);
    // A terminal that cannot go back gets the output below the line instead.
    if (!clear_below || (rows_above > 0 && !up)) return "\r\n";

    std::string erase = "\r";
    for (int row = 0; row < rows_above; ++row) erase += up;
    return erase + clear_below;
}

// The size is taken here only, on a line that is off the screen: after a change the editor keeps its idea of where
// the cursor stands, which may lie past the last row of the new size, and the drawing below forgets it.
void LineEditor::show() {
    if (shown_ != Shown::hidden_line) return;
    shown_ = Shown::line;
    el_resize(editor_);
    if (std::exchange(starts_anew_, false)) {
        // Leaving the editor's mode and entering it again draws the prompt afresh, behind the emptied line.
        el_set(editor_, EL_UNBUFFERED, 0);
        el_set(editor_, EL_UNBUFFERED, 1);
    } else {
        el_set(editor_, EL_REFRESH);
    }
}

std::string LineEditor::drop() {
    std::string erase = hide();
    const LineInfoW* line = el_wline(editor_);
    const auto length = static_cast<int>(line->lastchar - line->buffer);
    el_cursor(editor_, length);
    el_deletestr(editor_, length);
    shown_ = Shown::nothing;
    starts_anew_ = true;
    keys_.clear();
    taken_ = 0;
    unfinished_.clear();
    return erase;
}

void LineEditor::leave_mode() {
    el_set(editor_, EL_PREP_TERM, 0);
}

void LineEditor::enter_mode() {
    el_set(editor_, EL_PREP_TERM, 1);
}

// The row of the window, counted from the prompt's, on which the cursor stands. The editor scrolls a line that is
// taller than the window, so that its last rows show.
int LineEditor::cursor_row(int columns, int rows) const {
    int drawn_columns = 0;
    el_get(editor_, EL_GETTC, "co", &drawn_columns);
    Layout layout(columns, drawn_columns);
    std::wstring prompt;
    std::string bytes = prompt_;
    decode(bytes, prompt, true);
    for (const wchar_t character : prompt) layout.add(character);

    const LineInfoW* line = el_wline(editor_);
    for (const wchar_t* character = line->buffer; character < line->cursor; ++character) layout.add(*character);
    const Place cursor = line->cursor < line->lastchar ? layout.cursor_before(*line->cursor) : layout.place();
    return std::min(cursor.row, rows - 1);
}

char* LineEditor::prompt_of(editline* editor) {
    return owner(editor).prompt_.data();
}

// Ctrl-D, as at a shell: the editor's own key would leave the end of the input to be guessed from the line.
unsigned char LineEditor::end_or_delete(editline* editor, int) {
    const LineInfoW* line = el_wline(editor);
    if (line->buffer == line->lastchar) {
        LineEditor& self = owner(editor);
        self.input_ended_ = true;
        self.keys_.clear();
        self.taken_ = 0;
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

// The rest of a key is waited for only as long as the caller allows, where the editor's own reading would wait for
// ever.
int LineEditor::next_character(wchar_t& character) {
    while (!has_keys()) {
        if (input_ended_) return 0;
        if (!await_input_()) {
            errno = EAGAIN;
            return -1;
        }
        read_input();
    }
    const auto next = keys_.begin() + static_cast<std::ptrdiff_t>(taken_);
    const auto run_end = static_cast<std::size_t>(std::find_if_not(next, keys_.end(), is_ordinary) - keys_.begin());
    if (sequence_ == Sequence::none && run_end - taken_ >= 2) {
        run_.assign(next, keys_.begin() + static_cast<std::ptrdiff_t>(run_end));
        taken_ = run_end;
        character = run_marker;
    } else {
        character = keys_[taken_++];
        sequence_ = sequence_after(sequence_, character);
    }
    return 1;
}

// All that standard input holds, up to a limit, so that a paste arrives in long runs.
void LineEditor::read_input() {
    keys_.erase(0, std::exchange(taken_, 0));
    char piece[piece_size];
    do {
        const ssize_t got = ::read(STDIN_FILENO, piece, sizeof piece);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) break;
        if (got <= 0) {
            input_ended_ = true;
            decode(unfinished_, keys_, true);
            break;
        }
        unfinished_.append(piece, got);
        decode(unfinished_, keys_, false);
    } while (keys_.size() < read_ahead && [] {
        pollfd watched{STDIN_FILENO, POLLIN, 0};
        return poll(&watched, 1, 0) > 0;
    }());
}

}  // namespace orvane::server
