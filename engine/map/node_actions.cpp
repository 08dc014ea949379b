/*
 * Gives each registered action its turn in every step: first the nodes due are drawn by chance
 * from a share of each chunk's blocks, then the action is run on them one after another. Choosing
 * and running alternate by action, so a later action sees what earlier ones did to the map. The
 * step counter and a phase derived from the chunk's position decide which blocks are due.
 */
#include "engine/map/node_actions.h"

#include <cmath>

#include "engine/step.h"

namespace orvane::engine {

namespace {

// From this chance on, leaping from one chosen node to the next is quicker than looking at them all.
constexpr int min_chance_to_leap = 8;

// Keeps the chunks of a landscape, whose ground lies in the same blocks of each, from being due together.
std::int64_t phase_of(ChunkPos pos) {
    const std::uint64_t mixed = pos.x + (pos.y + pos.z * std::int64_t{1024}) * 1024;
    // The shift keeps the result from being negative, so that the remainder taken in choose() is a
    // valid turn.
    return static_cast<std::int64_t>(Random(mixed).bits() >> 16);
}

}  // namespace

NodeActions::NodeActions(CallbackGuard& guard, ContentRegistry& registry, const ChunkTable& chunks)
    : guard_(guard), chunks_(chunks) {
    for (const auto& [mod, def] : registry.abms()) {
        const NodeSet* neighbors = def.neighbors.empty() ? nullptr : &registry.node_set(def.neighbors);
        actions_.push_back({mod, def, registry.node_set(def.nodenames), neighbors});
    }
}

// An action may change any node, so it runs only once the choosing is over.
void NodeActions::step(Random& random) {
    for (const Action& action : actions_) {
        choose(action, random);
        for (const NodePos pos : chosen_) run(action, pos);
    }
    ++steps_;
}

void NodeActions::choose(const Action& action, Random& random) {
    chosen_.clear();
    const std::int64_t period = steps_in(action.def.interval);
    for (const Chunk& chunk : chunks_.all()) {
        const std::int64_t turn = (steps_ + phase_of(chunk.pos)) % period;
        // Splits the blocks into `period` runs without gap or overlap. Ten blocks over a period of
        // 4 would give 0-1, 2-4, 5-6 and 7-9. When the period exceeds the number of blocks, some
        // turns are empty.
        const std::int64_t first = turn * blocks_per_chunk / period, end = (turn + 1) * blocks_per_chunk / period;
        if (first == end || !chunk.may_hold_any(action.nodes)) continue;
        for (std::int64_t number = first; number < end; ++number) {
            const Block& block = chunk.blocks[number];
            if (block.content.holds_any(action.nodes)) choose_in(block, action, random);
        }
    }
}

void NodeActions::choose_in(const Block& block, const Action& action, Random& random) {
    const int chance = action.def.chance;
    const auto matches = [&](int index) { return action.nodes.contains(block.content[index]); };
    const auto choose_node = [&](int index) { chosen_.push_back(block.origin + cell_offset(index)); };

    if (chance < min_chance_to_leap) {
        for (int index = 0; index < block_volume; ++index) {
            if (matches(index) && (chance <= 1 || random.one_in(chance))) choose_node(index);
        }
        return;
    }

    // The gaps between successes are geometrically distributed.
    const double scale = 1 / std::log1p(-1.0 / chance);
    const auto gap = [&] {
        // For a chance of 10 and a draw of 0.5, log(0.5) / log(0.9) is 6.58, so six nodes are
        // skipped. The cap applies before the cast, as a draw near 0 gives a huge gap.
        return static_cast<int>(std::min<double>(std::log(1 - random.fraction()) * scale, block_volume));
    };
    // Leaps count all nodes, matching or not, which leaves each matching one its chance of one in
    // `chance`.
    for (int index = gap(); index < block_volume; index += 1 + gap()) {
        if (matches(index)) choose_node(index);
    }
}

void NodeActions::run(const Action& action, NodePos pos) {
    // Looked up anew, because an action run just before may have changed this node or those around
    // it.
    const Cell cell = chunks_.cell_at(pos);
    if (!cell || !action.nodes.contains(cell.content())) return;
    if (action.neighbors && !has_neighbor(pos, *action.neighbors)) return;
    const Node node = cell.block->node(cell.index);
    guard_.run(action.mod, [&] { action.def.action(pos, node); });
}

// Diagonal neighbors count, the center does not, and blocks that are not loaded contribute
// nothing. Asking holds_any() first avoids going through blocks without a wanted kind.
bool NodeActions::has_neighbor(NodePos center, const NodeSet& wanted) const {
    return chunks_.any_block(Area::around(center, 1), [&](const Block& block, const Area& part) {
        return block.content.holds_any(wanted) && any_pos(part, [&](NodePos pos) {
                   return pos != center && wanted.contains(block.content[cell_index(pos)]);
               });
    });
}

}  // namespace orvane::engine
