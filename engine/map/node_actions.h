#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_guard.h"
#include "engine/items/content_registry.h"
#include "engine/map/chunk_table.h"
#include "platform/random.h"

namespace orvane::engine {

// Runs the periodic node actions. Each block has its own step within an action's interval, fixed by its position, so
// the work is spread evenly and every node has its chance exactly once per interval.
class NodeActions {
public:
    // With the actions that are registered by now.
    NodeActions(CallbackGuard&, ContentRegistry&, const ChunkTable&);

    void step(Random&);

private:
    struct Action {
        ModName mod;
        const AbmDef& def;
        const NodeSet& nodes;
        const NodeSet* neighbors;  // null when any will do
    };

    void choose(const Action&, Random&);
    void choose_in(const Block&, const Action&, Random&);
    void run(const Action&, NodePos);
    bool has_neighbor(NodePos, const NodeSet&) const;

    CallbackGuard& guard_;
    const ChunkTable& chunks_;
    std::vector<Action> actions_;
    std::vector<NodePos> chosen_;
    std::int64_t steps_ = 0;
};

}  // namespace orvane::engine
