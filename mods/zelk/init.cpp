// Start-up: the order in which the framework comes together, and the hooks that make a mob what it is.
#include "zelk/api.h"
#include "zelk/compatibility.h"
#include "zelk/core/graphics.h"
#include "zelk/core/lifebar.h"
#include "zelk/core/mob_state.h"
#include "zelk/core/rightclick.h"
#include "zelk/core/sound.h"
#include "zelk/debug.h"
#include "zelk/environments/environment_list.h"
#include "zelk/interactions/attention.h"
#include "zelk/interactions/factions.h"
#include "zelk/interactions/fighting.h"
#include "zelk/interactions/harvesting.h"
#include "zelk/interactions/inventory.h"
#include "zelk/interactions/punching.h"
#include "zelk/interactions/random_drop.h"
#include "zelk/interactions/ride.h"
#include "zelk/interactions/weapons.h"
#include "zelk/movement/mgen_flee.h"
#include "zelk/movement/mgen_follow.h"
#include "zelk/movement/mgen_path.h"
#include "zelk/movement/mgen_probab/main_probab.h"
#include "zelk/movement/mov_gen_none.h"
#include "zelk/movement/path.h"
#include "zelk/spawning/population.h"
#include "zelk/zelk.h"

namespace orvane::zelk {
namespace {

// Serves as the configcheck of hooks that are meant for mobs of each kind.
bool always(const Mob&) {
    return true;
}

// The handler is looked up in the mob's own data at each step, so the hook can be registered with
// `always`. A kind without a handler just passes through, and the result is true in both cases.
bool run_custom_step_handler(Mob& mob, Seconds now, Seconds dtime) {
    if (const auto& handler = mob.data.generic.custom_on_step_handler) handler(mob, now, dtime);
    return true;
}

// In each table the order is the order of the calls.
std::vector<StepHook> step_hooks() {
    // "combat" runs before "attention", so a fight that attention begins reaches the combat hook
    // in the next step at the earliest. The attention hook also accepts a kind that has only a
    // `combat` section, because its callback then falls back on aggression(). Graphics come after
    // the state and combat hooks and so see what those changed in the same step.
    return {
        {.name = "state_change", .handler = mob_state::callback, .init = mob_state::initialize, .configcheck = always},
        {.name = "transform",
         .handler = harvesting::transform,
         .configcheck = [](const Mob& mob) { return mob.data.auto_transform.has_value(); }},
        {.name = "combat",
         .handler = fighting::combat,
         .init = fighting::init_dynamic_data,
         .configcheck = [](const Mob& mob) { return mob.data.combat.has_value(); }},
        {.name = "attention",
         .handler = attention::callback,
         .init = attention::init_dynamic_data,
         .configcheck = [](const Mob& mob) { return mob.data.attention || mob.data.combat; }},
        {.name = "check_pop_dense",
         .handler = spawning::population_density_check,
         .init = spawning::init_dynamic_data,
         .configcheck = always},
        {.name = "random_drop",
         .handler = random_drop::callback,
         .init = random_drop::init_dynamic_data,
         .configcheck = [](const Mob& mob) { return mob.data.random_drop.has_value(); }},
        {.name = "sound",
         .handler = sound::play_random,
         .init = sound::init_dynamic_data,
         .configcheck = [](const Mob& mob) { return mob.data.sound.random.has_value(); }},
        {.name = "update_graphics", .handler = graphics::update, .configcheck = always},
        {.name = "custom_hooks", .handler = run_custom_step_handler, .configcheck = always},
    };
}

// "punching" takes mobs of each kind and stands last, behind the two hooks that depend on the
// mob's configuration. A new hook that must see a punch before the fight does has to go above it.
std::vector<PunchHook> punch_hooks() {
    return {
        {.name = "harvesting",
         .handler = harvesting::callback,
         .init = harvesting::init_dynamic_data,
         .configcheck = harvesting::config_check},
        {.name = "riding", .handler = zelk_ride::on_punch_callback, .configcheck = zelk_ride::is_enabled},
        {.name = "punching", .handler = fighting::hit, .configcheck = always},
    };
}

// The debug entry passes its configcheck for each kind of mob, so `privs` alone limits who gets
// it. The other three depend on what the kind is configured for.
std::vector<RightclickHook> rightclick_hooks() {
    return {
        {.name = "tradercallback",
         .visiblename = "Trade",
         .handler = mob_inventory::trader_callback,
         .configcheck = mob_inventory::config_check},
        {.name = "debugcallback",
         .visiblename = "Show debuginfo",
         .handler = zelk_debug::rightclick_callback,
         .configcheck = always,
         .privs = {"zelkw_admin"}},
        {.name = "pathcallback",
         .visiblename = zelk_path::buttontext,
         .handler = zelk_path::mob_rightclick_callback,
         .configcheck = zelk_path::config_check},
        {.name = "factions",
         .visiblename = "Factions",
         .handler = zelk_factions::mob_rightclick_callback,
         .configcheck = zelk_factions::config_check},
    };
}

void zelk_init_modules(Runtime& zelk_rtd) {
    attention::init(zelk_rtd);
    zelk_ride::register_leave_handler(zelk_rtd.host.events());
    // Each table is a temporary that lives until its loop has ended, which is why the hooks may be
    // moved out of it instead of copied.
    for (StepHook& hook : step_hooks()) register_on_step_callback(zelk_rtd, std::move(hook));
    for (PunchHook& hook : punch_hooks()) register_on_punch_callback(zelk_rtd, std::move(hook));
    for (RightclickHook& hook : rightclick_hooks()) register_on_rightclick_callback(zelk_rtd, std::move(hook));
}

// A lasso recipe takes four pieces of wool in a diamond and yields 5, while the net takes five in
// a cross and yields 1. The sword is a single column of two bones above a stick.
void zelk_init_basic_tools(Registry& registry) {
    const std::string wool = "wool:white", bone = "animalmaterials:bone";
    registry.register_craft(
        ShapedRecipe{"animalmaterials:lasso 5", {{"", wool, ""}, {wool, "", wool}, {"", wool, ""}}});
    registry.register_craft(
        ShapedRecipe{"animalmaterials:net 1", {{wool, "", wool}, {"", wool, ""}, {wool, "", wool}}});
    registry.register_craft(ShapedRecipe{"animalmaterials:sword_deamondeath", {{bone}, {bone}, {"default:stick"}}});
}

void read_blacklist(Runtime& zelk_rtd) {
    const Value blacklist = zelk_rtd.settings.get_serialized(blacklist_key);
    // The value read above is no list both when the setting is missing and when it cannot be read.
    // The second look at the raw setting tells the two apart, so a world without a blacklist logs
    // no error.
    if (!blacklist.list() && !zelk_rtd.settings.zelk_get_world_setting(blacklist_key).is_absent()) {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: Error on serializing blacklist!");
    }
    // This replaces the whole list of registered names, so it has to run before anything else adds
    // a name to it.
    zelk_rtd.registred_mob = blacklist.texts();
}

// Sets a descriptive text only; no clock is started or chosen here.
void zelk_init_timesource(Runtime& zelk_rtd) {
    zelk_rtd.timesource = "engine microsecond clock";
}

void zelk_init_statistics(Runtime& zelk_rtd) {
    if (!zelk_rtd.switches.zelk_enable_statistics) return;
    // The handler keeps a reference to the runtime, which therefore has to live as long as the
    // host may call it. With statistics switched off the function has returned above, and a step
    // bears no cost for them.
    zelk_rtd.host.events().on_step([&zelk_rtd](Seconds) {
        // The mobs are gathered and counted only when a window ends, not at each step.
        if (!zelk_rtd.tracing.window_is_over()) return;
        zelk_rtd.tracing.zelk_statistic_calc(all_mobs(zelk_rtd).size(), zelk_rtd.zelk_job_queue.size());
    });
    zelk_rtd.tracing.instrument_abms();
}

// Both flags are asked for once, at start-up. Code that reads them has to run after this step of
// zelk_init_framework().
void zelk_init_mod_deps(Runtime& zelk_rtd) {
    zelk_rtd.fire_enabled = zelk_rtd.host.is_installed("fire");
    zelk_rtd.inventory_plus_enabled = zelk_rtd.host.is_installed("inventory_plus");
}

void register_builtins(Runtime& zelk_rtd) {
    environment::register_descriptions(zelk_rtd);
    spawning::register_algorithms(zelk_rtd);
    // The braced list compiles only if its entries have one type, so a further generator function
    // needs the same signature as these. Each is called once, and what it returns is registered.
    for (const auto generator : {movement_gen::generator, mgen_follow::generator, p_mov_gen::generator,
                                 mgen_flee::generator, mov_gen_none::generator}) {
        registerMovementGen(zelk_rtd, generator());
    }
}

void zelk_init_framework(Runtime& zelk_rtd) {
    Events& events = zelk_rtd.host.events();
    // The text is logged before the step it names, so when start-up breaks off, the last notice
    // tells which step was under way.
    const auto announce = [&](std::string_view step) { zelk_rtd.log(LOGLEVEL_NOTICE, "ZELK: ", step); };

    announce("Initializing mob framework");
    zelk_init_basic_tools(zelk_rtd.registry);
    announce("Reading mob blacklist");
    read_blacklist(zelk_rtd);
    announce("Initialize timesource...");
    zelk_init_timesource(zelk_rtd);
    announce("Initialize statistics...");
    zelk_init_statistics(zelk_rtd);
    announce("Initialize asynchronous job handling...");
    // The step hook of zelk_init_statistics() may already be registered here, but it asks for the
    // queue's size only once a step comes.
    zelk_rtd.zelk_job_queue.initialize(events);
    announce("Initialize factions support...");
    zelk_factions::init(zelk_rtd);
    announce("Initialize external mod dependencys...");
    zelk_init_mod_deps(zelk_rtd);
    announce("Initializing probabilistic movement generator");
    movement_gen::initialize(zelk_rtd);
    announce("Initializing weaponry..");
    zelk_init_weapons(zelk_rtd);
    announce("Initializing debug hooks..");
    zelk_debug::init(zelk_rtd);
    announce("Initializing mob preservation..");
    zelk_rtd.mob_preserve.init();
    announce("Initialize path handling subsystem..");
    zelk_path::init(zelk_rtd);
    announce("Initialize lifebar subsystem..");
    zelk_lifebar::init(zelk_rtd);
    announce("Initialize zelk supplied modules..");
    // The hook tables name handlers of the factions, debug and path parts, so this follows the
    // initialization of all three.
    zelk_init_modules(zelk_rtd);
    announce("Register rightclick button handler..");
    // std::bind_front stores its arguments by value. std::ref makes it keep a reference to this
    // runtime rather than a copy.
    events.on_receive_fields(std::bind_front(rightclick_button_handler, std::ref(zelk_rtd)));
    announce("Initializing step time quota .. ");
    zelk_rtd.zelk_step_quota.initialize(events);

    // The debug entry in rightclick_hooks() asks for this privilege by name, so the two spellings
    // have to agree.
    zelk_rtd.registry.register_privilege({.name = "zelkw_admin", .description = "Player may change zelk settings"});
    zelk_rtd.zelk_print("MOD: zelk version ", zelk_version, " loaded");
}

// The runtime is created on the heap because the handlers registered during start-up hold
// references to it, and its address must not change when ownership passes to the caller. The
// built-in environments, spawn algorithms and movement generators are registered before the
// framework starts.
std::unique_ptr<Mod> load(Host& host) {
    host.print("MOD: zelk loading ...");
    auto zelk_rtd = std::make_unique<Runtime>(host);
    register_builtins(*zelk_rtd);
    zelk_init_framework(*zelk_rtd);
    register_legacy_conversions(*zelk_rtd);
    return zelk_rtd;
}

}  // namespace

// Only describes the mod and hands over `load`; nothing is registered until that function is
// called.
ModInfo mod_info() {
    return {.name = std::string(Runtime::mod_name),
            .depends = {"default"},
            .optional_depends = {std::string(factions::mod_name)},
            .load = load};
}

}  // namespace orvane::zelk
