#include "server/line_editor.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <cwctype>
#include <utility>

#include "engine/core/utf8.h"

namespace orvane::server {
namespace {

constexpr std::size_t kept_lines = 1000;      // of history, the oldest going first
constexpr std::size_t kept_bytes = 64 << 20;  // of history in all, so that long pasted lines do not pile up
constexpr std::string_view clear_window = "\x1b[H\x1b[2J";
// The row first, then what lies below it, from the next row down: a terminal that keeps what a cleared window held
// would take an erasure from its first cell for a clearing, and keep a copy of the row at every drawing.
constexpr std::string_view erase_row = "\x1b[K";
constexpr std::string_view erase_rows_below =
    "\x1b"
    "7\x1b[B\x1b[J\x1b"
    "8";

constexpr char32_t control(char letter) {
    return static_cast<char32_t>(letter & 0x1F);
}

// A code point that adds no cells and belongs to the character before it, such as a combining accent.
bool is_mark(char32_t code) {
    constexpr char32_t first_mark = 0x300;  // below it, only control characters take no cells
    return code >= first_mark && !is_kept_byte(code) && !engine::is_control(code) &&
           wcwidth(static_cast<wchar_t>(code)) == 0;
}

constexpr bool is_ascii_printable(char32_t code) {
    return code >= 0x20 && code < 0x7F;
}

// A code point that is drawn as an escape, since a terminal would not show it or would act on it.
bool is_unprintable(char32_t code) {
    return code == U'\t' || engine::is_control(code) || wcwidth(static_cast<wchar_t>(code)) < 0;
}

// What a key inserts as it is: a printable character, or any character in a paste.
bool is_text(const Key& key) {
    if (key.kind != Key::Kind::character) return false;
    return key.pasted || key.code == U'\t' || is_kept_byte(key.code) || !engine::is_control(key.code);
}

bool is_blank(char32_t code) {
    return code == U' ' || code == U'\t';
}

bool is_word(char32_t code) {
    return !is_kept_byte(code) && std::iswalnum(static_cast<wint_t>(code));
}

void append_hex(std::string& text, char32_t code, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += "0123456789ABCDEF"[code >> shift & 0xF];
}

// The prompt followed by the line, as characters: a code point with the marks after it. A mark at the start of
// either stands alone, behind a blank.
class Characters {
public:
    Characters(std::u32string_view prompt, std::u32string_view line) : prompt_(prompt), line_(line) {}

    std::size_t size() const { return prompt_.size() + line_.size(); }
    std::size_t prompt_size() const { return prompt_.size(); }

    std::size_t next(std::size_t at) const {
        do ++at;
        while (at < size() && at != prompt_.size() && is_mark((*this)[at]));
        return at;
    }

    std::size_t previous(std::size_t at) const {
        do --at;
        while (at > 0 && at != prompt_.size() && is_mark((*this)[at]));
        return at;
    }

    // The cells of the character that begins here.
    int cells(std::size_t at) const {
        const char32_t code = (*this)[at];
        if (is_ascii_printable(code)) return 1;
        if (is_kept_byte(code)) return 4;
        if (code < 0x20 || code == 0x7F) return 2;
        if (is_unprintable(code)) return code > 0xFFFF ? 10 : 6;
        return std::max(wcwidth(static_cast<wchar_t>(code)), 1);
    }

    void draw(std::size_t at, std::string& text) const {
        const std::size_t end = next(at);
        const char32_t code = (*this)[at];
        if (is_ascii_printable(code) && end == at + 1) {
            text += static_cast<char>(code);
        } else if (is_kept_byte(code)) {
            text += "\\x";
            append_hex(text, code - first_kept_byte, 2);
        } else if (code < 0x20 || code == 0x7F) {
            text += {'^', static_cast<char>(code ^ 0x40)};
        } else if (is_unprintable(code)) {
            text += code > 0xFFFF ? "\\U" : "\\u";
            append_hex(text, code, code > 0xFFFF ? 8 : 4);
        } else {
            if (is_mark(code)) text += ' ';
            encode(part(at, end), text);
            return;
        }
        if (end > at + 1) encode(part(at + 1, end), text);  // marks on an escape
    }

