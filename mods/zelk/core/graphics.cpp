/*
 * Decides how a kind of mob looks in a state and keeps a living mob's animation and facing up to
 * date. The find_ functions and graphics_by_statename() work from the definition alone, so their
 * results can be kept with the kind. set_animation() and show_burning() act on one mob: a sprite
 * gets a row of its sheet, while a model goes through play(), which remembers the current
 * animation in dynamic_data. update() turns the mob towards whatever holds its attention.
 */
#include "zelk/core/graphics.h"

#include "zelk/core/mob_state.h"

namespace orvane::zelk::graphics {
namespace {

constexpr int burning_row = 1;  // of a sprite sheet, whose first row shows every other animation

// The box is one node wide and centred on the position: a visible height of 2 reaches from -1 to
// 1.
GraphicsInfo as_sprite(const Graphics2d& sprite, std::string_view sheet) {
    const double half_height = sprite.visible_height / 2;
    return {
        .mode = GraphicsMode::sprite_2d,
        .collisionbox = {-0.5, -half_height, -0.5, 0.5, half_height, 0.5},
        .look = {.visual = sprite.visual,
                 .textures = {str(sheet, ".png^[makealpha:128,0,0^[makealpha:128,128,0")},
                 .visual_size = {sprite.sprite_scale.x, sprite.sprite_scale.y, 1},
                 .spritediv = sprite.sprite_div},
    };
}

const Animation* find_animation(const MobDefinition& definition, std::string_view name) {
    const auto entry = definition.animation.find(name);
    return entry == definition.animation.end() ? nullptr : &entry->second;
}

// Animations are compared by address, which works because they stay in place inside the kind's
// definition. Asking again for the current one sends nothing, so it is not restarted, and null
// leaves both the mob and the record alone.
void play(Mob& mob, const Animation* wanted) {
    if (wanted && std::exchange(mob.dynamic_data.animation, wanted) != wanted) mob.object.set_animation(*wanted);
}

}  // namespace

GraphicsInfo as_model(const Graphics3d& model) {
    return {
        .mode = GraphicsMode::model_3d,
        .collisionbox = model.collisionbox,
        .look = {.visual = model.visual,
                 .mesh = model.visual == "mesh" ? model.mesh : "",
                 .textures = model.textures,
                 .visual_size = model.visual_size},
    };
}

GraphicsInfo graphics_by_statename(const Services& zelk_rtd, const MobDefinition& definition,
                                   std::string_view state_name) {
    const State& fallback = mob_state::default_state(definition);
    const State& state = mob_state::state_or_default(definition, state_name);
    // Model and sprite fall back separately. A state with only a sprite of its own still shows the
    // default state's model while 3D mode is on.
    const auto& model = state.graphics_3d ? state.graphics_3d : fallback.graphics_3d;
    const auto& sprite = state.graphics ? state.graphics : fallback.graphics;

    if (model && !zelk_rtd.switches.zelk_disable_3d_mode) return as_model(*model);
    if (sprite) {
        const std::string suffix = state_name == "default" ? "" : str("__", state_name);
        return as_sprite(*sprite, str(definition.modname, definition.name, suffix));
    }
    zelk_rtd.zelk_print(definition.full_name(), " in state ", dump(state.name));
    zelk_rtd.zelk_print("there ain't even 2d graphics available");
    return model ? as_model(*model) : GraphicsInfo{};
}

void set_animation(Mob& mob, std::string_view name) {
    set_animation(mob, find_named_animation(mob.data, name));
}

void set_animation(Mob& mob, const NamedAnimation& animation) {
    if (animation.name.empty()) {
        mob.zelk_rtd.dbg_zelk.graphics.lvl2("ZELK: no animation to set for ", mob.data.name);
    } else if (mob.kind.graphics.mode == GraphicsMode::sprite_2d) {
        mob.object.set_sprite_row(animation.burning ? burning_row : 0, true);
    } else {
        play(mob, animation.model);
    }
}

// The result views the characters of `name` and points into the definition, so it must not outlive
// either.
NamedAnimation find_named_animation(const MobDefinition& definition, std::string_view name) {
    return {.name = name, .model = find_animation(definition, name), .burning = name == "burning"};
}

// Without a walk animation the name stays empty, which set_animation() ignores, whereas a missing
// stand animation becomes "stand". The names view the definition's own strings, so the definition
// must stay in place.
RideLooks find_ride_looks(const MobDefinition& definition) {
    if (!definition.ride) return {};
    const Ride& ride = *definition.ride;
    return {
        .walk = find_named_animation(definition, ride.walk_anim ? std::string_view(*ride.walk_anim) : ""),
        .stand = find_named_animation(definition, ride.stand_anim ? std::string_view(*ride.stand_anim) : "stand"),
        .stand_state = ride.state_stand ? mob_state::get_state_by_name(definition, *ride.state_stand) : nullptr,
    };
}

std::vector<const Animation*> find_burning_animations(const MobDefinition& definition) {
    std::vector<const Animation*> animations;
    for (const State& state : definition.states) {
        const Animation* variant = find_animation(definition, str(state.animation, "_burning"));
        // Null is stored too, because show_burning() finds an entry by its state's index.
        animations.push_back(variant ? variant : find_animation(definition, "burning"));
    }
    return animations;
}

void show_burning(Mob& mob) {
    if (mob.kind.graphics.mode == GraphicsMode::sprite_2d) return mob.object.set_sprite_row(burning_row, true);
    // The index is the distance from the start of the list, so the third state gives 2. This holds
    // only while the current state is an element of this kind's own `data.states`; a copy of a
    // state would give a meaningless index.
    const auto state = static_cast<std::size_t>(&mob.current_state() - mob.data.states.data());
    play(mob, mob.kind.burning_animations.at(state));
}

void face(Mob& mob, Vec3 point) {
    // A sprite needs a quarter turn more than a model to face the same way.
    const double sprite_offset = mob.kind.graphics.mode == GraphicsMode::sprite_2d ? pi / 2 : 0;
    mob.object.set_yaw(zelk_calc_direction(mob.position(), point).xz + sprite_offset);
}

bool update(Mob& mob, Seconds, Seconds) {
    const AttentionData* attention = mob.dynamic_data.attention.get();
    if (!attention || !mob.data.attention) return true;
    const auto& threshold = mob.data.attention->watch_threshold;
    // The value must exceed the threshold, not just equal it. A target without a position leaves
    // the mob facing as before, and the hook returns true in either case, so later hooks still
    // run.
    if (threshold && attention->current_value > *threshold) {
        if (const auto watched = attention->most_relevant_target.position()) face(mob, *watched);
    }
    return true;
}

}  // namespace orvane::zelk::graphics
