/*
 * Drives a running server through console lines and checks the JSON replies, the chat and the
 * world they leave behind. The fixture starts a world with the props below and joins ann. Props
 * answer through chat or their own data, so a test can see which callback ran and with what text.
 * Lines within a script depend on their order: object numbers, inventory slots, the acting player
 * and the last form shown all carry over from one line to the next.
 */
#include <numbers>

#include "server/console/json.h"
#include "tests/support/full_disk.h"
#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Keeps a log of its own callbacks in its static data. The text given at spawning comes first and
// each punch or right click appends a word, so the `data` field of an `object` reply proves both
// that the calls arrived and in what order.
class Keepsake : public Entity {
public:
    void on_activate(std::string_view data) override { data_ = data; }
    void on_punch(const Punch&) override { data_ += " punched"; }
    void on_rightclick(const Player&) override { data_ += " clicked"; }
    std::string get_staticdata() override { return data_; }

private:
    std::string data_;
};

void register_props(Host& host) {
    // Writes a submission as one chat line, the form's name and then `|name=value` for each field:
    // form `menu` with a = b reads `menu|a=b`. It captures nothing, so handlers can hold copies
    // that outlive this function.
    const auto tell_fields = [](const Player& player, std::string_view form, const FormFields& fields) {
        std::string text(form);
        for (const auto& [name, value] : fields) text += str('|', name, '=', value);
        player.send_chat(text);
        return true;
    };
    Registry& registry = host.registry();
    host.events().on_receive_fields(tell_fields);
    // The desk reports its position in place of a form name. str(pos) gives `(1,1,1)` with
    // parentheses, while the console names the form `1,1,1`, so the chat tells this handler's
    // lines from those of the general one above.
    registry.register_node(
        {.name = "test:desk",
         .on_construct = [&host](NodePos pos) { host.map().set_meta(pos, "formspec", "field[x;;]"); },
         .on_receive_fields = [=](NodePos pos, auto& fields, auto& sender) { tell_fields(sender, str(pos), fields); }});
    // For a node the wand tells the position in front of the pointed face, not the node itself:
    // pointing at 1,0,1 from above gives `(1,1,1)`. When nothing is pointed at, the entity name is
    // empty and so is the chat line.
    registry.register_craftitem({.name = "test:wand", .on_use = [](ItemStack&, auto& user, auto& pointed) {
                                     user.send_chat(pointed.is_node() ? str(pointed.above)
                                                                      : str(pointed.object.entity_name()));
                                 }});
    registry.register_alias("wand", "test:wand");
    registry.register_craft(ShapelessRecipe{"basic:stick 4", {"basic:tree"}});
    // With hp_max at 5, the single punch in the objects test leaves the 4 expected there.
    registry.register_entity(
        {.name = "test:keepsake", .hp_max = 5, .create = [] { return std::make_unique<Keepsake>(); }});
    registry.register_privilege({.name = "speak"});
    registry.register_chatcommand(
        {.name = "echo", .privs = {"speak"}, .func = [](auto& caller, auto text) { caller.send_chat(text); }});
    // Moves the caller from inside the game, with no console command such as `goto` involved.
    registry.register_chatcommand({.name = "far", .func = [](auto& caller, auto) {
                                       caller.set_position({800, 1, 0});
                                   }});
    registry.register_chatcommand(
        {.name = "show", .func = [](auto& caller, auto name) { caller.show_form(name, "label[0,0;hi]"); }});
    // The slash in the name is deliberate input for slot paths: in `shelf/top/main/1` the last two
    // parts are the list and the slot, and all before them is the inventory.
    host.inventories().create_detached("shelf/top", {}).set_size("main", 1);
}

class Console : public WorldTest {
protected:
    // Ann joins first and so takes object number 1; the numbers expected in the tests count on
    // from there.
    Console() {
        start({.load = register_props});
        join("ann");
    }

    std::string reply(std::string_view line) { return server::to_json(console(line)); }

    // Each line with the fields of its reply that follow "ok": true.
    void play(std::initializer_list<std::pair<std::string_view, std::string_view>> script) {
        for (const auto& [line, fields] : script) {
            // The whole text must match, so an extra, missing or reordered field fails. Empty
            // fields stand for `{"ok":true}` alone. A mismatch doesn't end the script, so one
            // early failure can bring on others further down.
            EXPECT_EQ(reply(line), str(R"({"ok":true)", fields.empty() ? "" : ",", fields, '}')) << line;
        }
    }
};

