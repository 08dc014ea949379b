/*
 * Looks up console commands by name and builds the help text, for the whole set or for a single
 * command. Everything is drawn from three command tables, walked in the order of the sections, so
 * a new command appears in lookup, hints and help as soon as it stands in its table. A failed
 * lookup ends in an exception whose text carries a hint, chosen by edit distance. Both help texts
 * end with the notation terms.
 */
#include "server/console/help.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "server/console/layout.h"

namespace orvane::server {
namespace {

// Holds a function instead of a span, since the tables are built in other source files and cannot
// be read while `sections` is a constant expression.
struct Section {
    std::string_view title;
    std::span<const Command> (*commands)();
};

constexpr Section sections[] = {
    {"As a player", player_commands},
    {"As the operator", operator_commands},
    {"To look at the world", query_commands},
};

struct Term {
    std::string_view word, meaning;
};

constexpr Term terms[] = {
    {"POS", "x,y,z, with y up"},
    {"FACE", "+x, -x, +y, -y, +z or -z; +y by default"},
    {"#ID", "an object's number, as `objects` shows it"},
    {"INV", "me, a POS, or a detached inventory's name"},
    {"SLOT", "INV/LIST/INDEX, counted from 1, such as me/main/1"},
};

// Levenshtein distance in a single row: after each letter, row[end] is the cost of turning what
// was read of `from` into the first `end` letters of `to`. "tme" to "time" costs 1.
std::size_t edit_distance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        // Keeps the value up and to the left before it is overwritten; the increment counts the
        // deletion of one more letter.
        std::size_t diagonal = row[0]++;
        for (std::size_t end = 1; end < row.size(); ++end) {
            const std::size_t least = std::min({row[end] + 1, row[end - 1] + 1, diagonal + (letter != to[end - 1])});
            // The old value of this cell is the diagonal of the next one.
            diagonal = std::exchange(row[end], least);
        }
    }
    return row.back();
}

std::string hint_for(std::string_view unknown) {
    constexpr std::size_t longest_typo = 16;
    std::string hint = "`help` lists the commands";
    if (unknown.size() > longest_typo) return hint;
    // An exclusive bound: up to three letters, only a distance of 1 earns a suggestion; longer
    // words may be 2 away.
    std::size_t nearest = unknown.size() > 3 ? 3 : 2;
    for (const Section& section : sections) {
        for (const Command& command : section.commands()) {
            // Swapped letters count as one slip, though their plain distance is 2, so "sa" still
            // leads to "as".
            const std::size_t distance =
                std::ranges::is_permutation(unknown, command.name()) ? 1 : edit_distance(unknown, command.name());
            // On a tie the command listed first stays.
            if (distance >= nearest) continue;
            nearest = distance;
            hint = str("did you mean `", command.name(), "`?");
        }
    }
    return hint;
}

std::string explain_terms(const std::function<bool(std::string_view word)>& wanted) {
    Table rows;
    for (const Term& term : terms) {
        if (wanted(term.word)) rows.push_back({std::string(term.word), std::string(term.meaning)});
    }
    return lay_out(rows, "  ");
}

}  // namespace

// The reference points into a static table, so it stays valid for the whole run.
const Command& find_command(std::string_view name) {
    for (const Section& section : sections) {
        const std::span<const Command> commands = section.commands();
        if (const auto found = std::ranges::find(commands, name, &Command::name); found != commands.end())
            return *found;
    }
    throw std::runtime_error(str("unknown command ", quote(name), "; ", hint_for(name)));
}

std::string general_help() {
    constexpr std::size_t widest_usage = 30;
    Table rows;
    for (const Section& section : sections) {
        rows.push_back({str(section.title, ':')});
        for (const Command& command : section.commands()) {
            std::string usage = str("  ", command.usage);
            // A long usage gets a row to itself, and the summary follows behind an empty cell.
            // lay_out does not measure the last cell of a row, so the 50 characters of
            // `registered` do not push all summaries to the right.
            if (command.usage.size() > widest_usage) rows.push_back({std::exchange(usage, "")});
            rows.push_back({usage, std::string(command.summary)});
        }
        if (section.commands == player_commands) rows.push_back({"  /COMMAND TEXT", "run a chat command"});
        // An empty row comes out as a blank line between sections.
        rows.emplace_back();
    }
    return lay_out(rows) + "Words are separated by blanks; one in double quotes is a JSON string.\n" +
           explain_terms([](std::string_view) { return true; });
}

std::string command_help(std::string_view name) {
    const Command& command = find_command(name);
    // A term is explained if its word occurs anywhere in the usage: `use [POS [FACE]|#ID]` brings
    // in POS, FACE and #ID.
    return str(command.usage, ": ", command.summary, '\n',
               explain_terms([&](std::string_view word) { return command.usage.find(word) != word.npos; }));
}

}  // namespace orvane::server
