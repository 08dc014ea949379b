/*
 * Registers a door as one item and four nodes: a bottom and a top half, each in two forms. The
 * item sets both halves, a right click swaps both to the other form, and digging one digs the
 * other. The halves hold no link to each other; each is found by position and expected id, and
 * toggling or digging acts on the pair only if that check succeeds. A locked door keeps its owner
 * in the metadata of both halves.
 */
#include <functional>

#include "default/placing.h"
#include "doors/doors.h"
#include "doors/hinged.h"

namespace orvane::doors {
namespace {

constexpr std::string_view owner_key = "doors_owner";

// One of a door's four nodes. The two forms are the two positions of its leaf.
struct Half {
    bool top = false;
    bool mirrored = false;

    Half partner() const { return {!top, mirrored}; }
    Half toggled() const { return {top, !mirrored}; }
    NodePos partner_pos(NodePos pos) const { return top ? pos.below() : pos.above(); }
    // For a door "d" this gives "d_b_1" and "d_t_1", or "d_b_2" and "d_t_2" when mirrored. Door
    // finds neighbouring doors by searching for pieces of these names, so the pattern cannot be
    // changed here alone.
    std::string node_name(std::string_view door) const { return str(door, top ? "_t_" : "_b_", mirrored ? 2 : 1); }
};

// What the item and the halves of one kind of door do.
class Door {
public:
    Door(Host& host, std::string_view name, bool locked) : host_(host), name_(name), locked_(locked) {}

    // A click that the pointed node handles itself ends here, so clicking an existing door toggles
    // it and places nothing. Room, placer and protection are all checked before the first half is
    // set, which avoids leaving half a door or taking the item for nothing.
    void place(ItemStack& stack, const Player& placer, const PointedThing& pointed) const {
        if (!pointed.is_node() || default_::pass_click_on(host_, pointed.under, placer, stack)) return;
        const NodePos bottom = pointed.above, top = bottom.above();
        if (!default_::is_buildable_to(host_, bottom) || !default_::is_buildable_to(host_, top) || !placer) return;

        Interaction& interaction = host_.interaction();
        const std::string player = placer.name();
        if (interaction.is_protected(bottom, player) || interaction.is_protected(top, player)) {
            interaction.record_protection_violation(bottom, player);
            return;
        }

        const auto facing = static_cast<std::uint8_t>(dir_to_facedir(placer.look_dir()));
        // Adding 3 steps back by one without going negative. Facing 0 looks along +z and gives
        // index 3, which is -x, the placer's left.
        const NodePos left = default_::facing_directions[(facing + 3) % 4];
        // A bottom half of the same kind on the left makes this the right wing of a double door,
        // so it starts out mirrored.
        const bool mirrored = name_holds(bottom + left, str(name_, "_b_"));
        set_half(bottom, {.top = false, .mirrored = mirrored}, facing, player);
        set_half(top, {.top = true, .mirrored = mirrored}, facing, player);
        default_::use_up(host_, stack);
    }

    // The first form turns by 1 and the mirrored one by 3, so two clicks cancel out: facing 0
    // becomes 1, then (1 + 3) % 4 = 0. Both halves get the facing derived from the partner, so
    // they agree afterwards.
    void toggle(Half half, NodePos pos, const Player& player) const {
        if (!admits(pos, player) || !is_complete(half, pos)) return;
        Map& map = host_.map();
        const NodePos other = half.partner_pos(pos);

        // A half that was tipped over comes upright again.
        const auto facing = static_cast<std::uint8_t>((map.get_node(other).param2 + (half.mirrored ? 3 : 1)) % 4);
        // Swapped rather than set, because the owner in the metadata must still be there for
        // admits at the next click.
        map.swap_node(other, {id(half.partner().toggled()), facing});
        map.swap_node(pos, {id(half.toggled()), facing});
        // half still describes the form before the swap. The comparison is true if the door was
        // closed: a right wing in its mirrored form, or any other door in its first form. The
        // neighbours alone decide is_right, so asking after the swap makes no difference.
        play_toggle_sound(host_, pos, half.mirrored == is_right(pos));
    }

    // A locked door without an owner admits nobody.
    bool admits(NodePos pos, const Player& player) const {
        return !locked_ || (player && host_.map().meta(pos, owner_key) == player.player_name());
    }

