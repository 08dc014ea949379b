/*
 * Holds the purposeful actions of the simulated players, such as trading, breeding or blasting,
 * each a short script of console lines near the acting player. A script looks for a fitting mob or
 * places one, acts on it, lets time pass, and reads the world to see whether the intended effect
 * came about. If it did, a counter in stage.reached goes up; if not, the script just ends, since
 * only Stage decides what counts as a failure. Spots where something was built go into stage.built
 * for other actions to use.
 */
#include "tests/simulation/actions.h"
#include "tests/simulation/forgery.h"
#include "zelk/core/entity.h"

namespace orvane::test::simulation {
namespace {

// A name that is listed twice is twice as likely.
std::string any_of(Stage& stage, std::initializer_list<const char*> names) {
    return std::data(names)[stage.random.index(names.size())];
}

// Mostly one that is there already, which has a history.
Object find_or_place(Stage& stage, const std::string& kind) {
    // The kind serves as a prefix here, so an entity with a longer name can match too. The result
    // can be null, when nothing was near and the placing brought forth no entity.
    const Object found = stage.nearby(kind);
    return zelk::active_mob(found) && !stage.random.one_in(4) ? found : stage.set_down(kind, stage.ground());
}

Object any_mob(Stage& stage) {
    const auto& names = stage.world.mod<zelk::Runtime>().registred_mob;
    return find_or_place(stage, stage.random.pick(names));
}

void linger(Stage& stage, int most_seconds) {
    stage.run("wait ", stage.random.range(1, most_seconds));
}

void fight(Stage& stage) {
    const Object opponent = any_mob(stage);
    stage.wield(any_of(stage, {"default:stick", "default:sword_steel", "animalmaterials:sword_deamondeath"}));
    for (int left = stage.random.range(1, 5); left > 0 && opponent; --left) {
        stage.run("punch ", word(opponent));
        linger(stage, 2);
        // Looked up anew in each round, since the punch or the wait may have ended the mob. A
        // round counts only if the mob is still active and has a target.
        const zelk::Mob* mob = zelk::active_mob(opponent);
        stage.reached["fights"] += mob && mob->dynamic_data.combat && mob->dynamic_data.combat->target;
    }
}

void catch_or_harvest(Stage& stage) {
    const Object object = any_mob(stage);
    const zelk::Mob* mob = zelk::active_mob(object);
    // Kinds that cannot be caught are passed over even if they can be harvested, which is why the
    // catching tool below needs no check of its own.
    if (!mob || !mob->data.catching) return;
    const zelk::MobDefinition& kind = mob->data;
    stage.wield(kind.harvest && !stage.random.one_in(3) ? kind.harvest->tool : kind.catching->tool);
    stage.run("punch ", word(object));
}

void trade(Stage& stage) {
    stage.run("rightclick ", word(find_or_place(stage, "mob_npc:npc_trader")));
    stage.press("Trade");
    const ShownForm form = stage.open_form();
    // If the trader's form did not come up, this is some other form, perhaps the inventory, and
    // there is nothing to trade with.
    if (form.lists.empty() || form.lists.front().name != "goods") return;
    const std::string shop = form.lists.front().inventory;
    stage.run("move ", shop, "/goods/", stage.random.range(1, 6), ' ', shop, "/selection/1");

    // The selection decides the price, so this is read after the move. Either price may be empty.
    const ItemStack price = stage.world.inventory(shop).stack(any_of(stage, {"price_1", "price_2"}), 0);
    if (price.empty()) return;
    // Takes 99 of the price's item, whatever count is asked.
    stage.wield(ItemStack(price.name, 99).to_string());
    // The engine counts slots from 0, the console from 1.
    const int slot = stage.world.host().players().wield_slot(stage.world.player().name()) + 1;
    stage.run("move me/main/", slot, ' ', shop, "/pay/1");
    // The goods go to the slot that the payment came from, and the trade counts only if something
    // moved.
    stage.reached["trades"] += stage.run("move ", shop, "/takeaway/1 me/main/", slot)["moved"].number() > 0;
    move_items(stage, form);
}

void patrol(Stage& stage) {
    // Three plain names in all, so that later markers and guards come upon paths that exist
    // already.
    const std::string path =
        stage.random.one_in(3) ? hostile_word(stage.random) : str("name", stage.random.range(1, 3));
    for (int left = stage.random.range(1, 3); left > 0; --left) {
        stage.set_down("zelk:path_marker", stage.ground(4));
        stage.press("new path", {{"new_path_name", path}});
    }
    const Object guard = find_or_place(stage, any_of(stage, {"mob_guard:guard", "mob_archer:archer", pony}));
    stage.run("rightclick ", word(guard));
    stage.press(stage.random.one_in(2) ? "Disable path" : "Select path");
    // Leads on to the choice of paths after "Disable path". If the press before has already led
    // there and the button is gone, this one does nothing.
    stage.press("Select path");
    stage.press(path);
    linger(stage, 10);
    const zelk::Mob* mob = zelk::active_mob(guard);
    // Read only after the wait, from a fresh lookup, as the guard may be gone by then.
    stage.reached["patrols"] += mob && mob->dynamic_data.patrol_state_before;
}

// A barn that is filled by hand takes minutes; one that was filled long ago does not.
void breed(Stage& stage) {
    const NodePos site = stage.ground();
    if (stage.random.one_in(3)) {
        const Object barn = stage.set_down(any_of(stage, {"barn:barn_empty", "barn:barn_small_empty"}), site);
        stage.wield("default:leaves");
        stage.run("punch ", word(barn));
    } else {
        stage.run("spawn barn:barn_ent ", word(site.above()), " 1");
    }
    const bool sheep = stage.random.one_in(2);
    // The parents stand next to the barn, one along x and one along z. Cattle need two different
    // kinds, sheep the same kind twice.
    stage.set_down(sheep ? "animal_sheep:sheep" : "animal_cow:cow", site + NodePos{1, 0, 0});
    stage.set_down(sheep ? "animal_sheep:sheep" : "animal_cow:steer", site + NodePos{0, 0, 1});
    const auto young = [&] { return stage.world.objects(sheep ? "animal_sheep:lamb" : "animal_cow:baby").size(); };
    // Counted after the parents are down, so only what appears during the wait is a birth. Several
    // young at once still add just 1.
    const std::size_t before = young();
    stage.run("wait 3");
    stage.reached["births"] += young() > before;
}

void ride(Stage& stage) {
    const Object mount = find_or_place(stage, pony);
    stage.wield("animalmaterials:saddle");
    stage.run("punch ", word(mount));
    stage.run("hold ", any_of(stage, {"", "up", "up jump", "left sneak"}));
    linger(stage, 4);
    // The first test keeps a null mount from matching a player who is attached to nothing.
    stage.reached["rides"] += mount && stage.world.player().parent() == mount;
    // Any egg within reach of nearby() counts, not just one from this mount.
    if (const Object egg = stage.nearby("animalmaterials:egg_ent")) {
        ++stage.reached["drops"];
        stage.run("punch ", word(egg));
    }
}

void go_boating(Stage& stage) {
    const NodePos shore = stage.ground();
    // A pool of 7 by 4 by 7 nodes with its surface level with the shore. The fish goes in at the
    // middle of the bottom, and the boat is placed at the surface.
    stage.run("fill ", word(shore), ' ', word(shore + NodePos{6, -3, 6}), " default:water_source");
    stage.set_down(
        any_of(stage, {"animal_clownfish:clownfish", "animal_fish_blue_white:fish_blue_white", "mob_shark:shark"}),
        shore + NodePos{3, -3, 3});
    stage.run("rightclick ", word(stage.set_down("boats:boat", shore + NodePos{2, 0, 2})));
    stage.run("hold ", any_of(stage, {"up", "up left", "down right"}));
    linger(stage, 4);
}

void blast(Stage& stage) {
    const NodePos site = stage.ground().above(), fuse_end = site + NodePos{3, 0, 0};
    // Lays a trail of four nodes along x. The next fill must come second, as it replaces the
    // gunpowder at `site` with the first of one to three nodes of TNT along z.
    stage.run("fill ", word(site), ' ', word(fuse_end), " tnt:gunpowder");
    stage.run("fill ", word(site), ' ', word(site + NodePos{0, 0, stage.random.range(0, 2)}), " tnt:tnt");
    stage.wield("default:torch");
    // Lights either the TNT itself or the far end of the trail, which then has to burn its way
    // there.
    stage.run("punch ", word(stage.random.one_in(2) ? site : fuse_end));
}

void farm(Stage& stage) {
    const NodePos plot = stage.ground();
    stage.wield("bucket:bucket_water");
    // The water comes two nodes from the plot, before the soil is hoed and planted.
    stage.run("place ", word(plot + NodePos{2, 0, 0}));
    stage.wield("farming:hoe_steel");
    stage.run("use ", word(plot));
    stage.set_down(any_of(stage, {"farming:seed_wheat", "farming:seed_cotton", "default:sapling"}), plot);
    // The plant stands above the plot, so that is the node to remember.
    remember(stage.built, plot.above());
}

void furnish(Stage& stage) {
    const NodePos site = stage.ground();
    stage.set_down(any_of(stage, {"default:chest", "default:chest_locked", "default:furnace", "default:bookshelf",
                                  "default:sign_wall", "doors:door_steel", "doors:trapdoor"}),
                   site);
    remember(stage.built, site.above());
    stage.wield(any_of(stage, {"default:tree 9", "default:book", "bucket:bucket_lava", "screwdriver:screwdriver"}));
    stage.run(stage.random.one_in(4) ? "use " : "place ", word(site.above()));
    // Whatever the line above opened, or else the inventory. All six moves work on this one copy,
    // while the answer goes to the form that is open after them.
    const ShownForm form = stage.open_form();
    for (int left = 6; left > 0; --left) move_items(stage, form);
    answer(stage, stage.open_form());
}

void trap_vombie(Stage& stage) {
    const NodePos site = stage.ground();
    stage.set_down("trap:undead", site);
    stage.set_down("animal_vombie:vombie", site + NodePos{1, 0, 0});
    remember(stage.built, site.above());
}

void build_house(Stage& stage) {
    // Looks farther out than the usual 8 nodes.
    const NodePos corner = stage.ground(20);
    stage.run("/build_house ", word(corner), ' ', stage.random.range(1, 2));
}

void administer(Stage& stage) {
    stage.run(any_of(stage, {"/zelk", "/zelk", "/zelk", "/zelk_manage_paths", "/zelk_restore_mobs"}));
    // The form is fetched anew each time, so if an answer opens another page, the next one goes to
    // that page and the play gets deeper into the menus.
    for (int left = stage.random.range(2, 12); left > 0; --left) answer(stage, stage.open_form());
}

// Without it a long run would spend its time on craters and crowds.
void tidy_up(Stage& stage) {
    const NodePos center = stage.ground(0);
    // Levels 25 by 25 nodes around the player, four deep, with the top at the height of `center`.
    stage.run("fill ", word(center - NodePos{12, 3, 12}), ' ', word(center + NodePos{12, 0, 12}),
              " default:dirt_with_grass");
    // Subtracting -1 makes the air begin one node above `center`, so the new ground stays. It
    // reaches up to 12 above.
    stage.run("fill ", word(center - NodePos{12, -1, 12}), ' ', word(center + NodePos{12, 12, 12}), " air");
    stage.wield("default:sword_diamond");
    for (const Object item : stage.world.objects(dropped_item_name)) stage.run("punch ", word(item));
}

// The number is a weight: the play draws from one list in which an action stands that many times,
// together with those of the other groups. The weights here add up to 145, and a fight is 30 times
// as likely as a house.
constexpr Action actions[] = {
    {30, fight},      {20, catch_or_harvest}, {12, trade},      {12, patrol}, {8, breed},
    {12, ride},       {4, go_boating},        {6, blast},       {5, farm},    {15, furnish},
    {2, trap_vombie}, {1, build_house},       {15, administer}, {3, tidy_up},
};

}  // namespace

std::span<const Action> ventures() {
    return actions;
}

}  // namespace orvane::test::simulation
