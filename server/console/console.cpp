/*
 * Runs one console line and turns its outcome into a Reply. execute() screens the line, then sends
 * it to the engine's chat commands if it starts with a slash and otherwise to run_command(), which
 * finds the command and runs it on the remaining words. A UsageError from those words gets the
 * command's usage added; other standard exceptions become plain failures in execute().
 */
#include "server/console/console.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/utf8.h"
#include "engine/players/player_manager.h"
#include "server/console/help.h"
#include "server/console/layout.h"

namespace orvane::server {
namespace {

Reply run_chat_command(Session& session, std::string_view text) {
    const std::string_view name = text.substr(0, text.find_first_of(blanks));
    if (name.empty()) throw UsageError("expected the name of a chat command right after the slash");
    // Drops the name and a single blank after it; min() covers a name with nothing behind it.
    text.remove_prefix(std::min(name.size() + 1, text.size()));
    session.engine.player_manager().run_chat_command(session.player(), name, text);
    return Reply::success();
}

bool takes(const Command& command, std::size_t words) {
    // The usage counts the command's name but `words` does not, so a usage of three words admits
    // at most two arguments.
    return command.usage.ends_with("…") || words < split(command.usage, ' ').size();
}

Reply run_command(Session& session, Arguments arguments) {
    const Command& command = find_command(arguments.word("a command"));
    try {
        if (!takes(command, arguments.size())) throw UsageError("too many words");
        return Reply::success(command.run(session, arguments), command.show);
    } catch (const UsageError& error) {
        return Reply::failure(str(error.what(), "; usage: ", command.usage));
    }
}

}  // namespace

Reply Reply::success(Fields fields, Show show) {
    fields.insert(fields.begin(), {"ok", true});
    return {std::move(fields), show};
}

Reply Reply::failure(std::string_view error) {
    return {Fields{{"ok", false}, {"error", error}}};
}

std::string Reply::text() const {
    // A text under "error" selects this form, whatever "ok" holds.
    if (const auto error = fields["error"].text()) return str("error: ", printable(*error), '\n');
    return show ? show(fields) : "ok\n";
}

std::optional<Reply> execute(Session& session, std::string_view line) {
    // The blank matters: a line that starts with "#7" is not a comment.
    if (line.starts_with("# ")) return std::nullopt;
    if (line.size() > max_line_length) {
        return Reply::failure(str("expected a line of at most ", max_line_length, " bytes"));
    }
    if (trim(line).empty()) return std::nullopt;
    if (!engine::is_utf8(line)) return Reply::failure("expected a line of valid UTF-8");

    if (line.ends_with('\r')) line.remove_suffix(1);
    // The blank test above ensures that a character is found, so npos never reaches
    // remove_prefix().
    line.remove_prefix(line.find_first_not_of(blanks));
    try {
        Reply reply =
            line.starts_with('/') ? run_chat_command(session, line.substr(1)) : run_command(session, Arguments(line));
        // Also reached after a usage failure that run_command() has turned into a reply, but
        // skipped when an exception gets this far.
        session.engine.follow_players();
        return reply;
    } catch (const std::exception& error) {
        return Reply::failure(error.what());
    }
}

}  // namespace orvane::server
