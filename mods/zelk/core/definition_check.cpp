/*
 * Tests a mob definition in two passes and stops at the first value that it refuses. The first
 * pass needs nothing but the definition: one function for each section hands the fields to a small
 * checker, which holds the rules and words the errors. The second pass needs the runtime, because
 * it looks names up among registered items, kinds, patterns, generators and spawn algorithms.
 * There an unknown item that the kind hands out throws, while the other unknown names are logged
 * and the pass goes on. Nothing here changes the definition or the runtime.
 */
#include "zelk/core/definition_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/text.h"
#include "zelk/api.h"
#include "zelk/core/hunger.h"
#include "zelk/runtime.h"

namespace orvane::zelk {
namespace {

// Reads one definition, and throws at the first value that breaks a rule.
class Check {
public:
    // Takes the full name before its two parts have been tested, so that even an error about them
    // can say which kind is meant. With the modname "zoo" and an empty name the text begins "the
    // kind zoo: has name that is empty".
    explicit Check(const MobDefinition& definition) : kind_(definition.full_name()) {}

    // The error reads as one sentence: kind, field, rule. An empty rule also drops the blank
    // before it, for a field text that is already complete. It never returns, so callers need no
    // branch after it.
    [[noreturn]] void refuse(std::string_view field, std::string_view rule) const {
        throw std::invalid_argument(str("the kind ", kind_, " has ", field, rule.empty() ? "" : " ", rule));
    }

    // Refuses NaN and both infinities. The range tests below rely on this having run first.
    void number(std::string_view field, double value) const {
        if (!std::isfinite(value)) refuse(field, str("= ", value, ", which is not a finite number"));
    }

    // A health, speed, distance, time, count or delay.
    void amount(std::string_view field, double value) const {
        // Must come before the comparison: NaN < 0 is false, so a NaN would otherwise pass as an
        // amount.
        number(field, value);
        // Zero passes; only values below it are refused.
        if (value < 0) refuse(field, str("= ", value, ", which must not be negative"));
    }

    // An absent value passes, since absence is a choice of its own. The dereferenced double picks
    // the overload above, so this does not call itself.
    void amount(std::string_view field, const std::optional<double>& value) const {
        if (value) amount(field, *value);
    }

    // Both ends belong to the range: 0 and 1 pass, 1.01 does not.
    void chance(std::string_view field, double value) const {
        number(field, value);
        if (value < 0 || value > 1) refuse(field, str("= ", value, ", which must be a chance from 0 to 1"));
    }

    // Components may have either sign. All three are reported under the same field, so the error
    // gives the bad value but not its axis.
    void vector(std::string_view field, Vec3 value) const {
        number(field, value.x);
        number(field, value.y);
        number(field, value.z);
    }

    // Names are joined into "<modname>:<name>" and written in lists and commands, so they hold no ":" and no blank.
    void name(std::string_view field, std::string_view value) const {
        // Needs its own test, because none_of is true for an empty range and the name would count
        // as plain.
        if (value.empty()) refuse(field, "that is empty");
        // The casts are needed where char is signed: a byte of a non-ASCII letter would be
        // negative there, which isspace and iscntrl do not accept.
        const bool plain = std::ranges::none_of(value, [](char c) {
            return c == ':' || std::isspace(static_cast<unsigned char>(c)) ||
                   std::iscntrl(static_cast<unsigned char>(c));
        });
        // A name "zoo:cow" in the mod "zoo" would otherwise give the full name "zoo:zoo:cow", with
        // two separators.
        if (!plain) refuse(field, str("\"", value, "\", which must hold no \":\", blank or control character"));
    }

    // The sides are tested for being finite first, as a NaN would slip through the comparisons.
    // Equal corners pass, so a box may be flat along an axis: y from 0 to 0 is accepted, y from 1
    // to 0 is refused.
    void box(std::string_view field, const Box& box) const {
        for (const double side : {box.x1, box.y1, box.z1, box.x2, box.y2, box.z2}) number(field, side);
        if (box.x1 > box.x2 || box.y1 > box.y2 || box.z1 > box.z2) {
            refuse(field, "whose first corner is not below the second on every axis");
        }
    }

