/*
 * Writes engine events and console replies to a sink, either as JSON for a program or as text for
 * a person. Both printers funnel their events through a private event function that adds the
 * label, while a reply goes out without one. All output is handed over in whole lines. The
 * factories at the end are the only way to get at either class.
 */
#include "server/console/printer.h"

#include "server/console/form_view.h"
#include "server/console/json.h"
#include "server/console/layout.h"
#include "server/console/replies.h"

namespace orvane::server {
namespace {

// The level is used as an index, so log_level_names has to follow the order of LogLevel.
std::string_view name_of(LogLevel level) {
    return log_level_names[static_cast<int>(level)];
}

class JsonPrinter final : public Printer {
public:
    explicit JsonPrinter(Sink sink) : sink_(std::move(sink)) {}

    void ready() override { event("ready", {}); }
    // Written as its bare fields, with no "event" added, in contrast to the engine's own events.
    void reply(const Reply& reply) override { sink_(to_json(reply.fields) + '\n'); }
    void chat(std::string_view to, std::string_view text) override { event("chat", {{"to", to}, {"text", text}}); }
    void form(std::string_view to, std::string_view name, std::string_view text) override {
        event("form", {{"to", to}, {"name", name}, {"text", text}});
    }
    void log(LogLevel level, std::string_view text) override {
        event("log", {{"level", name_of(level)}, {"text", text}});
    }
    void print(std::string_view text) override { event("print", {{"text", text}}); }
    void sound(std::string_view name, Vec3 pos) override {
        event("sound", {{"name", name}, {"pos", position_value(pos)}});
    }
    void particles(std::string_view texture, int amount) override {
        event("particles", {{"texture", texture}, {"amount", amount}});
    }
    void died(std::string_view player) override { event("died", {{"player", player}}); }

private:
    void event(std::string_view name, Value::Record fields) {
        // Put in front, so that the event's name opens the line; the JSON writer keeps the order
        // of the fields.
        fields.insert(fields.begin(), {"event", name});
        sink_(to_json(std::move(fields)) + '\n');
    }

    Sink sink_;
};

// Text that comes from the game is passed through the layout functions, which escape control
// characters, so that a chat message or a log line cannot move the cursor.
class TextPrinter final : public Printer {
public:
    TextPrinter(Sink sink, bool verbose) : sink_(std::move(sink)), verbose_(verbose) {}

    void ready() override { sink_("ready\n"); }
    // No line break is added, because the show functions end their own lines.
    void reply(const Reply& reply) override { sink_(reply.text()); }
    void chat(std::string_view to, std::string_view text) override { event(str("chat to ", to), text); }
    void form(std::string_view to, std::string_view name, std::string_view text) override {
        // The labelled line carries the form's name, and the content of the form follows without
        // labels.
        event(str("form to ", to), name);
        sink_(lay_out_form(text, parse_position(name) ? name : "POS"));  // a node's form is named by its POS
    }
    void log(LogLevel level, std::string_view text) override { event(name_of(level), text); }
    // The prefix is empty, but the call still escapes each line and ends it with a break.
    void print(std::string_view text) override { sink_(prefix_lines("", text)); }
    void sound(std::string_view name, Vec3 pos) override {
        if (verbose_) event("sound", str(name, " at ", show_value(position_value(pos))));
    }
    void particles(std::string_view texture, int amount) override {
        if (verbose_) event("particles", str(texture, " ×", amount));
    }
    void died(std::string_view player) override { event("died", player); }

private:
    // The label is repeated on each line, so that a text of several lines stays recognisable: an
    // error "a\nb" comes out as "[error] a" and "[error] b".
    void event(std::string_view label, std::string_view text) { sink_(prefix_lines(str('[', label, "] "), text)); }

    Sink sink_;
    bool verbose_;
};

}  // namespace

std::unique_ptr<Printer> make_json_printer(Printer::Sink sink) {
    return std::make_unique<JsonPrinter>(std::move(sink));
}

std::unique_ptr<Printer> make_text_printer(Printer::Sink sink, bool verbose) {
    return std::make_unique<TextPrinter>(std::move(sink), verbose);
}

}  // namespace orvane::server
