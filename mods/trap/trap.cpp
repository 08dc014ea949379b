/*
 * Lets a player carry a trap as an item, set it down as an entity and find it turned into a node
 * once it has caught something. The entity searches its surroundings at intervals, removes the
 * vombies it finds and puts the node in its own place. Punching it before that gives the item
 * back. The load function registers all three forms and the recipe.
 */
#include "trap/trap.h"

#include "zelk/spawning/lifecycle.h"
#include "zelk/utils/equipment.h"

namespace orvane::trap {
namespace {

constexpr const char* trap_item = "trap:undead";
constexpr const char* trap_entity = "trap:undead_ent";
constexpr const char* trap_texture = "trap_undead.png";
// The kind is known here by its name alone, and its mod isn't among the dependencies in
// mod_info().
constexpr const char* vombie = "animal_vombie:vombie";

class Trap final : public Entity {
public:
    Trap(Host& host, Node sprung) : host_(host), sprung_(sprung) {}

    void on_step(Seconds) override {
        if (!pace_.new_second(host_.clock())) return;
        // Read before remove(), because the node goes where the trap stood.
        const Vec3 pos = *object.position();
        if (!catch_vombies(pos)) return;
        object.remove();
        host_.map().set_node(to_node(pos), sprung_);
    }

    void on_punch(const Punch& punch) override {
        // A hitter that is no player converts to an empty Player, and the punch does nothing.
        if (const Player player = punch.hitter.as_player()) zelk::equipment::pick_up(object, player, trap_item);
    }

private:
    // Takes all vombies within 2 nodes instead of stopping at the first. Three in reach are all
    // removed, yet they leave one node with one vombie as its drop.
    bool catch_vombies(Vec3 pos) {
        constexpr double reach = 2;
        bool caught = false;
        for (const Object near : host_.objects().inside_radius(pos, reach)) {
            auto* mob = near.entity<zelk::Mob>();
            // Objects that aren't mobs, the trap itself included, give null here. A mob that is
            // already removed must not spring the trap.
            if (!mob || mob->removed || mob->kind.name != vombie) continue;
            zelk::spawning::remove(*mob);
            caught = true;
        }
        return caught;
    }

    Host& host_;
    Node sprung_;
    zelk::equipment::OncePerSecond pace_;
};

void register_trap(Host& host) {
    host.log(LogLevel::action, "MOD: trap mod loading ...");
    Registry& registry = host.registry();
    // The node comes first, because the entity's factory needs its id. The factory outlives this
    // function, so it copies sprung, while host is held by reference and must live as long as
    // traps can be created.
    const Node sprung{registry.register_node({
        .name = "trap:cought_vombie",
        .description = "Trap containing vombie",
        .tiles = {"trap_cought_vombie.png"},
        .light_source = 2,
        .groups = {{"snappy", 3}},
        .drop = DropTable::of(vombie),
    })};
    registry.register_entity({
        .name = trap_entity,
        .physical = true,
        .groups = {{"immortal", 1}},
        .look = {.visual = "cube", .textures = std::vector<std::string>(6, trap_texture)},
        .create = [&host, sprung] { return std::make_unique<Trap>(host, sprung); },
    });
    registry.register_craftitem({
        .name = trap_item,
        .description = "Trap for undead mobs",
        .inventory_image = zelk::equipment::cube_image(trap_texture, trap_texture),
        .on_place = zelk::equipment::set_down(host.objects(), trap_entity),
    });
    const std::string wood = "default:wood", bait = "animalmaterials:scale_golden";
    registry.register_craft(
        ShapedRecipe{.output = trap_item, .rows = {{wood, wood, wood}, {wood, bait, wood}, {wood, wood, wood}}});
    host.log(LogLevel::action, "MOD: trap mod                    version 0.0.3 loaded");
}

}  // namespace

ModInfo mod_info() {
    return {.name = "trap", .depends = {"zelk", "animalmaterials"}, .load = run_mod<register_trap>};
}

}  // namespace orvane::trap
