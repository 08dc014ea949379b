#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/areas.h"
#include "engine/core/chunk_pos.h"
#include "engine/core/item_lists.h"
#include "platform/node.h"

namespace orvane::engine {

inline constexpr int block_volume = block_size * block_size * block_size;

// A node's place in its block: x runs fastest, then y, then z.
constexpr int cell_index(NodePos pos) {
    constexpr int mask = block_size - 1;
    return ((pos.z & mask) * block_size + (pos.y & mask)) * block_size + (pos.x & mask);
}

constexpr NodePos cell_offset(int index) {
    return {index % block_size, index / block_size % block_size, index / (block_size * block_size)};
}

// One value for each node of a block. It takes no memory while they are all the same.
template <typename T>
class Layer {
public:
    using Cells = std::array<T, block_volume>;

    T operator[](int index) const { return cells_ ? (*cells_)[index] : everywhere_; }

    // Null while the layer is uniform.
    const Cells* cells() const { return cells_.get(); }

    Cells& cells_to_change() {
        if (!cells_) [[unlikely]] {
            cells_ = std::make_unique_for_overwrite<Cells>();
            cells_->fill(everywhere_);
        }
        return *cells_;
    }

    void set(int index, T value) {
        if (cells_ || value != everywhere_) cells_to_change()[index] = value;
    }

    void fill(T value) {
        cells_.reset();
        everywhere_ = value;
    }

    void assign(const Cells& cells) { cells_ = std::make_unique<Cells>(cells); }

    // Calls `visit(value, length)` for each stretch of equal values.
    void for_each_run(auto visit) const {
        if (!cells_) return visit(everywhere_, block_volume);
        for (int start = 0, end = 0; start < block_volume; start = end) {
            end = end_of_run(start);
            visit((*cells_)[start], end - start);
        }
    }

private:
    int end_of_run(int start) const {
        constexpr int stride = 8;  // compared as whole words
        const T* cells = cells_->data();
        int last = start;
        while (last + stride < block_volume && std::memcmp(cells + last, cells + last + 1, stride * sizeof(T)) == 0) {
            last += stride;
        }
        while (last + 1 < block_volume && cells[last + 1] == cells[last]) ++last;
        return last + 1;
    }

    std::unique_ptr<Cells> cells_;
    T everywhere_{};
};

// The content ids of a block, and a count of each, by which searches pass over most blocks unseen.
class BlockContent {
public:
    struct Kind {
        ContentId id;
        std::uint16_t count;
    };

    ContentId operator[](int index) const { return ids_[index]; }
    const Layer<ContentId>& ids() const { return ids_; }
    std::span<const Kind> kinds() const { return kinds_; }

    bool holds_any(const NodeSet& wanted) const {
        return std::ranges::any_of(kinds_, [&](Kind kind) { return wanted.contains(kind.id); });
    }

    void set(int index, ContentId);
    void fill(ContentId);
    void assign(const Layer<ContentId>::Cells&);

private:
    void count(ContentId, int change);

    Layer<ContentId> ids_;
    std::vector<Kind> kinds_{{ContentId::air, block_volume}};
};

struct NodeMeta {
    std::map<std::string, std::string, std::less<>> texts;
    ItemLists lists;

    bool empty() const { return texts.empty() && lists.empty(); }
};

struct Chunk;

struct Block {
    BlockContent content;
    Layer<std::uint8_t> param2;
    Layer<std::uint8_t> light;  // never stored: it follows from the nodes that are loaded

    std::array<Block*, side_count> neighbors{};  // null where the map is not loaded
    Chunk* chunk = nullptr;
    NodePos origin;
    bool unsaved = false;
    std::map<int, NodeMeta> meta;  // by cell index

    Area area() const { return {origin, origin + cell_offset(block_volume - 1)}; }
    Node node(int index) const { return {content[index], param2[index]}; }
};

// A loaded node, from which its neighbours are reached without a lookup.
struct Cell {
    Block* block = nullptr;
    int index = 0;

    explicit operator bool() const { return block != nullptr; }
    NodePos pos() const { return block->origin + cell_offset(index); }
    ContentId content() const { return block->content[index]; }

    // Null where the map is not loaded.
    Cell neighbor(int side) const {
        const NodePos step = side_steps[side];
        const int stride = step.x + (step.y + step.z * block_size) * block_size;
        const int across = stride * (block_size - 1);
        const bool at_face = stride > 0 ? (index & across) == across : (index & -across) == 0;
        return at_face ? Cell{block->neighbors[side], index - across} : Cell{block, index + stride};
    }
};

}  // namespace orvane::engine