    // An event without a sound passes. The field is extended by the member, so an error names for
    // example "sound.hit.gain".
    void sound(std::string_view field, const std::optional<SoundSpec>& spec) const {
        if (!spec) return;
        amount(str(field, ".gain"), spec->gain);
        amount(str(field, ".max_hear_distance"), spec->max_hear_distance);
    }

private:
    // A copy, because full_name() builds a new string on each call and a view of it would dangle.
    std::string kind_;
};

void check_generic(const Check& check, const Generic& generic) {
    check.amount("generic.base_health", generic.base_health);
    check.amount("generic.stepheight", generic.stepheight);
    check.amount("generic.wrong_surface_damage_time", generic.wrong_surface_damage_time);
}

// Each value is judged by itself; no rule here relates a minimum to its maximum.
void check_movement(const Check& check, const Movement& movement) {
    check.amount("movement.min_accel", movement.min_accel);
    check.amount("movement.max_accel", movement.max_accel);
    check.amount("movement.min_speed", movement.min_speed);
    check.amount("movement.max_speed", movement.max_speed);
    // The factors need only be finite, so a negative one is accepted, unlike the accelerations and
    // speeds above.
    check.vector("movement.follow_speedup", movement.follow_speedup.factors);
    check.vector("movement.flee_speedup", movement.flee_speedup.factors);
    check.amount("movement.teleportdelay", movement.teleportdelay);
    check.amount("movement.max_distance", movement.max_distance);
    check.amount("movement.bounce", movement.bounce);
}

// The nested sections are tested only if they are given. The conditions below ask whether the
// optional holds a section, not whether its values are zero.
void check_combat(const Check& check, const Combat& combat) {
    // Unwrapped here because the chance rule, unlike the amount rule, has no overload for an
    // absent value.
    if (combat.angryness) check.chance("combat.angryness", *combat.angryness);
    check.amount("combat.melee.maxdamage", combat.melee.maxdamage);
    check.amount("combat.melee.range", combat.melee.range);
    check.amount("combat.melee.speed", combat.melee.speed);
    if (const auto& distance = combat.distance) {
        check.amount("combat.distance.range", distance->range);
        check.amount("combat.distance.min_range", distance->min_range);
        check.amount("combat.distance.speed", distance->speed);
    }
    if (const auto& blast = combat.self_destruct) {
        check.amount("combat.self_destruct.damage", blast->damage);
        check.amount("combat.self_destruct.range", blast->range);
        check.amount("combat.self_destruct.node_damage_range", blast->node_damage_range);
        check.amount("combat.self_destruct.delay", blast->delay);
    }
}

// Distances must not be negative, but the values that an object gains, and the thresholds they are
// compared with, may be: a test with the value -2 lowers the attention that an object gets.
void check_attention(const Check& check, const Attention& attention) {
    check.amount("attention.hear_distance", attention.hear_distance);
    check.number("attention.hear_distance_value", attention.hear_distance_value);
    if (attention.view_angle) check.number("attention.view_angle", *attention.view_angle);
    check.number("attention.own_view_value", attention.own_view_value);
    check.number("attention.remote_view_value", attention.remote_view_value);
    check.amount("attention.attention_distance", attention.attention_distance);
    check.number("attention.attention_distance_value", attention.attention_distance_value);
    if (attention.attention_max) check.number("attention.attention_max", *attention.attention_max);
    check.number("attention.target_switch_offset", attention.target_switch_offset);
    if (attention.watch_threshold) check.number("attention.watch_threshold", *attention.watch_threshold);
    if (attention.attack_threshold) check.number("attention.attack_threshold", *attention.attack_threshold);
}

// A section that is absent is skipped, as its feature is off. Catching and patrol do not appear
// because they hold no numbers.
void check_features(const Check& check, const MobDefinition& definition) {
    if (const auto& harvest = definition.harvest) {
        if (harvest->max_tool_usage) {
            check.amount("harvest.max_tool_usage", *harvest->max_tool_usage);
            // The amount rule lets zero pass, so this field needs a stricter one. It counts the
            // harvests that a tool lasts, and an absent value is not the same as 0.
            if (*harvest->max_tool_usage == 0) check.refuse("harvest.max_tool_usage", "= 0, which wears a tool out");
        }
        check.number("harvest.min_delay", harvest->min_delay);  // a negative one is none
    }
    if (definition.auto_transform) check.amount("auto_transform.delay", definition.auto_transform->delay);
    if (definition.combat) check_combat(check, *definition.combat);
    if (definition.attention) check_attention(check, *definition.attention);
    if (const auto& hunger = definition.hunger) {
        check.amount("hunger.range", hunger->range);
        check.chance("hunger.chance", hunger->chance);
        check.amount("hunger.typical_walk_time", hunger->typical_walk_time);
    }
    if (const auto& drop = definition.random_drop) {
        check.chance("random_drop.chance", drop->chance);
        check.amount("random_drop.min_delay", drop->min_delay);
    }
    if (const auto& ride = definition.ride) {
        check.amount("ride.walkspeed", ride->walkspeed);
        check.amount("ride.sneakspeed", ride->sneakspeed);
        check.amount("ride.jumpspeed", ride->jumpspeed);
        check.vector("ride.attacheoffset", ride->attacheoffset);
    }
    if (const auto& trader = definition.trader_inventory) {
        for (const Assortment& assortment : trader->goodlist) {
            // This is a weight among the assortments and not a probability, so 5 is as good as 1
            // and the rule for chances would be wrong.
            check.amount("trader_inventory.goodlist.chance", assortment.chance);
        }
    }
}

void check_spawning(const Check& check, const Spawning& spawning) {
    // Pairs of a label and a pointer let one loop serve both lists without copying them. The
    // labels differ in length but decay to const char*, which gives both pairs the one type that
    // the braced list needs.
    for (const auto& [list, entries] : {std::pair{"spawning.primary_algorithms", &spawning.primary_algorithms},
                                        std::pair{"spawning.secondary_algorithms", &spawning.secondary_algorithms}}) {
        for (const SpawnEntry& entry : *entries) {
            // The algorithm's name stands in the field to show which entry of the list is meant.
            const std::string field = str(list, " \"", entry.algorithm, "\"");
            check.amount(str(field, " density"), entry.density);
            check.amount(str(field, " respawndelay"), entry.respawndelay);
        }
    }
    check.amount("spawning.lifetime", spawning.lifetime);  // zero is allowed: it leaves at its first check
    check.amount("spawning.density", spawning.density);
}

void check_sound(const Check& check, const Sounds& sound) {
    if (const auto& random = sound.random) {
        check.amount("sound.random.min_delta", random->min_delta);
        check.chance("sound.random.chance", random->chance);
        // Each sound is wrapped in a temporary optional to fit the rule. The field is the same for
        // all of them, so an error does not tell which one of the list is bad.
        for (const SoundSpec& spec : random->sounds) check.sound("sound.random.sounds", spec);
    }
    // A sound that is added to Sounds needs a row here as well, or its gain and distance go
    // untested.
    const std::pair<const char*, const std::optional<SoundSpec>*> events[] = {
        {"sound.hit", &sound.hit},
        {"sound.die", &sound.die},
        {"sound.melee", &sound.melee},
        {"sound.distance", &sound.distance},
        {"sound.shoot_distance", &sound.shoot_distance},
        {"sound.self_destruct", &sound.self_destruct},
        {"sound.sun_damage", &sound.sun_damage},
        {"sound.catch_", &sound.catch_},
        {"sound.harvest", &sound.harvest},
        {"sound.random_drop", &sound.random_drop},
    };
    for (const auto& [field, spec] : events) check.sound(field, *spec);
}

void check_animation(const Check& check, const std::string& name, const Animation& animation) {
    const std::string field = str("animation \"", name, "\"");
    // Equal frames pass: 20 to 20 is accepted, 40 to 20 is refused.
    if (animation.end_frame < animation.start_frame) {
        check.refuse(field, str("whose end_frame ", animation.end_frame, " comes before its start_frame ",
                                animation.start_frame));
    }
    check.amount(str(field, " basevelocity"), animation.basevelocity);
    // Finite is enough here, so a negative frame_speed passes where a negative basevelocity does
    // not.
    if (animation.frame_speed) check.number(str(field, " frame_speed"), *animation.frame_speed);
}

void check_state(const Check& check, const State& state) {
    const std::string field = str("state \"", state.name, "\"");
    check.amount(str(field, " typical_state_time"), state.typical_state_time);  // at least 2 s are drawn
    // A chance given as a function is not called, since it needs a living mob. Its fixed part is
    // then 0, which passes, so what the function returns is not tested here.
    check.chance(str(field, " chance"), state.chance.fixed());
    if (const auto& graphics = state.graphics) {
        check.number(str(field, " graphics.sprite_scale"), graphics->sprite_scale.x);
        check.number(str(field, " graphics.sprite_scale"), graphics->sprite_scale.y);
        // One column and one row, a sheet with a single cell, is the least that is accepted.
        if (graphics->sprite_div.x < 1 || graphics->sprite_div.y < 1) {
            check.refuse(str(field, " graphics.sprite_div"), "with fewer than one column or row");
        }
        check.amount(str(field, " graphics.visible_height"), graphics->visible_height);
    }
    if (const auto& model = state.graphics_3d) {
        check.box(str(field, " graphics_3d.collisionbox"), model->collisionbox);
        check.vector(str(field, " graphics_3d.visual_size"), model->visual_size);
    }
}

void check_states(const Check& check, const std::vector<State>& states) {
    // Holds views into the names of the states, so the list must stay unchanged while the set is
    // in use.
    std::set<std::string_view> names;
    for (const State& state : states) {
        check.name("a state name", state.name);
        // The insertion fails when the name is already there. The field text is the whole message,
        // hence the empty rule: "the kind zoo:cow has two states named "walk"".
        if (!names.insert(state.name).second) check.refuse(str("two states named \"", state.name, "\""), "");
        check_state(check, state);
    }
}

}  // namespace

// The names come first, so that an error from a later section shows a full name that is well
// formed. Since the first error throws, a definition with several bad values reports them one at a
// time, in the order of these calls.
void check_definition(const MobDefinition& definition) {
    const Check check(definition);
    check.name("name", definition.name);
    check.name("modname", definition.modname);
    check_generic(check, definition.generic);
    check_movement(check, definition.movement);
    check_features(check, definition);
    check_spawning(check, definition.spawning);
    check_sound(check, definition.sound);
    for (const auto& [name, animation] : definition.animation) check_animation(check, name, animation);
    check_states(check, definition.states);
}

namespace {

void check_items(const Runtime& zelk_rtd, const Check& check, const MobDefinition& definition) {
    // A kind's mob item counts also while the kind is blacklisted, when nobody can be given it.
    const auto known = [&](std::string_view field, std::string_view item) {
        // Parsing the item string first leaves the bare name for the lookup, without a count that
        // may follow it.
        const std::string name = ItemStack(item).name;
        if (!zelk_rtd.registry.item_def(name) && !zelk_is_known_mob(zelk_rtd, name)) {
            check.refuse(field, str("\"", item, "\", which names no registered item"));
        }
    };
    // Null for a result that is a function: its items are not known until it draws, so they are
    // not looked up. A kind that yields nothing has an empty list and passes.
    if (const auto* items = definition.generic.kill_result.fixed()) {
        for (const ItemStack& item : *items) known("generic.kill_result", item.name);
    }
    if (definition.generic.addoncatch) known("generic.addoncatch", *definition.generic.addoncatch);
    // An empty result means that none was given, so it is not looked up.
    if (definition.harvest && !definition.harvest->result.empty()) known("harvest.result", definition.harvest->result);
    // One that is no "<mod>:<item>" drops nothing.
    if (definition.random_drop && definition.random_drop->result.find(':') != std::string::npos) {
        known("random_drop.result", definition.random_drop->result);
    }
}

// Reports all that it finds instead of stopping at the first, because a kind can be kept despite
// these names. An empty name mostly means "not given" and is passed over.
void warn_of_unknown_names(const Runtime& zelk_rtd, const MobDefinition& definition) {
    const auto warn = [&](std::string_view field, std::string_view name, std::string_view what) {
        zelk_rtd.log(LOGLEVEL_WARNING, "ZELK: the kind ", definition.full_name(), " has ", field, " \"", name,
                     "\", which names no registered ", what);
    };
    const auto kind = [&](std::string_view field, const std::string& name) {
        if (!name.empty() && !zelk_is_known_mob(zelk_rtd, name)) warn(field, name, "kind");
    };
    // Looks among the registered items alone, whereas the items that a kind hands out may also be
    // the mob item of a known kind.
    const auto tool = [&](std::string_view field, const std::string& name) {
        if (!name.empty() && !zelk_rtd.registry.item_def(name)) warn(field, name, "item");
    };

    if (const std::string& pattern = definition.movement.pattern;
        !pattern.empty() && !zelk_rtd.movement_patterns.contains(pattern)) {
        warn("movement.pattern", pattern, "movement pattern");
    }
    for (const auto& [list, entries] :
         {std::pair{"spawning.primary_algorithms", &definition.spawning.primary_algorithms},
          std::pair{"spawning.secondary_algorithms", &definition.spawning.secondary_algorithms}}) {
        for (const SpawnEntry& entry : *entries) {
            // No exception for an empty name here: an entry stands for an algorithm, so its name
            // is looked up whatever it holds.
            if (!zelk_rtd.zelk_spawn_algorithms.contains(entry.algorithm)) {
                warn(str(list, " algorithm"), entry.algorithm, "spawn algorithm");
            }
        }
    }
    for (const State& state : definition.states) {
        // An empty movgen is no mistake, as the state then uses that of "default".
        if (!state.movgen.empty() && !zelk_rtd.movement_generators.contains(state.movgen)) {
            warn(str("state \"", state.name, "\" movgen"), state.movgen, "movement generator");
        }
        // The hunger state's "walk" is the framework's default, which a kind that swims has no need of.
        const bool own = state.name != mob_state::hunger_state_name;
        // Animations belong to the kind, so this looks in the definition itself and not in the
        // runtime.
        if (own && !state.animation.empty() && !definition.animation.contains(state.animation)) {
            warn(str("state \"", state.name, "\" animation"), state.animation, "animation of the kind");
        }
    }
    if (definition.auto_transform) kind("auto_transform.result", definition.auto_transform->result);
    if (definition.harvest) {
        kind("harvest.transforms_to", definition.harvest->transforms_to);
        tool("harvest.tool", definition.harvest->tool);
    }
    if (definition.catching) tool("catching.tool", definition.catching->tool);
}

}  // namespace

// The items come first, and an unknown one throws, so a refused kind logs none of the warnings.
void check_names(const Runtime& zelk_rtd, const MobDefinition& definition) {
    check_items(zelk_rtd, Check(definition), definition);
    warn_of_unknown_names(zelk_rtd, definition);
}

}  // namespace orvane::zelk
