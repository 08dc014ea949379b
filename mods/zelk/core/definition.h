// A mob definition: all that a creature mod says about a kind. A section that is given switches its feature on.
//
// Distances are in nodes, speeds in nodes per second, times in seconds, angles in radians and chances from 0 to 1.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/definitions.h"
#include "platform/random.h"

namespace orvane::zelk {

class Mob;

// What a killed mob yields: an item string, a list of them, or a function that draws such a list.
class KillResult {
public:
    using Items = std::vector<ItemStack>;

    KillResult() = default;
    KillResult(const char* item) : KillResult({ItemStack(item)}) {}
    KillResult(std::initializer_list<ItemStack> items) : fixed_(items) {}
    template <std::invocable<Random&> Draw>
    KillResult(Draw draw) : draw_(std::move(draw)) {}

    Items draw(Random& random) const { return draw_ ? draw_(random) : fixed_; }

    // The items of one that is no function, which are the same every time.
    const Items* fixed() const { return draw_ ? nullptr : &fixed_; }

private:
    Items fixed_;
    std::function<Items(Random&)> draw_;
};

struct Generic {
    std::string description;  // of the mob item
    double base_health = 1;
    std::string envid;    // the environment it lives in
    Groups armor_groups;  // the percentage of each kind of damage that it takes; the engine's own when none are given
    Groups groups;
    double stepheight = 0;
    KillResult kill_result;
    std::optional<std::string> addoncatch;   // given for a catch in place of the mob item
    Seconds wrong_surface_damage_time = 60;  // it loses a 25th of its health after each such time on a wrong surface
    int size = 0;                            // for the kind's own hooks

    // These two return true to take the hit, or the death, over from the framework.
    std::function<bool(Mob&, Object attacker)> on_hit_callback;
    std::function<bool(Mob&, Object attacker)> on_kill_callback;

    std::function<void(Mob&)> custom_on_activate_handler;
    std::function<void(Mob&, Seconds now, Seconds dtime)> custom_on_step_handler;
    std::function<void(Mob&, const Player& placer, const PointedThing&)> custom_on_place_handler;
};

// Factors on a chasing or fleeing mob's acceleration. One number sets the two horizontal ones.
struct Speedup {
    Speedup(double horizontal = 10) : factors{horizontal, 2, horizontal} {}
    Speedup(double x, double y, double z) : factors{x, y, z} {}

    Vec3 factors;
};

struct Movement {
    bool canfly = false;  // it flies or swims freely in its medium
    double min_accel = 0;
    double max_accel = 0;
    double min_speed = 0;  // a wanderer that is slower takes a new direction
    double max_speed = 0;
    std::string pattern;  // how it wanders
    Speedup follow_speedup;
    Speedup flee_speedup;
    bool guardspawnpoint = false;          // a follower without a target returns to its spawn point
    std::optional<Seconds> teleportdelay;  // a follower that has not reached its target for so long is moved to it
    double max_distance = 1;               // how near a follower comes
    double bounce = 0;                     // for the kind's own hooks
};

struct Catching {
    std::string tool;
    bool consumed = false;
};

struct Harvest {
    std::string tool;  // without one every punch is an attack
    bool tool_consumed = false;
    std::optional<double> max_tool_usage;  // harvests that a tool lasts, unless it is consumed
    std::string result;
    std::string transforms_to;  // the kind it becomes, if any
    Seconds min_delay = -1;     // between two harvests; negative for none
};

struct AutoTransform {
    Seconds delay = 0;  // its age when it changes
    std::string result;
};

struct Melee {
    double maxdamage = 0;  // a blow takes 1, and up to this much more
    double range = 0;
    Seconds speed = 1;  // between attacks
};

struct DistanceAttack {
    std::string attack;  // the projectile entity
    double range = 0;
    std::optional<double> min_range;
    Seconds speed = 1;      // between attacks
    bool balistic = false;  // aims an arc
};

struct SelfDestruct {
    double damage = 0;
    double range = 0;  // of the trigger and the damage
    double node_damage_range = 0;
    Seconds delay = 0;
};

struct Combat {
    bool starts_attack = false;
    std::optional<double> angryness;  // the chance to strike back, to pick a fight, and to fight on after a shot
    bool can_fight = false;           // stands its ground even without angryness
    bool attack_hostile_mobs = false;
    bool sun_sensitive = false;
    Melee melee;
    std::optional<DistanceAttack> distance;
    std::optional<SelfDestruct> self_destruct;
};

// In each step an object within `attention_distance` gains the value of every test that it meets.
struct Attention {
    std::optional<double> hear_distance;
    double hear_distance_value = 0;
    std::optional<double> view_angle;
    double own_view_value = 0;
    bool remote_view = false;  // tests the object's own view direction
    double remote_view_value = 0;
    double attention_distance = 5;
    double attention_distance_value = 0;
    std::optional<double> attention_max;
    double target_switch_offset = 0.5;  // the lead that another object needs to take over
    std::optional<double> watch_threshold;
    std::optional<double> attack_threshold;
    std::function<void(Mob&, Object watched)> watch_callback;
};

// Adds the state "RSVD_hunger", in which the mob walks to food and eats it.
struct Hunger {
    std::vector<std::string> target_nodes;
    std::vector<std::string> target_entities;
    int range = 0;
    double chance = 0.1;
    Seconds typical_walk_time = 45;
    std::string animation = "walk";
    bool keep_food = false;
};

struct RandomDrop {
    std::string result;
    double chance = 0;  // in each step once `min_delay` has passed
    Seconds min_delay = 0;
};

struct Ride {
    double walkspeed = 3;
    double sneakspeed = 0.5;
    double jumpspeed = 30;
    Vec3 attacheoffset{0, 0.5, 0};  // in tenths of a node
    std::optional<std::string> texturemod;
    std::optional<std::string> walk_anim;
    std::optional<std::string> stand_anim;
    std::optional<std::string> state_stand;
};

struct Patrol {
    std::string state;  // one whose generator is "mgen_path"
    bool cycle_path = false;
};

// A good, written with its count, and the one or two prices that each buy it.
struct Offer {
    std::string good;
    std::string price_1;
    std::string price_2;
};

struct Assortment {
    int chance = 1;  // a weight
    std::vector<std::string> goods;
};

struct TraderInventory {
    std::vector<Offer> goods;
    std::vector<Assortment> goodlist;  // if given, each trader shows one of these, at the prices in `goods`
    std::vector<std::string> random_names;
};

struct Factions {
    std::vector<std::string> member;
};

struct SpawnEntry {
    std::string algorithm;
    double rate = 0;                      // of periodic algorithms: the chance for each node
    double density = 0;                   // the distance that the kind keeps from its own
    std::optional<int> height;            // the free air it needs
    std::optional<int> min_depth;         // of cave algorithms: the highest y
    std::optional<Seconds> respawndelay;  // of spawner algorithms
};

struct Spawning {
    std::vector<SpawnEntry> primary_algorithms;
    std::vector<SpawnEntry> secondary_algorithms;  // used where the world switches them on
    std::optional<Seconds> lifetime;
    double density = 0;     // of a kind without primary entries
    std::string algorithm;  // the declaration of old versions, which is refused with a warning
};

struct RandomSound {
    std::vector<SoundSpec> sounds;  // one of them each time
    Seconds min_delta = 0;
    double chance = 0;  // in each step once `min_delta` has passed
};

struct Sounds {
    std::optional<RandomSound> random;
    std::optional<SoundSpec> hit, die, melee, distance, shoot_distance, self_destruct, sun_damage;
    std::optional<SoundSpec> catch_, harvest, random_drop;
};

struct Graphics2d {
    struct Scale {
        double x = 1, y = 1;
    };