// Slots fill in order: the pick takes 1, the dug node's drop 2, the trees 3, the sticks 4. Placing
// the last tree and moving the sticks away empties 3 and 4 again, leaving 30 of 32 slots for dirt:
// 30 stacks of 99 make the 2970 given out of a million. Positions with fractions go to the nearest
// node, 1.4,0.5,0 to 1,1,0, and `find` takes its corners in either order.
TEST_F(Console, APlayerDigsCraftsPlacesAndStores) {
    play({
        {"dig 0,-4,0", R"("dug":false)"},
        {R"(give "basic:pick 1 500 mine")", R"("given":1)"},
        {"wield basic:pick", ""},
        {"dig 0,-4,0", R"("dug":true)"},
        {"give basic:tree 2", R"("given":2)"},
        {"move me/main/3 me/craft/5 1", R"("moved":1)"},
        {"craft", R"("crafted":{"name":"basic:stick","count":4,"wear":0,"metadata":""})"},
        {"craft", R"("crafted":null)"},
        {"wield 3", ""},
        {"place 2,0,0", ""},
        {"find basic:tree 3,3,3 -3,-3,-3", R"("count":1,"positions":[[2,1,0]])"},
        {"setnode 1.4,0.5,0 basic:chest 3", R"("loaded":true)"},
        {"move me/main/4 1,1,0/main/8", R"("moved":4)"},
        {"move 1,1,0/main/8 shelf/top/main/1 3", R"("moved":3)"},
        {"inventory shelf/top", R"("lists":{"main":[{"name":"basic:stick","count":3,"wear":0,"metadata":""}]})"},
        {"give basic:dirt 1000000", R"("given":2970)"},
        {"node 0,500,0", R"("name":"ignore","param2":0,"light":null,"meta":{},"lists":{})"},
    });
    host().map().set_meta({1, 1, 0}, "owner", "ann");
    // Only the start of the list is compared: slot 1 is null because the sticks went to slot 8.
    EXPECT_THAT(
        reply("node 1,1,0"),
        HasSubstr(R"("name":"basic:chest","param2":3,"light":0,"meta":{"owner":"ann"},"lists":{"main":[null,)"));
}

// The quoted word is a JSON string, so the entity receives its inner quotes unescaped, and the
// reply escapes them again. `objects an` leaves out the keepsake, whose name doesn't contain those
// letters.
TEST_F(Console, ObjectsAreKnownByTheirNumbers) {
    play({
        {R"(spawn test:keepsake 1.5,2,-3 "a \"b\"")", R"("id":2)"},
        {"punch #2", ""},
        {"rightclick #2", ""},
        {"object #2", R"("id":2,"name":"test:keepsake","player":false,"pos":[1.5,2,-3],"velocity":[0,0,0],"yaw":0,)"
                      R"("hp":4,"parent":null,"data":"a \"b\" punched clicked","texture_mod":"")"},
        {"objects an", R"("objects":[{"id":1,"name":"ann","player":true,"pos":[0,1,0],"velocity":[0,0,0],"yaw":0,)"
                       R"("hp":20,"parent":null}])"},
    });
    host().objects().add_item({0, 1, 0}, "basic:dirt 2");
    EXPECT_EQ(console("object #3")["item"]["count"], 2);
}

// A word that opens with a quote is decoded as JSON, while `{"d"}` opens with a brace and passes
// through untouched. Text after a chat command isn't split into words: only the one blank after
// `/echo` goes, and the second blank, the lone quote and the trailing blank all arrive. The desk
// must be placed upon before its form can be submitted.
TEST_F(Console, WordsReachTheGameAsTheyWereWritten) {
    play({
        {"give wand", R"("given":1)"},
        {"wield wand", ""},
        {"spawn test:keepsake 0,1,0", R"("id":2)"},
        {"setnode 1,1,1 test:desk", R"("loaded":true)"},
        {"use", ""},
        {"use 1,0,1", ""},
        {"use 1,0,1 -z", ""},
        {"use #2", ""},
        {R"(submit "" "a b" "\u00e9\n" c {"d"})", ""},
        {"place 1,1,1", ""},
        {"\tsubmit  1,1,1\tx \"\"", ""},
        {"grant speak", ""},
        {"/echo  \"two  blanks ", ""},
    });
    EXPECT_THAT(chat(), ElementsAre("", "(1,1,1)", "(1,0,0)", "test:keepsake", "|a b=é\n|c={\"d\"}",
                                    "(1,1,1)|x=", " \"two  blanks "));
    // The console line itself succeeds even though the game refuses the command; the refusal shows
    // only in chat.
    play({{"revoke speak", ""}, {"/echo again", ""}});
    EXPECT_THAT(last_chat(), HasSubstr("speak"));
}