    char32_t operator[](std::size_t at) const { return at < prompt_.size() ? prompt_[at] : line_[at - prompt_.size()]; }

private:
    std::u32string_view part(std::size_t from, std::size_t to) const {
        return from >= prompt_.size() ? line_.substr(from - prompt_.size(), to - from)
                                      : prompt_.substr(from, to - from);
    }

    std::u32string_view prompt_, line_;
};

std::u32string characters_of(std::string_view bytes) {
    std::u32string characters;
    decode(bytes, characters);
    return characters;
}

std::string bytes_of(std::u32string_view characters) {
    std::string bytes;
    encode(characters, bytes);
    return bytes;
}

}  // namespace

LineEditor::LineEditor(std::size_t longest_line) : longest_line_(longest_line) {
    // Lines are UTF-8 whatever the environment says, and their widths are those of UTF-8; this changes nothing else
    // that the server does.
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

void LineEditor::feed(std::string_view bytes) {
    keys_.feed(bytes);
}

void LineEditor::end_input() {
    keys_.end_input();
}

bool LineEditor::input_ended() const {
    return input_ended_ || keys_.ended();
}

bool LineEditor::holds_text() const {
    return !line_.empty() || search_.has_value();
}

void LineEditor::begin(std::string_view prompt) {
    if (begun_) return;
    begun_ = true;
    prompt_ = characters_of(prompt);
    first_shown_ = 0;
}

LineEditor::Outcome LineEditor::take_keys() {
    if (input_ended_) return Outcome::ended;
    std::u32string run;  // a paste goes into the line at once, not a character at a time
    Outcome outcome = Outcome::none;
    while (outcome == Outcome::none) {
        std::optional<Key> key = keys_.next();
        // After Ctrl-V, the next character goes in as it is, a control character or a tab too.
        const bool literal = key && std::exchange(literal_next_, false) && key->kind == Key::Kind::character;
        if (literal || (key && is_text(*key))) {
            run += key->code == U'\t' && !literal ? U' ' : key->code;
            continue;
        }
        if (!run.empty()) take_text(std::exchange(run, {}));
        if (!key) break;
        outcome = search_ ? apply_in_search(*key) : apply(*key);
    }
    if (outcome == Outcome::none && keys_.ended()) outcome = Outcome::ended;
    if (outcome == Outcome::ended) {
        input_ended_ = true;
        keys_.clear();
    }
    return outcome;
}

void LineEditor::take_text(std::u32string_view text) {
    if (!search_) return insert(text);
    search_->query += text;
    search_from(search_->match == history_.size() ? history_.size() : search_->match + 1);
}

LineEditor::Outcome LineEditor::apply(const Key& key) {
    using enum Key::Kind;
    const Characters line({}, line_);
    switch (key.kind) {
        case enter: return Outcome::entered;
        case left:
            if (cursor_ > 0) cursor_ = line.previous(cursor_);
            break;
        case right:
            if (cursor_ < line_.size()) cursor_ = line.next(cursor_);
            break;
        case home: cursor_ = 0; break;
        case end: cursor_ = line_.size(); break;
        case word_left: cursor_ = previous_word(cursor_); break;
        case word_right: cursor_ = next_word(cursor_); break;
        case up: recall_older(); break;
        case down: recall_newer(); break;
        case delete_:
            if (cursor_ < line_.size()) erase(cursor_, line.next(cursor_), false);
            break;
        case alt:
            if (key.code == U'b' || key.code == U'B') cursor_ = previous_word(cursor_);
            if (key.code == U'f' || key.code == U'F') cursor_ = next_word(cursor_);
            break;
        case ignored: break;
        case character: return apply_control(key.code);
    }
    return Outcome::none;
}

// The keys of a shell's editor; those bound to nothing here, such as Ctrl-S, Ctrl-Q and Ctrl-\, do nothing.
LineEditor::Outcome LineEditor::apply_control(char32_t code) {
    using enum Key::Kind;
    const Characters line({}, line_);
    switch (code) {
        case control('A'): return apply({.kind = home});
        case control('B'): return apply({.kind = left});
        case control('E'): return apply({.kind = end});
        case control('F'): return apply({.kind = right});
        case control('P'): return apply({.kind = up});
        case control('N'): return apply({.kind = down});
        case control('C'):
            if (!holds_text()) return Outcome::interrupted;
            clear_line();
            return Outcome::dropped;
        case control('D'):
            if (line_.empty()) return Outcome::ended;
            return apply({.kind = delete_});
        case control('H'):
        case 0x7F:
            if (cursor_ > 0) erase(line.previous(cursor_), cursor_, false);
            break;
        case control('K'): erase(cursor_, line_.size(), true); break;
        case control('U'): erase(0, line_.size(), true); break;
        case control('W'): erase(previous_blank_word(cursor_), cursor_, true); break;
        case control('Y'): insert(std::u32string(killed_)); break;
        case control('L'): clear_screen_ = true; break;
        case control('R'): begin_search(); break;
        case control('V'): literal_next_ = true; break;
        case control('Z'): return Outcome::suspended;
        default: break;
    }
    return Outcome::none;
}

void LineEditor::insert(std::u32string_view text) {
    // A line that is too long is refused: it is enough to keep one byte past the longest.
    std::size_t fits = 0;
    for (std::size_t bytes = line_bytes_; fits < text.size(); ++fits) {
        bytes += encoded_size(text.substr(fits, 1));
        if (bytes > longest_line_ + 1) break;
    }
    text = text.substr(0, fits);
    line_bytes_ += encoded_size(text);
    // A character typed before a mark that stood alone takes the mark as its own, and so does the first of a run typed
    // ahead, as it would typed on its own.
    const std::size_t first = std::min<std::size_t>(text.size(), 1);
    line_.insert(cursor_, text.substr(0, first));
    cursor_ += first;
    while (first > 0 && cursor_ < line_.size() && is_mark(line_[cursor_])) ++cursor_;
    line_.insert(cursor_, text.substr(first));
    cursor_ += text.size() - first;
}

void LineEditor::erase(std::size_t from, std::size_t to, bool kill) {
    if (from >= to) return;
    const std::u32string_view erased = std::u32string_view(line_).substr(from, to - from);
    if (kill) killed_ = erased;
    line_bytes_ -= encoded_size(erased);
    line_.erase(from, to - from);
    cursor_ = from;
}

void LineEditor::clear_line() {
    line_.clear();
    line_bytes_ = 0;
    cursor_ = 0;
    recalled_ = history_.size();
    search_.reset();
    literal_next_ = false;
}

void LineEditor::set_line(std::u32string line) {
    line_ = std::move(line);
    line_bytes_ = encoded_size(line_);
    cursor_ = line_.size();
}

void LineEditor::recall_older() {
    if (recalled_ == 0) return;
    if (recalled_ == history_.size()) draft_ = line_;
    set_line(characters_of(history_[--recalled_]));
}

void LineEditor::recall_newer() {
    if (recalled_ == history_.size()) return;
    ++recalled_;
    set_line(recalled_ == history_.size() ? std::move(draft_) : characters_of(history_[recalled_]));
}

std::size_t LineEditor::previous_word(std::size_t at) const {
    const Characters line({}, line_);
    while (at > 0 && !is_word(line_[line.previous(at)])) at = line.previous(at);
    while (at > 0 && is_word(line_[line.previous(at)])) at = line.previous(at);
    return at;
}

std::size_t LineEditor::next_word(std::size_t at) const {
    const Characters line({}, line_);
    while (at < line_.size() && !is_word(line_[at])) at = line.next(at);
    while (at < line_.size() && is_word(line_[at])) at = line.next(at);
    return at;
}

std::size_t LineEditor::previous_blank_word(std::size_t at) const {
    const Characters line({}, line_);
    while (at > 0 && is_blank(line_[line.previous(at)])) at = line.previous(at);
    while (at > 0 && !is_blank(line_[line.previous(at)])) at = line.previous(at);
    return at;
}

// Searching the history
// ---------------------
// The row shows what is searched for and the newest line entered that holds it, with the cursor at the match. A
// character adds to what is searched for, Backspace takes from it, Ctrl-R looks further back, Enter enters the line
// found, Ctrl-G goes back to the line as it was, and any other key takes the line found into the editor and then
// does what it does there.

void LineEditor::begin_search() {
    search_ = Search{.match = history_.size(), .offset = 0, .typed = line_, .typed_cursor = cursor_};
}

void LineEditor::search_from(std::size_t before) {
    const std::string query = bytes_of(search_->query);
    for (std::size_t entry = before; entry-- > 0;) {
        if (const std::size_t found = history_[entry].find(query); found != std::string::npos) {
            // A match that begins inside a character, on a byte of it or on its mark, stands at that character.
            const std::u32string line = characters_of(history_[entry]);
            std::size_t offset = character_at(history_[entry], found);
            while (offset > 0 && offset < line.size() && is_mark(line[offset])) --offset;
            search_->match = entry;
            search_->offset = offset;
            search_->failed = false;
            return;
        }
    }
    search_->failed = true;
}

LineEditor::Outcome LineEditor::apply_in_search(const Key& key) {
    if (key.kind == Key::Kind::character) {
        switch (key.code) {
            case control('R'):
                if (!search_->query.empty()) search_from(search_->match);
                return Outcome::none;
            case control('H'):
            case 0x7F:
                if (!search_->query.empty()) {
                    search_->query.erase(Characters({}, search_->query).previous(search_->query.size()));
                }
                search_->match = history_.size();
                if (!search_->query.empty()) search_from(history_.size());
                return Outcome::none;
            case control('G'):
                set_line(std::move(search_->typed));
                cursor_ = search_->typed_cursor;
                search_.reset();
                return Outcome::none;
            case control('C'): return apply_control(key.code);
            default: break;
        }
    }
    end_search();
    return apply(key);
}

// The line found goes into the editor, and the line typed before the search is let go.
void LineEditor::end_search() {
    Search search = *std::exchange(search_, std::nullopt);
    if (search.match == history_.size()) return;
    set_line(characters_of(history_[search.match]));
    cursor_ = search.offset;
    recalled_ = history_.size();
}

std::u32string LineEditor::shown_prompt() const {
    if (!search_) return prompt_;
    std::u32string prompt = search_->failed ? U"failed search \"" : U"search \"";
    return prompt + search_->query + U"\": ";
}

std::u32string_view LineEditor::shown_line() const {
    if (!search_ || search_->match == history_.size()) return line_;
    return search_line_;
}

// Drawing
// -------

LineEditor::Row LineEditor::row(int columns) {
    const int width = std::max(columns, 1);
    const std::u32string prompt = shown_prompt();
    if (search_ && search_->match < history_.size()) search_line_ = characters_of(history_[search_->match]);
    const std::u32string_view line = shown_line();
    const Characters all(prompt, line);
    const std::size_t cursor =
        prompt.size() + (search_ && search_->match < history_.size() ? search_->offset : cursor_);

    // The cursor's cell is in the window.
    std::size_t first = first_shown_;
    if (first > cursor) {
        int from_start = 0;
        for (std::size_t at = 0; at < cursor && from_start < width; at = all.next(at)) from_start += all.cells(at);
        first = from_start <= width - 1 ? 0 : cursor;
    }
    while (first > 0 && first < all.size() && first != all.prompt_size() && is_mark(all[first]))
        --first;  // the line may have changed under it
    int before = 0;
    for (std::size_t at = first; at < cursor && before < width; at = all.next(at)) before += all.cells(at);
    if (before > width - 1) {
        first = cursor;
        for (before = 0; first > 0 && before + all.cells(all.previous(first)) <= width - 1;) {
            first = all.previous(first);
            before += all.cells(first);
        }
    }
    // No room is left blank while characters before the first are not shown.
    int used = before;
    for (std::size_t at = cursor; at < all.size() && used <= width; at = all.next(at)) used += all.cells(at);
    if (cursor == all.size()) ++used;
    while (first > 0 && used + all.cells(all.previous(first)) <= width) {
        first = all.previous(first);
        const int cells = all.cells(first);
        used += cells;
        before += cells;
    }
    first_shown_ = first;

    Row row{.cursor = before};
    for (std::size_t at = first; at < all.size(); at = all.next(at)) {
        const int cells = all.cells(at);
        if (row.cells + cells > width) break;
        all.draw(at, row.text);
        row.cells += cells;
        row.widths.push_back(cells);
    }
    return row;
}

std::string LineEditor::show(Size size) {
    if (!begun_) return {};
    Row next = row(size.columns);
    if (shown_ && !clear_screen_ && next.text == drawn_.text && next.cursor == drawn_.cursor &&
        drawn_columns_ == std::max(size.columns, 1)) {
        return {};
    }
    std::string drawing = std::exchange(clear_screen_, false) ? std::string(clear_window) : hide(size);
    drawing += next.text;
    if (next.cursor < next.cells) {
        drawing += '\r';
        if (next.cursor > 0) drawing += "\x1b[" + std::to_string(next.cursor) + "C";
    }
    drawn_ = std::move(next);
    drawn_columns_ = std::max(size.columns, 1);
    shown_ = true;
    return drawing;
}

// The terminal keeps the row as it was drawn when the window widens, and cuts it into rows of the new width when it
// narrows, moving a wide character that no longer fits at the end of a row to the next; the cursor goes with the cell
// that it was in.
int LineEditor::rows_above_cursor(int columns) const {
    const int width = std::max(columns, 1);
    if (width >= drawn_columns_) return 0;
    int row = 0, column = 0, drawn = 0;
    for (const int cells : drawn_.widths) {
        if (column + cells > width) {
            ++row;
            column = 0;
        }
        if (drawn >= drawn_.cursor) return row;
        column += cells;
        drawn += cells;
    }
    return row;  // behind a row that the line fills, the cursor stays at its end
}

std::string LineEditor::hide(Size size) {
    if (!shown_) return {};
    shown_ = false;
    const int up = std::min(rows_above_cursor(size.columns), std::max(size.rows, 1) - 1);
    std::string erase = "\r";
    if (up > 0) erase += "\x1b[" + std::to_string(up) + "A";
    erase += erase_row;
    if (size.rows > 1) erase += erase_rows_below;  // where a narrower window cut the row into several
    return erase;
}

std::string LineEditor::drop(Size size) {
    std::string erase = hide(size);
    clear_line();
    keys_.clear();
    begun_ = false;
    return erase;
}

// The row gives way to the whole line, as a record of what was entered, and output goes on below it.
LineEditor::Entered LineEditor::take_line(Size size) {
    Entered entered{.erase = hide(size)};
    const Characters all(prompt_, line_);
    for (std::size_t at = 0; at < all.size(); at = all.next(at)) all.draw(at, entered.record);
    entered.record += '\n';
    entered.line = bytes_of(line_);

    if (entered.line.find_first_not_of(" \t") != std::string::npos) {
        history_.push_back(entered.line);
        history_bytes_ += entered.line.size();
        while (history_.size() > kept_lines || history_bytes_ > kept_bytes) {
            history_bytes_ -= history_.front().size();
            history_.pop_front();
        }
    }
    clear_line();
    draft_.clear();
    begun_ = false;
    return entered;
}

}  // namespace orvane::server