    // The check also ends the recursion: digging the partner calls this again from the other side,
    // where the first half is already gone.
    void dig_partner(Half half, NodePos pos, const Player& digger) const {
        if (is_complete(half, pos)) host_.interaction().dig(half.partner_pos(pos), digger);
    }

private:
    ContentId id(Half half) const { return host_.registry().content_id(half.node_name(name_)); }

    // The partner must be of the same door and in the same form, so halves that have come apart do
    // not move together.
    bool is_complete(Half half, NodePos pos) const {
        return host_.map().content(half.partner_pos(pos)) == id(half.partner());
    }

    bool name_holds(NodePos pos, std::string_view text) const {
        return host_.registry().content_name(host_.map().content(pos)).find(text) != std::string_view::npos;
    }

    // Whether this seems to be the right wing of a double door, which is closed in its mirrored form.
    bool is_right(NodePos pos) const {
        const auto beside = [&](std::string_view text) {
            return name_holds(pos + NodePos{-1, 0, 0}, text) || name_holds(pos + NodePos{0, 0, -1}, text);
        };
        return beside("door_") && beside("_1");
    }

    // The owner goes on both halves because either one can be clicked or dug, and admits reads the
    // metadata of the node it is given.
    void set_half(NodePos pos, Half half, std::uint8_t facing, std::string_view placer) const {
        Map& map = host_.map();
        map.set_node(pos, {id(half), facing});
        if (!locked_) return;
        map.set_meta(pos, owner_key, placer);
        map.set_meta(pos, "infotext", str("Owned by ", placer));
    }

    Host& host_;
    // An owned copy, since the callbacks live on after the string passed to register_door may be
    // gone.
    std::string name_;
    bool locked_;
};

// Four edges come first, then the two broad faces. One of those shows the front image flipped, so
// that both sides of the leaf match, and the mirrored form exchanges the two.
std::vector<Tile> faces(const DoorTiles& tiles, bool mirrored) {
    const std::string flipped = tiles.front + "^[transformfx";
    std::vector<Tile> faces(4, tiles.side);
    faces.emplace_back(mirrored ? flipped : tiles.front);
    faces.emplace_back(mirrored ? tiles.front : flipped);
    return faces;
}

// Only the bottom half drops the item; as both halves are dug together, a door yields one item and
// not two. The callbacks hold copies of the door and of the half they belong to. The rule for
// digging is the same as for opening, so a locked door can be dug by its owner alone.
NodeDef half_node(const Door& door, std::string_view name, const DoorDef& def, Half half) {
    return {
        .name = half.node_name(name),
        .drawtype = DrawType::nodebox,
        .tiles = faces(half.top ? def.tiles_top : def.tiles_bottom, half.mirrored),
        .node_box = {.boxes = half.top ? def.node_box_top : def.node_box_bottom},
        .selection_box = {.boxes = half.top ? def.selection_box_top : def.selection_box_bottom},
        .paramtype2 = ParamType2::facedir,
        .lit = true,
        .sunlight_propagates = def.sunlight,
        .groups = def.groups.with("not_in_creative_inventory", 1),
        .drop = half.top ? DropTable::nothing() : DropTable::of({name, 1}),
        .sounds = def.sounds,
        .can_dig = std::bind_front(&Door::admits, door),
        .after_dig_node = [=](NodePos pos, Node, const Player& digger) { door.dig_partner(half, pos, digger); },
        .on_rightclick = [=](NodePos pos, Node, const Player& player, ItemStack&) { door.toggle(half, pos, player); },
    };
}

}  // namespace

void register_door(Host& host, std::string_view name, const DoorDef& def) {
    const Door door(host, name, def.only_placer_can_open);
    host.registry().register_craftitem({.name = std::string(name),
                                        .description = def.description,
                                        .inventory_image = def.inventory_image,
                                        .on_place = std::bind_front(&Door::place, door)});
    // All four nodes must be registered, because toggling asks for the id of the opposite form of
    // both halves.
    for (const bool mirrored : {false, true}) {
        for (const bool top : {false, true}) host.registry().register_node(half_node(door, name, def, {top, mirrored}));
    }
}

}  // namespace orvane::doors
