/*
 * Builds three sizes of one creature from a shared prototype and hands them over as a single mod.
 * The size and the bounce speed given to slime_prototype() end up in the definition, where the two
 * callbacks read them back from the mob, so the same pair serves all three kinds. On a kill the
 * size selects the next smaller kind, and two of it are spawned beside the dying slime. The
 * callbacks keep no state of their own, and chance comes from the runtime's random source.
 */
#include "mob_slime/mob_slime.h"

#include <array>

#include "zelk/spawning/lifecycle.h"
#include "zelk/utils/generic_functions.h"

namespace orvane::mob_slime {
namespace {

void mob_slime_bounce(zelk::Mob& mob, Seconds, Seconds) {
    // The lower edge y1 is negative, so the point lies 0.01 under the slime's underside: for
    // slime_L, with y1 at -0.4, it is 0.41 below the position.
    const Vec3 just_below = mob.position().above(mob.collisionbox().y1 - 0.01);
    if (zelk::zelk_is_walkable(mob.zelk_rtd, mob.zelk_rtd.map.content(to_node(just_below)))) return;
    // Sideways motion is kept, as the vertical part alone is replaced.
    mob.object.set_velocity(mob.object.velocity().with_y(mob.data.movement.bounce));
}

// Each of the twelve ordered pairs of different sides is as likely as any other.
std::array<Vec3, 2> draw_two_sides(Random& random) {
    constexpr std::array<Vec3, 4> sides{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
    // The quotient picks the first side and the remainder a step of 1 to 3 from it, which can't
    // lead back to the same side among four. A draw of 7 gives first = 2 and second = (2 + 1 + 1)
    // % 4 = 0, so +z and +x.
    const std::size_t pair = random.index(12);
    const std::size_t first = pair / 3, second = (first + 1 + pair % 3) % sides.size();
    return {sides[first], sides[second]};
}

// Splits the slime, and leaves its own death to the framework.
bool mob_slime_kill(zelk::Mob& mob, Object) {
    const int size = mob.data.generic.size;
    // Other sizes leave no children, which ends the chain at size 1. If all spawns succeed, one
    // slime_L yields two slime_M, and these yield four slime_S.
    if (size != 3 && size != 2) return false;
    // These texts must follow any change to the names in the prototypes below, since the compiler
    // can't check the link.
    const std::string_view child = size == 3 ? "mob_slime:slime_M" : "mob_slime:slime_S";
    // The sides differ, so the two spawn points are at least 1.41 apart, well beyond the 0.25
    // within which activation counts a mob as standing inside something else.
    for (const Vec3 side : draw_two_sides(mob.zelk_rtd.random)) {
        zelk::spawning::spawn_and_check(mob.zelk_rtd, child, mob.getbasepos() + side, "slime_kill_spawn");
    }
    return false;
}

// All that the three slimes differ in.
struct Slime {
    std::string name;
    int size = 0;
    double bounce = 0;
    Box collisionbox;
    double visual_size = 1;
    double die_gain = 1;
    // slime_M and slime_S keep this entry. An initializer for spawn replaces it whole instead of
    // merging with it, so slime_L has to repeat the values that it shares.
    zelk::SpawnEntry spawn{.algorithm = "none", .rate = 0.01, .density = 50, .height = 4, .min_depth = -100};
};

zelk::MobDefinition slime_prototype(const Slime& slime) {
    // The box isn't scaled by visual_size, so both must be set for each slime: slime_M is drawn at
    // 0.75, but its box is 0.3 wide to a side where slime_L has 0.5.
    const zelk::Graphics3d model{
        .mesh = "mob_slime_slime.b3d",
        .textures = {"mob_slime_slime_mesh.png"},
        .collisionbox = slime.collisionbox,
        .visual_size = Vec3{1, 1, 1} * slime.visual_size,
    };
    // clang-format off
    return {
        .name = slime.name,
        .modname = "mob_slime",
        .factions = {.member = {"underground"}},
        .generic = {
            .description = "Slime",
            .base_health = 1,
            .envid = "on_ground_1",
            .armor_groups = Groups{{"fleshy", 40}, {"deamon", 30}},
            .groups = zelk::not_in_creative_inventory,
            .size = slime.size,
            .on_kill_callback = mob_slime_kill,
            .custom_on_step_handler = mob_slime_bounce,
        },
        .movement = {.min_accel = 0.1, .max_accel = 0.2, .max_speed = 0.5, .pattern = "dont_move",
                     .bounce = slime.bounce},
        .combat = zelk::Combat{
            .starts_attack = true,
            .angryness = 0.95,
            .melee = {.maxdamage = 0.5, .range = 2, .speed = 5},
        },
        .spawning = {.primary_algorithms = {slime.spawn}},
        .sound = {.die = SoundSpec{.name = "mob_slime_die", .gain = slime.die_gain, .max_hear_distance = 4}},
        .states = {{.name = "default", .movgen = "none", .typical_state_time = 300, .graphics_3d = model}},
    };
    // clang-format on
}

}  // namespace

zelk::MobDefinition slime_L_prototype() {
    // clang-format off
    return slime_prototype({
        .name = "slime_L",
        .size = 3,
        .bounce = 5,
        .collisionbox = {-0.5, -0.4, -0.5, 0.5, 0.4, 0.5},
        .visual_size = 1,
        .die_gain = 0.7,
        .spawn = {.algorithm = "deep_large_caves_spawner", .rate = 0.01, .density = 50, .height = 4, .min_depth = -100,
                  .respawndelay = 60},
    });
    // clang-format on
}

zelk::MobDefinition slime_M_prototype() {
    return slime_prototype({
        .name = "slime_M",
        .size = 2,
        .bounce = 4,
        .collisionbox = {-0.3, -0.2, -0.3, 0.3, 0.2, 0.3},
        .visual_size = 0.75,
        .die_gain = 0.5,
    });
}

zelk::MobDefinition slime_S_prototype() {
    return slime_prototype({
        .name = "slime_S",
        .size = 1,
        .bounce = 3,
        .collisionbox = {-0.15, -0.1, -0.15, 0.15, 0.1, 0.15},
        .visual_size = 0.5,
        .die_gain = 0.3,
    });
}

ModInfo mod_info() {
    return zelk::creature_mod({
        .name = "mob_slime",
        .version = "0.0.13",
        .log = {.loading = "MOD: mob_slime mod loading ...", .loaded = "MOD: mob_slime mod              version "},
        .kinds = {slime_L_prototype(), slime_M_prototype(), slime_S_prototype()},
    });
}

}  // namespace orvane::mob_slime
