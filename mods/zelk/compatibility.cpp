/*
 * Keeps entity and node names from older worlds usable by registering types that convert, freeze
 * or remove what was saved under them. A forwarding type adds its replacement when it is activated
 * and then takes itself away. For a kind that is switched off, the world's switch decides between
 * a frozen entity that hands back its saved data unchanged and one that vanishes. Old wool is
 * replaced node by node while the world runs.
 */
#include "zelk/compatibility.h"

#include "zelk/spawning/lifecycle.h"
#include "zelk/spawning/spawner.h"

namespace orvane::zelk {
namespace {

class ForwardingEntity final : public Entity {
public:
    ForwardingEntity(Runtime& zelk_rtd, std::string replacement_name, OldData old_data)
        : zelk_rtd_(zelk_rtd), replacement_name_(std::move(replacement_name)), old_data_(old_data) {}

    void on_activate(std::string_view staticdata) override {
        // Without a position there is no place for a replacement, and the old entity just goes.
        if (const auto pos = object.position()) {
            // The replacement is added while the old entity is still there. Predecessor::leaving
            // announces this, so that activation can allow for a second object at the same spot.
            spawning::add_replacement(zelk_rtd_, replacement_name_, *pos, old_data_ == OldData::keep ? staticdata : "",
                                      Predecessor::leaving);
        }
        object.remove();
    }

private:
    Runtime& zelk_rtd_;
    std::string replacement_name_;
    OldData old_data_;
};

// It keeps its permanent data, so that it is its old self again once its kind is back. Without any it stands for no
// mob that ever lived: it is a birth, a spawn or a builder's mob of a kind that is off, and none of it is left.
class FrozenMob final : public Entity {
public:
    void on_activate(std::string_view staticdata) override {
        if (staticdata.empty()) return object.remove();
        // The view is copied because the data must last until get_staticdata() hands it back,
        // perhaps much later.
        staticdata_ = staticdata;
        // This class has no step of its own, so nothing would later stop a speed that was left
        // over.
        object.set_velocity({});
        object.set_acceleration({});
    }

    std::string get_staticdata() override { return staticdata_; }

private:
    std::string staticdata_;
};

void disable_kind(Runtime& zelk_rtd, const std::string& mob_name) {
    // The frozen type takes the mob's own name, so saved entities of the kind load as FrozenMob.
    // The cleanup of spawners below belongs to deletion and isn't reached from here.
    if (!zelk_rtd.switches.zelk_delete_disabled_mobs) {
        zelk_rtd.registry.register_entity(
            {.name = mob_name, .groups = {{"immortal", 1}}, .create = [] { return std::make_unique<FrozenMob>(); }});
        return;
    }
    spawning::register_vanishing_entity(zelk_rtd, mob_name);
    // Its spawners may date from any algorithm that the kind has ever named.
    for (const auto& [name, algorithm] : zelk_rtd.zelk_spawn_algorithms) {
        // An algorithm may come without a cleanup function.
        if (algorithm.initialize_cleanup) algorithm.initialize_cleanup(zelk_rtd, mob_name);
    }
}

}  // namespace

void register_forwarding_entity(Runtime& zelk_rtd, EntityDef old_type, std::string replacement_name, OldData old_data) {
    // The factory can run many times, so it keeps the name and gives a copy to each entity. The
    // runtime is held by reference and must outlive the registered type.
    old_type.create = [&zelk_rtd, replacement_name = std::move(replacement_name), old_data] {
        return std::make_unique<ForwardingEntity>(zelk_rtd, replacement_name, old_data);
    };
    zelk_rtd.registry.register_entity(std::move(old_type));
}

void register_compatibility_entity(Runtime& zelk_rtd, const std::string& mob_name) {
    // For "mob_slime:slime_L" this gives "mob_slime:slime_L__default". The saved data is kept, so
    // the mob carries on under its present name.
    const std::string old_name = mob_name + "__default";
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK: registering compatibility entity: >:", old_name, "<");
    register_forwarding_entity(zelk_rtd, {.name = old_name}, mob_name, OldData::keep);
}

void register_compatibility_spawner(Runtime& zelk_rtd, std::string_view mob_name, std::string_view suffix) {
    // An empty suffix gives the old name. The new spawner gets no saved data and starts afresh.
    const EntityDef old_type{
        .name = spawning::spawner_name(mob_name, ""), .collisionbox = {}, .look = {.textures = {invisible_texture}}};
    register_forwarding_entity(zelk_rtd, old_type, spawning::spawner_name(mob_name, suffix), OldData::discard);
}

void blacklisthandling(Runtime& zelk_rtd, const std::string& mob_name) {
    // An existing type means that the name is in use, and it is left untouched. Otherwise the kind
    // was refused by the blacklist and still needs a type for its saved mobs.
    if (zelk_rtd.registry.entity_def(mob_name)) {
        zelk_rtd.log(LOGLEVEL_ERROR, "ZELK: ", mob_name, " already known not registering mob with same name!");
        return;
    }
    disable_kind(zelk_rtd, mob_name);
    zelk_rtd.log(LOGLEVEL_INFO, "ZELK: ", mob_name, " was blacklisted");
}

void register_legacy_conversions(Runtime& zelk_rtd) {
    for (const std::string_view colour : {"white", "grey", "brown", "black"}) {
        const Node wool{zelk_rtd.registry.content_id(str("wool:", colour))};
        // With interval and chance both at 1, loaded nodes are converted about once a second. A
        // converted node no longer matches the name, so it is changed once. The action copies
        // wool, which is local to the loop.
        zelk_rtd.registry.register_abm({
            .nodenames = {str("animalmaterials:wool_", colour)},
            .interval = 1,
            .chance = 1,
            .action = [&map = zelk_rtd.map, wool](NodePos pos, Node) { map.set_node(pos, wool); },
        });
    }
}

}  // namespace orvane::zelk