// Joining makes bob the acting player, so the lines after it move and turn him, not ann.
TEST_F(Console, CommandsConcernTheActingPlayer) {
    play({{"join bob 5,1,5", R"("id":2,"pos":[5,1,5])"}, {"hold up sneak", ""}, {"face +z", ""}, {"goto 6,2,5", ""}});
    EXPECT_TRUE(player().controls().up && player().controls().sneak && !player().controls().jump);
    EXPECT_DOUBLE_EQ(player().yaw(), std::numbers::pi / 2);
    // `hold` without words releases every control rather than leaving the earlier ones pressed.
    play({{"hold", ""}});
    EXPECT_FALSE(player().controls().up);

    play({{"leave", ""}});
    // Ann is still connected here, yet she doesn't take over by herself; `as` has to name her.
    for (const char* line : {"dig 0,0,0", "give a", "inventory", "/echo", "leave", "wield 1", "hold", "craft"}) {
        EXPECT_THAT(reply(line), HasSubstr("no acting player")) << line;
    }
    // Bob returns to the position he left from but gets a new object number, 3, not his old 2.
    play({{"join bob", R"("id":3,"pos":[6,2,5])"}, {"as ann", ""}});
    EXPECT_EQ(player().name(), "ann");
}

// The keepsake spawns inactive, being far from ann. Once the game has moved her there, the next
// line must already find the ground loaded, and the keepsake must be present exactly once.
TEST_F(Console, TheMapFollowsAPlayerWhomTheGameMoves) {
    play({
        {"spawn test:keepsake 800,1,0", R"("id":2,"active":false)"},
        {"/far", ""},
        {"dig 800,0,0", R"("dug":true)"},
    });
    EXPECT_EQ(objects("test:keepsake").size(), 1u);
}

// Ten waits of 0.03 s must advance the clock by 0.3 s. Rounding each to a step of 0.05 s would
// give 0 or 0.5 instead; the tolerance covers only floating-point error.
TEST_F(Console, ShortWaitsAddUp) {
    const Seconds before = host().clock().game_time();
    for (int wait = 0; wait < 10; ++wait) play({{"wait 0.03", ""}});
    EXPECT_NEAR(console("status")["time"].number().value() - before, 0.3, 1e-9);
}

TEST_F(Console, ListsAreSortedAndBounded) {
    play({
        {"registered mods", R"("names":["basic","test"])"},
        {"item wand", R"("name":"test:wand","type":"craft","description":"","groups":{},"stack_max":99)"},
        {"fill 9,5,9 0,4,0 basic:stone", R"("loaded":true)"},
    });
    // The fill made 10 x 2 x 10 = 200 stone nodes. This box spans 200 nodes each way, exactly the
    // 8000000 allowed, and starts at y = 0 to stay clear of the stone underground. The count is
    // complete while the positions stop at 100.
    const Value found = console("find group:stone -99,0,-99 100,199,100");
    EXPECT_EQ(found["count"], 200);
    EXPECT_EQ(found["positions"].list()->size(), 100u);
}

