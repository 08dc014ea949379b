/*
 * Carries out one blast in a single call to run. It sweeps cube-shaped rings outwards from the
 * centre, and TNT met on the way raises the radius that the loop is still working towards. Drops
 * are pooled by item name and thrown out as full stacks, with the remainders following at the end.
 * Objects nearby are hurt and pushed once the hole is finished.
 */
#include "tnt/explosion.h"

#include <algorithm>
#include <utility>

namespace orvane::tnt {
namespace {

constexpr Seconds chain_fuse = 1;
constexpr double min_distance = 0.01;  // keeps the damage at the very centre finite

int loss_prob(std::string_view item) {
    if (item == "default:cobble") return 3;
    if (item == "default:dirt") return 4;
    return 0;
}

// From the starting radius of 2, four absorbed blocks lead to 6; further ones add 0.5 each until
// the radius is past 10, then 0.3.
double growth(double radius) {
    return radius <= 5 ? 1 : radius <= 10 ? 0.5 : 0.3;
}

}  // namespace

Explosion::Explosion(Tnt& tnt, NodePos center)
    : tnt_(tnt),
      host_(tnt.host_),
      map_(tnt.map_),
      random_(host_.random()),
      flammable_(host_.registry().node_set({"group:flammable"})),
      nodes_(tnt.nodes_),
      center_(center) {}

void Explosion::run() {
    // The inner rings are swept again with each new one, which leaves the hole clean inside and ragged at its edge.
    while (dr_ < radius_) {
        // Counted up before the sweep, so the last ring is the radius rounded up: a radius of 6.5
        // ends with ring 7.
        ++dr_;
        for (int ring = 1; ring <= dr_; ++ring) sweep(ring);
    }
    // Comes before the remaining heaps are ejected, so those fly with their own speed and miss the
    // push.
    throw_objects();
    host_.print(str("TNT exploded=", tnts_, " radius=", radius_, " destroyed=", destroyed_));
    for (Heap& heap : pool_) eject_drops(heap, center_);
    add_smoke();
}

// The shell of the cube that reaches `ring` nodes from the centre, face by face.
void Explosion::sweep(int ring) {
    const auto visit = [&](int x, int y, int z) { hit(center_ + NodePos{x, y, z}, ring == 1); };
    // The later faces leave out the edges covered by earlier ones, so each place is visited once.
    // Ring 1 gives 18 + 6 + 2 = 26 places, and the centre is not among them.
    for (const int x : {-ring, ring}) {
        for (int y = -ring; y <= ring; ++y) {
            for (int z = -ring; z <= ring; ++z) visit(x, y, z);
        }
    }
    for (const int y : {-ring, ring}) {
        for (int x = 1 - ring; x < ring; ++x) {
            for (int z = -ring; z <= ring; ++z) visit(x, y, z);
        }
    }
    for (const int z : {-ring, ring}) {
        for (int x = 1 - ring; x < ring; ++x) {
            for (int y = 1 - ring; y < ring; ++y) visit(x, y, z);
        }
    }
}

void Explosion::hit(NodePos pos, bool is_neighbor) {
    const ContentId id = map_.content(pos);
    // Passing over flames keeps those set by an earlier sweep from being blown out by the next.
    if (id == ContentId::air || id == ContentId::ignore || id == nodes_.flame || id == nodes_.boom) return;
    if (id == nodes_.tnt || id == nodes_.tnt_burning) {
        meet_tnt(pos);
    } else if (is_neighbor || random_.range(1, 5) <= 4) {
        destroy(pos, id);
    }
}

void Explosion::meet_tnt(NodePos pos) {
    // At the limit the TNT is lit to explode by itself a second later; below it, the block is
    // swallowed and enlarges this blast.
    if (radius_ >= tnt_.radius_max_) return tnt_.ignite(pos, chain_fuse);
    radius_ += growth(radius_);
    map_.remove_node(pos);
    ++tnts_;
}

void Explosion::destroy(NodePos pos, ContentId id) {
    ++destroyed_;
    const bool burns = flammable_.contains(id);
    map_.set_node(pos, {burns ? nodes_.flame : ContentId::air});
    if (dr_ == radius_) map_.check_for_falling(pos);
    // What burns leaves a flame and no drops, though it has been counted as destroyed.
    if (burns) return;

    for (const ItemStack& drop : host_.interaction().node_drops(id)) {
        Heap& heap = heap_for(drop);
        for (int item = 0; item < drop.count; ++item) add_drop(heap, pos);
    }
}

// The reference holds only until the next new kind is added, since the vector may then move its
// heaps.
Explosion::Heap& Explosion::heap_for(const ItemStack& drop) {
    const auto found = std::ranges::find_if(pool_, [&](const Heap& heap) { return heap.one.name == drop.name; });
    if (found != pool_.end()) return *found;
    return pool_.emplace_back(Heap{.one = ItemStack(drop).take(),
                                   .stack_max = host_.registry().stack_max(drop.name),
                                   .loss_prob = loss_prob(drop.name)});
}

void Explosion::add_drop(Heap& heap, NodePos origin) {
    if (heap.loss_prob > 0 && random_.one_in(heap.loss_prob)) return;
    // A full stack appears where its last item came from, and the heap starts again from 0.
    if (++heap.count == heap.stack_max) eject_drops(heap, origin);
}

void Explosion::eject_drops(Heap& heap, NodePos origin) {
    ItemStack stack = heap.one;
    stack.count = std::exchange(heap.count, 0);
    const Object item = host_.objects().add_item(origin.center(), std::move(stack));
    if (!item) return;
    const auto sideways = [this] { return static_cast<double>(random_.range(-3, 3)); };
    item.set_acceleration({0, -10, 0});
    // With a pull of 10 downwards, a start at 10 upwards rises for one second, about 5 nodes high.
    item.set_velocity({sideways(), 10, sideways()});
}

void Explosion::throw_objects() {
    const Vec3 push{radius_ / 2, radius_, radius_ / 2};
    for (const Object& object : host_.objects().inside_radius(center_.center(), radius_ * 2)) {
        const std::optional<Vec3> pos = object.position();
        if (!pos) continue;
        const Vec3 away = *pos - center_.center();
        // Read before the punch, so that a knockback from it does not enter the speed set below.
        const Vec3 velocity = object.velocity();
        if (object.entity_name() != dropped_item_name) {
            // Falls off with distance: a radius of 2 does 10 at 4 nodes and 20 at 2.
            const double damage = radius_ * 20 / std::max(away.length(), min_distance);
            object.punch({.hitter = object, .tool = {.damage_groups = {{"fleshy", damage}}}, .direction = away});
        }
        object.set_velocity(away + push + velocity);
    }
}

void Explosion::add_smoke() {
    const Vec3 reach = Vec3{1, 1, 1} * (radius_ + 1);
    host_.add_particles({.amount = 100,
                         .time = 0.1,
                         .pos = {center_.center() - reach, center_.center() + reach},
                         .acceleration = {{-0.5, 5, -0.5}, {0.5, 5, 0.5}},
                         .lifetime = {0.1, 1},
                         .size = {8, 15},
                         .texture = "tnt_smoke.png"});
}

}  // namespace orvane::tnt
