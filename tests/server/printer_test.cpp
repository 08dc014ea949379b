#include "server/console/printer.h"

#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

class Printing : public WorldTest {
protected:
    void print_events(server::Printer& printer) {
        printer.ready();
        printer.chat("ann", "é\x1b[2J\xff\ntwo");
        printer.form("ann", "f", R"(size[1,2]label[0,0;a\]b])");
        printer.log(LogLevel::info, "noted");
        printer.print("plain");
        printer.sound("thud", {1, 2.5, -0.0});
        printer.particles("dust.png", 3);
        printer.died("ann");
    }

    std::string printed;
    const server::Printer::Sink sink = [this](std::string_view text) { printed += text; };
};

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

TEST_F(Printing, TextCannotSteerTheTerminalOrForgeALine) {
    print_events(*server::make_text_printer(sink, false));
    EXPECT_EQ(printed, R"(ready
[chat to ann] é\x1b[2J\xff
[chat to ann] two
[form to ann] f
  size[1,2]
  label[0,0;a\]b]
[info] noted
plain
[died] ann
)");
    print_events(*server::make_text_printer(sink, true));
    EXPECT_THAT(printed, testing::HasSubstr("[sound] thud at 1,2.5,0\n[particles] dust.png ×3\n"));
}

TEST_F(Printing, RepliesReadAsTables) {
    start();
    server::Session session{engine()};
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