TEST_F(Console, AWrongLineSaysWhatWasExpectedAndChangesNothing) {
    // Sets a held stack and a pressed key first, so that a refused line which used up an item or
    // released the controls would show.
    wield("basic:dirt 5");
    hold({.jump = true});
    // Gathers all that a refused line might disturb: game time through `status`, objects,
    // inventory, nearby nodes, the acting player and controls. The chat's size reveals a call that
    // reached the game.
    const auto state = [&] {
        return str(reply("status"), reply("objects"), reply("inventory"), reply("find air -9,-9,-9 9,9,9"),
                   player().name(), wielded().to_string(), player().controls().jump, player().controls().up,
                   chat().size());
    };
    const std::string before = state();
    // Several cases sit just past a limit: 0,0,0 to 200,199,199 is 201 x 200 x 200 = 8040000
    // nodes, over 8000000. A chest fill has a lower limit, which 100 x 100 x 100 exceeds.
    const std::pair<const char*, const char*> cases[] = {
        {"digg 0,0,0", "did you mean `dig`"},
        {"dgi", "did you mean `dig`"},
        {"help nonsense", "unknown command"},
        {"/", "chat command"},
        {"/echo \xed\xa0\x80", "UTF-8"},
        {"give \xc0\xaf", "UTF-8"},
        {"give \"open", "JSON string"},
        {"give \"a\"b", "JSON string"},
        {"give \"\\ud800\"", "JSON string"},
        {"give \"\\", "JSON string"},
        {"give \"\"", "ITEM"},
        {"give basic:dirt 0", "COUNT"},
        {"give basic:dirt 1.5", "COUNT"},
        {"dig", "expected POS (x,y,z), got nothing; usage: dig POS"},
        {"dig 0,0", "POS"},
        {"dig 0,0,0 now", "too many words"},
        {"goto 0,nan,0", "POS"},
        {"goto 1e999,0,0", "POS"},
        {"goto 31001,0,0", "within the world"},
        {"join bob 0,0", "POS"},
        {"join ann", "ann"},
        {"join b@d", "name"},
        {"as bob", "not connected"},
        {"face +y", "RADIANS"},
        {"face inf", "RADIANS"},
        {"hold up fly", "one of up down"},
        {"wield 33", "from 1 to 32"},
        {"wield basic:pick", "no such slot"},
        {"place 0,0,0 up", "one of +x"},
        {"use #1 +x", "nothing after"},
        {"punch #2", "no such object"},
        {"object #-1", "#ID"},
        {"rightclick 1", "#ID"},
        {"move me/main/1 me/main/0", "from 1 to 32"},
        {"move me/main/1 me/pocket/1", "no such list"},
        {"move me/main/1 nowhere/main/1", "INV"},
        {"move me/main/1 main/2", "SLOT"},
        {"move me/main/1 me/main/2 -1", "COUNT"},
        {"submit form a b c", "VALUE"},
        {"submit nosuch", "no such form"},
        {"submit 0,0,0 a b", "no such form"},
        {"wait -1", "SECONDS"},
        {"time 1.1", "from 0 to 1"},
        {"grant flight", "no such privilege"},
        {"setnode 0,1,0 basic:stick", "no such node"},
        {"setnode 0,1,0 ignore", "NAME"},
        {"setnode 0,1,0 basic:dirt 256", "PARAM2"},
        {"fill 0,0,0 200,199,199 basic:dirt", "at most 8000000"},
        {"fill 0,0,0 99,99,99 basic:chest", "at most 100000"},
        {"find nothing 0,0,0 1,1,1", "no such node"},
        {"spawn nothing 0,1,0", "no such entity"},
        {"item nothing", "no such item"},
        {"registered nodes", "one of items"},
    };
    for (const auto& [line, hint] : cases) {
        EXPECT_THAT(reply(line), testing::AllOf(StartsWith(R"({"ok":false,"error":)"), HasSubstr(hint))) << line;
        // Compared after each line, so the first failure names the line that caused the change.
        EXPECT_EQ(state(), before) << line;
    }
}