    std::string visual = "sprite";
    Scale sprite_scale;
    Appearance::Cells sprite_div;
    double visible_height = 1;  // of the collision box
};

struct Graphics3d {
    std::string visual = "mesh";
    std::string mesh;
    std::vector<std::string> textures;
    Box collisionbox = full_node_box;
    Vec3 visual_size{1, 1, 1};
};

// A number, or a function that is asked each time the state is drawn.
class StateChance {
public:
    StateChance(double chance = 0) : fixed_(chance) {}
    template <std::invocable<Mob&, Seconds, Seconds> Function>
    StateChance(Function function) : function_(std::move(function)) {}

    double fixed() const { return fixed_; }
    double operator()(Mob& mob, Seconds now, Seconds dstep) const {
        return function_ ? function_(mob, now, dstep) : fixed_;
    }

private:
    double fixed_ = 0;
    std::function<double(Mob&, Seconds now, Seconds dstep)> function_;
};

enum class StateMode {
    auto_,     // takes part in the random changes
    user_def,  // entered by a player's order; survives a reload, and holds until it is ended
    combat,    // entered by a fight; does not survive a reload
};

struct State {
    std::string name;
    std::string movgen;  // that of the state "default", unless given
    std::optional<Seconds> typical_state_time;
    StateChance chance;  // to be accepted when it is drawn; "default" follows when none is
    std::string animation;
    StateMode state_mode = StateMode::auto_;

    // A kind looks as its state "default" says.
    std::optional<Graphics2d> graphics;
    std::optional<Graphics3d> graphics_3d;

    std::function<bool(Mob&, const State&)> HANDLER_precondition;
    std::function<void(Mob&)> HANDLER_enter_state;
    std::function<void(Mob&, const State& next)> HANDLER_leave_state;
};

struct MobDefinition {
    std::string name;
    std::string modname;
    Factions factions;
    Generic generic;
    Movement movement;
    std::optional<Catching> catching;
    std::optional<Harvest> harvest;
    std::optional<AutoTransform> auto_transform;
    std::optional<Combat> combat;
    std::optional<Attention> attention;
    std::optional<Hunger> hunger;
    std::optional<RandomDrop> random_drop;
    std::optional<Ride> ride;
    std::optional<Patrol> patrol;
    std::optional<TraderInventory> trader_inventory;
    Spawning spawning;
    Sounds sound;
    std::map<std::string, Animation, std::less<>> animation;
    std::vector<State> states;  // one of them named "default"

    // The name of its entity type and of its mob item.
    std::string full_name() const { return modname + ":" + name; }
};

}  // namespace orvane::zelk
