/*
 * Sends events, forms and command replies through the JSON and text printers and compares the
 * exact text that comes out. The fixture's sink appends whatever a printer writes to one string,
 * which a test clears itself if it needs a fresh start. The same hostile events go to both kinds
 * of printer, so the tests show how each keeps its output well formed. The replies to commands
 * come from a session on a started world instead and are added to the same string.
 */
#include "server/console/printer.h"

#include "server/console/json.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

class Printing : public WorldTest {
protected:
    void print_events(server::Printer& printer) {
        printer.ready();
        // Holds an escape sequence, a byte that is not UTF-8 and a newline, which a printer must
        // not pass on raw within a line.
        printer.chat("ann", "é\x1b[2J\xff\ntwo");
        printer.form("ann", "f", R"(size[1,2]label[0,0;a\]b])");
        printer.log(LogLevel::info, "noted");
        printer.print("plain");
        // The negative zero must come out as plain 0.
        printer.sound("thud", {1, 2.5, -0.0});
        printer.particles("dust.png", 3);
        printer.died("ann");
    }

    std::string printed;
    const server::Printer::Sink sink = [this](std::string_view text) { printed += text; };
};

// The bad byte becomes the replacement character, since JSON text has to be valid UTF-8, and the
// newline is escaped, so one event stays one line.
TEST_F(Printing, JsonStaysValidWhateverTheGameSends) {
    print_events(*server::make_json_printer(sink));
    EXPECT_EQ(printed, R"({"event":"ready"}
{"event":"chat","to":"ann","text":"é\u001b[2J�\ntwo"}
{"event":"form","to":"ann","name":"f","text":"size[1,2]label[0,0;a\\]b]"}
{"event":"log","level":"info","text":"noted"}
{"event":"print","text":"plain"}
{"event":"sound","name":"thud","pos":[1,2.5,0]}
{"event":"particles","texture":"dust.png","amount":3}
{"event":"died","player":"ann"}
)");
}

// The second line of the chat gets its own prefix; without it, a player's text could pass for a
// line of the server's.
TEST_F(Printing, TextCannotSteerTheTerminalOrForgeALine) {
    print_events(*server::make_text_printer(sink, false));
    EXPECT_EQ(printed, R"(ready
[chat to ann] é\x1b[2J\xff
[chat to ann] two
[form to ann] f
  label    "a]b"
[info] noted
plain
[died] ann
)");
    // The string still holds the first printer's output, but that had no sound or particles, so a
    // match can only come from this printer.
    print_events(*server::make_text_printer(sink, true));
    EXPECT_THAT(printed, testing::HasSubstr("[sound] thud at 1,2.5,0\n[particles] dust.png ×3\n"));
}

TEST_F(Printing, AFormShowsWhatAPersonCanActOnAndJsonAllOfIt) {
    // Only a full colour of six digits at the front is taken off: "#00FF0" stays text, and of two
    // colours in a row the second is the text. The case of the digits does not matter.
    const std::vector<std::string> entries{"#00FF00rat", "#00FF0", "#00fF00#00FF00", "a,b", "#ff0000cow"},
        tabs{"One", "Two"};
    const std::string form = Form()
                                 .size(8, 9)
                                 .raw("bgcolor[#080808BB;true]listcolors[#00000069;#5A5A5A]")
                                 .label({0, 0}, "Cost: 5; [sale]")
                                 .tabheader({0, 0}, "tabs", tabs, 2)
                                 .button({1, 1}, {2, 1}, "buy", "Buy it")
                                 .button_exit({1, 2}, {2, 1}, "", "")
                                 .field({1, 3}, {2, 1}, "amount", "How many?", "1")
                                 .raw("field[text;;${text}]")
                                 .checkbox({1, 4}, "cb_x", "Loud", true)
                                 .textlist({1, 5}, {3, 3}, "two words", entries, 1)
                                 .list("detached:shop", "goods", {0, 6}, {8, 2})
                                 .list("current_player", "main", {0, 8}, {8, 3}, 8)
                                 .list("context", "src", {0, 9}, {1, 1})
                                 .image({3, 1}, {1, 1}, "arrow.png^[transformR270")
                                 .raw("box[0,0;1,1;red]")
                                 .text();
    // Slots are counted from 1 although a list's start index counts from 0: 8 by 3 slots from
    // index 8 are 9 to 32. The "context" inventory is shown under the form's own name. The size,
    // colours and image are left out, while the box is printed as it stands.
    server::make_text_printer(sink, false)->form("ann", "4,1,0", form);
    EXPECT_EQ(printed, R"([form to ann] 4,1,0
  label                     "Cost: 5; [sale]"
  tabheader    tabs         1 "One", 2 "Two"; selected 2
  button       buy          "Buy it"
  button_exit  ""           ""
  field        amount       "How many?", holding "1"
  field        text         "", holding "${text}"
  checkbox     cb_x         "Loud", ticked
  textlist     "two words"  1 "rat" (green), 2 "#00FF0", 3 "#00FF00" (green), 4 "a,b", 5 "cow" (red); selected 1
  list         shop/goods   slots 1 to 16
  list         me/main      slots 9 to 32
  list         4,1,0/src    slot 1
  box[0,0;1,1;red]
)");
    // The next comparison is with the whole string.
    printed.clear();
    server::make_json_printer(sink)->form("ann", "4,1,0", form);
    EXPECT_EQ(printed, str(R"({"event":"form","to":"ann","name":"4,1,0","text":)", server::to_json(form), "}\n"));
}

TEST_F(Printing, RepliesReadAsTables) {
    start();
    server::Session session{engine()};
    // The x of 10.12345 is shown rounded to 10.123. The last command lacks its argument, and its
    // error arrives as a reply like the others.
    for (const char* line : {"join ann 10.12345,1,0", "give \"basic:pick 1 9 é\"", "setnode 0,1,0 basic:chest",
                             "move me/main/1 0,1,0/main/2", "node 0,1,0", "objects", "wait"}) {
        printed += server::execute(session, line)->text();
    }
    EXPECT_EQ(printed, R"(joined as #1 at 10.123,1,0
gave 1
ok
moved 1
name    basic:chest
param2  0
light   0
main: 1 of 8 in use
  2  basic:pick, wear 9, metadata "é"
id  name          pos         velocity  yaw  hp  parent
#1  ann (player)  10.123,1,0  0,0,0     0    20  -
error: expected SECONDS (a number from 0 to 1000000000), got nothing; usage: wait SECONDS
)");
}

}  // namespace
}  // namespace orvane::test