TEST_F(Console, GiveRefusesWhatIsNoItem) {
    // The backslashes are literal, since the comparison is with JSON text in which the message's
    // quotes are escaped.
    constexpr const char* item_string = R"(expected ITEM, an item string \"name [count [wear [metadata]]]\" with )";
    const std::pair<const char*, std::string> cases[] = {
        {"give basic:nothing", R"(no such item: \"basic:nothing\"; `registered items` lists the names)"},
        {"give :::", R"(no such item: \":::\")"},
        {R"(give "basic:dirt\u0000x")", R"(no such item: \"basic:dirt\\x00x\")"},
        {R"(give "basic:dirt 5 99999 xx")", str(item_string, R"(a wear from 0 to 65535 after the count, got )")},
        {R"(give "basic:pick 1 -1")", str(item_string, "a wear from 0 to 65535")},
        {R"(give "basic:dirt x")", str(item_string, R"(a count from 1 to 65535 after the name, got \"basic:dirt x\")")},
        {R"(give "basic:dirt 0")", str(item_string, "a count")},
        {R"(give "basic:dirt 70000")", str(item_string, "a count")},
        {R"(give " ")", str(item_string, R"(a name, got \" \")")},
        {R"(give "basic:dirt 1e2")", str(item_string, "a count")},
        {R"(give "basic:pick 1 +5")", str(item_string, "a wear")},
        {"give basic:dirt 1e2", R"(expected COUNT (a whole number from 1 to 2147483647), got \"1e2\")"},
        {"give basic:dirt +5", "expected COUNT"},
        {"give basic:dirt 5.0", "expected COUNT"},
        {"give air", R"(expected ITEM, an item that can be held, got \"air\"; usage: give ITEM [COUNT])"},
        {R"(give "ignore 2")", "expected ITEM, an item that can be held"},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_THAT(reply(line), StartsWith(str(R"({"ok":false,"error":")", error))) << line;
    }
    // No refused line may have handed over part of a stack.
    EXPECT_TRUE(player().inventory().is_empty("main"));
    // Leading zeros are accepted, and a separate COUNT replaces the one in the item string: 7 are
    // given, not 3.
    play({{R"(give "basic:dirt 03" 007)", R"("given":7)"}});
}

// A client can send back only the form on its screen, or its inventory form.
TEST_F(Console, SubmitTakesTheFormLastShownOrTheInventoryForm) {
    // Takes the decoded message, so the expected texts below have plain quotes. A line that
    // succeeds yields `accepted`, which makes a wrongly allowed submission readable in the
    // failure.
    const auto refusal = [&](std::string_view line) { return console(line)["error"].text().value_or("accepted"); };
    console("setnode 1,1,1 test:desk");
    EXPECT_EQ(refusal("submit menu"),
              R"(no such form: "menu" is not shown to ann; expected "" for the inventory form, since no other has )"
              "been shown");
    // The inventory form is accepted while the menu is showing. Placing on the desk then shows the
    // desk's form, which supersedes the menu.
    play({{"/show menu", ""}, {"submit menu a b", ""}, {R"(submit "" c d)", ""}, {"place 1,1,1", ""}});
    EXPECT_EQ(refusal("submit menu"),
              R"(no such form: "menu" is not shown to ann; expected the last one shown, "1,1,1", or "" for the )"
              "inventory form");
    // The position is rounded to 1,1,1 before it is matched with the form. Bob is refused the same
    // form because it was shown to ann, not to him.
    play({{"submit 1.2,0.9,1 e f", ""}, {"join bob", R"("id":2,"pos":[0,1,0])"}});
    EXPECT_THAT(refusal("submit 1,1,1"), StartsWith("no such form"));
    // Leaving forgets the shown form, even for a player who rejoins under the same name.
    play({{"as ann", ""}, {"leave", ""}, {"join ann", R"("id":3,"pos":[0,1,0])"}});
    EXPECT_THAT(refusal("submit 1,1,1"), StartsWith("no such form"));
    play(
        {{"/show menu", ""}, {"fill 9,1,9 9,2,9 basic:lava", R"("loaded":true)"}, {"goto 9,1,9", ""}, {"wait 12", ""}});
    // Without the death the next check would test nothing, so the test stops here if ann survived
    // the lava.
    ASSERT_THAT(output.deaths, ElementsAre("ann"));
    EXPECT_THAT(refusal("submit menu"), StartsWith("no such form"));
    // Only the three accepted submissions reached the game; the refused ones left no trace in
    // chat.
    EXPECT_THAT(chat(), ElementsAre("menu|a=b", "|c=d", "(1,1,1)|e=f"));
}

// What happened since the last save would be lost if the server stopped anyway.
TEST_F(Console, AQuitThatCannotSaveKeepsTheServerForAnotherTry) {
    console("setnode 2,1,0 basic:dirt");
    {
        // Saving fails only while this object lives; the scope ends before the second `quit`,
        // which can then succeed.
        const FullDisk full;
        EXPECT_THAT(reply("quit"), HasSubstr("could not be saved, so the server goes on"));
    }
    EXPECT_THAT(reply("status"), StartsWith(R"({"ok":true)"));
    EXPECT_EQ(reply("quit"), R"({"ok":true})");

    // After a fresh start the dirt can come only from what the second `quit` saved. The props are
    // registered anew, as at the first start.
    kill();
    start({.load = register_props});
    join("ann");
    EXPECT_EQ(node({2, 1, 0}), "basic:dirt");
}

}  // namespace
}  // namespace orvane::test
