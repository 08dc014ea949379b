/*
 * Changes a block's ids and the count of each kind together, so that the kinds list exactly the
 * ids present.
 */
#include "engine/map/block.h"

namespace orvane::engine {

void BlockContent::set(int index, ContentId id) {
    const ContentId old = ids_[index];
    if (id == old) return;
    ids_.set(index, id);
    count(id, 1);
    count(old, -1);
    // The kind that is left must be `id`, which was just counted, so the array can go.
    if (kinds_.size() == 1) ids_.fill(id);
}

void BlockContent::fill(ContentId id) {
    ids_.fill(id);
    kinds_ = {{id, block_volume}};
}

void BlockContent::assign(const Layer<ContentId>::Cells& cells) {
    // Comparing the array with itself shifted by one cell shows whether all cells are equal.
    if (std::memcmp(&cells[0], &cells[1], sizeof cells - sizeof cells[0]) == 0) return fill(cells[0]);
    ids_.assign(cells);
    kinds_.clear();
    ids_.for_each_run([this](ContentId id, int length) { count(id, length); });
}

void BlockContent::count(ContentId id, int change) {
    const auto kind = std::ranges::find(kinds_, id, &Kind::id);
    if (kind == kinds_.end()) return kinds_.push_back({id, static_cast<std::uint16_t>(change)});
    kind->count += change;
    if (kind->count == 0) kinds_.erase(kind);
}

}  // namespace orvane::engine
