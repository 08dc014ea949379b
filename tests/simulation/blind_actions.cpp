/*
 * Draws console commands from the stage's random source, with little regard to whether they make
 * sense at that moment. The any_* helpers choose an item, node, face or argument, the action
 * functions turn these into lines for Stage::run, and the table at the end weights the actions.
 * They affect one another through the stage: places go into `built` to be picked again, and forms
 * in `recent_forms` are answered later. The order of draws matters as much as their values,
 * because a seed has to give the same run again.
 */
#include "tests/simulation/actions.h"
#include "tests/simulation/forgery.h"
#include "zelk/core/entity.h"

namespace orvane::test::simulation {
namespace {

// The repeats are weights: with an even pick, the top face comes up four times in nine.
constexpr std::string_view faces[] = {"+y", "+y", "+y", "+y", "-y", "+x", "-x", "+z", "-z"};

std::string any_registered(Stage& stage, std::string_view what) {
    const std::vector<std::string> names = stage.run("registered ", what)["names"].texts();
    return stage.random.pick(names);
}

// One time in fifty the name is the fixed "gone:item" instead of one from the registry.
std::string any_item(Stage& stage) {
    const std::vector<std::string> names = stage.world.host().registry().item_names();
    return stage.random.one_in(50) ? "gone:item" : stage.random.pick(names);
}

// Half of the picks go back to a remembered place, once there is one, so that actions meet what
// earlier ones left. Otherwise it is the ground, shifted up or down by at most 40 nodes one time
// in ten.
NodePos any_node(Stage& stage) {
    if (!stage.built.empty() && stage.random.one_in(2)) return stage.random.pick(stage.built);
    const NodePos ground = stage.ground();
    return stage.random.one_in(10) ? ground.above(stage.random.range(-40, 40)) : ground;
}

std::string any_face(Stage& stage) {
    const NodePos pos = any_node(stage);
    // The node above is remembered whichever face is drawn next, as the top is the likeliest one
    // and a node placed there ends up at that position.
    remember(stage.built, pos.above());
    return str(word(pos), ' ', stage.random.pick(faces));
}

void take_any_item(Stage& stage) {
    Random& random = stage.random;
    ItemStack stack(any_item(stage), 1);
    if (random.one_in(2)) stack.count = random.range(1, 99);
    // Wear within 2000 of the maximum brings a tool close to breaking, which few uses from new
    // would reach.
    if (random.one_in(5)) stack.wear = max_wear - random.range(0, 2000);
    if (random.one_in(10)) stack.metadata = hostile_word(random);
    if (!stack.empty()) stage.wield(stack.to_string());
}

void change_hands(Stage& stage) {
    // Both branches of a conditional must have one type, so the result of run is cast to void to
    // match take_any_item.
    stage.random.one_in(3) ? void(stage.run("wield ", stage.random.range(1, 32))) : take_any_item(stage);
}

void place(Stage& stage) {
    change_hands(stage);
    stage.run("place ", any_face(stage));
}

void use(Stage& stage) {
    change_hands(stage);
    // A quarter of the uses aim at something nearby, three in sixteen at nothing, and the other
    // nine in sixteen at a face of a node.
    stage.run("use ", stage.random.one_in(4) ? word(stage.nearby()) : stage.random.one_in(4) ? "" : any_face(stage));
}

void dig(Stage& stage) {
    stage.random.one_in(2) ? change_hands(stage) : stage.wield("default:pick_diamond");
    // Drawn in a statement of its own, since the call below makes another draw and the order of
    // arguments is not fixed.
    const NodePos pos = any_node(stage);
    stage.run(stage.random.one_in(3) ? "punch " : "dig ", word(pos));
}

void punch(Stage& stage) {
    change_hands(stage);
    stage.run("punch ", word(stage.nearby()));
}

void fill_in_forms(Stage& stage) {
    for (int left = stage.random.range(1, 6); left > 0; --left) {
        // The form is fetched again in each round, because the previous answer or move may have
        // changed or closed it.
        const ShownForm form = stage.open_form();
        form.lists.empty() || stage.random.one_in(4) ? answer(stage, form) : move_items(stage, form);
    }
}

void rightclick(Stage& stage) {
    stage.run("rightclick ", word(stage.nearby()));
    fill_in_forms(stage);
}

// Somebody's form, maybe from before a restart, which the acting player's client may no longer hold open.
void forge_any_form(Stage& stage) {
    if (stage.recent_forms.empty()) return;
    const ShownForm form = stage.random.pick(stage.recent_forms);
    answer_forged(stage, form);
    move_items(stage, form);
}

void sort_inventory(Stage& stage) {
    // The inventory form is read under an empty name, and the answer and all the moves work from
    // this one reading, even after the first of them has changed the inventory.
    const ShownForm form = read_form("", stage.world.player().inventory_form());
    answer(stage, form);
    for (int left = stage.random.range(1, 4); left > 0; --left) move_items(stage, form);
    stage.run("craft");
}

std::string any_argument(Stage& stage) {
    switch (stage.random.range(0, 3)) {
        case 0: return any_registered(stage, "entities");
        case 1: return word(stage.ground().above());
        case 2: return str(stage.random.range(0, 3));
        default: return hostile_word(stage.random);
    }
}

void chat_command(Stage& stage) {
    std::string line = "/" + any_registered(stage, "commands");
    for (int left = stage.random.range(0, 3); left > 0; --left) line += " " + any_argument(stage);
    stage.run(line);
    fill_in_forms(stage);
}

void change_privilege(Stage& stage) {
    const std::string privilege = any_registered(stage, "privileges");
    stage.run(stage.random.one_in(3) ? "revoke " : "grant ", privilege);
}

void set_any_node(Stage& stage) {
    const std::string name = any_item(stage);
    remember(stage.built, stage.ground().above());
    // back() needs a list that is not empty, so the position has to be remembered before this
    // line.
    stage.run("setnode ", word(stage.built.back()), ' ', word(name), ' ', stage.random.range(0, 255));
}

// What some other entity has saved, made to suit a mob of this kind in a state of its own.
Value borrowed_data(Stage& stage, std::string_view entity) {
    const Value saved = stage.run("object ", word(stage.nearby()))["data"];
    Value record = stage.world.host().deserialize(saved.text().value_or(""));
    const auto& kinds = stage.world.mod<zelk::Runtime>().registred_mob_data;
    // Only a known mob kind gets these fields. The state is one of its own, so that the record can
    // get past a check of the state's name and reach the code behind it. Other entities keep the
    // record as it was read.
    if (const auto kind = kinds.find(entity); kind != kinds.end()) {
        record.set("version", 3);
        record.set("state", stage.random.pick(kind->second.data.states).name);
        record.set("original_spawntime", stage.world.host().clock().game_time() - stage.random.range(0, 4000));
    }
    return record;
}

// Damage can happen at three levels: the whole text is a hostile word, parts of the record are
// changed before it is written, or the written text is changed afterwards. With no tampering drawn
// at either of the last two, the data stays whole, which happens in 5/6 * 1/4 * 3/4, or about 16
// percent, of the calls.
std::string damaged_data(Stage& stage, std::string_view entity) {
    Random& random = stage.random;
    const Host& host = stage.world.host();
    if (random.one_in(6)) return hostile_word(random);
    Value record = borrowed_data(stage, entity);
    for (int left = random.range(0, 3); left > 0; --left) record = tampered(random, host, record);
    const std::string text = random.one_in(4) ? legacy_data(random, record) : host.serialize(record);
    return random.one_in(4) ? tampered(random, text) : text;
}

// Spawners are half of all entity types, and would fill the place with their mobs.
void spawn_any_entity(Stage& stage) {
    std::string entity = any_registered(stage, "entities");
    // A second draw, not a loop: if half of the types are spawners, a quarter of the results still
    // are.
    if (entity.find("_spawner") != entity.npos) entity = any_registered(stage, "entities");
    const std::string data = stage.random.one_in(4) ? "" : damaged_data(stage, entity);
    const Vec3 pos = any_node(stage).center();
    stage.run("spawn ", entity, ' ', word(pos.above(stage.random.between(0.5, 2.5))), ' ', word(data));
}

// Standing exactly where something is leaves no direction to it.
void walk(Stage& stage) {
    stage.run("goto ", stage.random.one_in(3) ? word(*stage.nearby().position()) : word(stage.ground().above()));
}

void steer(Stage& stage) {
    std::string keys;
    for (const char* key : {" up", " down", " left", " right", " jump", " sneak"}) {
        // The keys are drawn independently, so opposite ones can be held together. About one time
        // in four (0.8 to the sixth power) none is drawn, and a bare "hold" is sent.
        if (stage.random.one_in(5)) keys += key;
    }
    stage.run("hold", keys);
    stage.run("face ", stage.random.one_in(20) ? word(hostile_word(stage.random)) : str(stage.random.between(-7, 7)));
}

// Weights count relative to each other. They add up to 515 here, so `place` has a share of 80/515,
// about 16 percent, within this table.
constexpr Action actions[] = {
    {80, place},
    {40, use},
    {50, dig},
    {60, punch},
    {50, rightclick},
    {20, fill_in_forms},
    {30, forge_any_form},
    {20, sort_inventory},
    {40, chat_command},
    {10, change_privilege},
    {15, set_any_node},
    {50, spawn_any_entity},
    {30, walk},
    {20, steer},
};

}  // namespace

std::span<const Action> blind_actions() {
    return actions;
}

}  // namespace orvane::test::simulation
