/*
 * Writes a block as content runs, param2 runs and metadata, and reads them back in that same
 * order. Neither the number of runs nor the palette's size is written: runs end when they fill the
 * block, and a place equal to the palette's current size announces that a name follows. Writer and
 * reader must therefore grow their palettes in step.
 */
#include "engine/map/block_codec.h"

namespace orvane::engine {

namespace {

// In the order of their first appearance, which makes the bytes independent of this run's ids and of past edits.
std::size_t place_in_palette(std::vector<ContentId>& palette, ContentId id) {
    const std::size_t place = std::ranges::find(palette, id) - palette.begin();
    if (place == palette.size()) palette.push_back(id);
    return place;
}

void encode_meta(const Block& block, ByteWriter& out) {
    out.count(block.meta.size());
    for (const auto& [index, meta] : block.meta) {
        out.count(index);
        out.count(meta.texts.size());
        for (const auto& [key, text] : meta.texts) {
            out.text(key);
            out.text(text);
        }
        out.lists(meta.lists);
    }
}

// Into a Layer or a BlockContent.
template <typename T>
void decode_runs(ByteReader& in, auto& layer, auto read_value) {
    // Left uninitialized, since the loop ends only when the runs have written each cell.
    typename Layer<T>::Cells cells;
    for (std::size_t filled = 0; filled < cells.size();) {
        const T value = read_value();
        const std::uint64_t length = in.count();
        if (filled == 0 && length == cells.size()) return layer.fill(value);
        // A length of 0 would keep the loop from advancing, and one beyond the remaining cells
        // would write past the array.
        ByteReader::require(length > 0 && length <= cells.size() - filled, "a run of nodes does not fit its block");
        std::fill_n(cells.begin() + filled, length, value);
        filled += length;
    }
    layer.assign(cells);
}

void decode_meta(ByteReader& in, Block& block) {
    for (std::size_t nodes = in.length(); nodes > 0; --nodes) {
        const std::uint64_t index = in.count();
        ByteReader::require(index < block_volume, "metadata lies outside its block");
        NodeMeta& meta = block.meta[static_cast<int>(index)];
        for (std::size_t texts = in.length(); texts > 0; --texts) {
            // Read in a statement of its own, because the order in which a call's arguments are
            // evaluated is not fixed.
            const std::string_view key = in.text();
            meta.texts.emplace(key, in.text());
        }
        meta.lists = in.lists();
    }
}

}  // namespace

void encode_block(const Block& block, const Registry& registry, ByteWriter& out) {
    std::vector<ContentId> palette;
    block.content.ids().for_each_run([&](ContentId id, int length) {
        // The size is taken before the call, which may add the id. Runs of a, b and a again write
        // places 0, 1 and 0, with names after the first two only.
        const std::size_t known = palette.size(), place = place_in_palette(palette, id);
        out.count(place);
        if (place == known) out.text(registry.content_name(id));
        out.count(length);
    });
    block.param2.for_each_run([&](std::uint8_t param2, int length) {
        out.u8(param2);
        out.count(length);
    });
    encode_meta(block, out);
}

// The block is filled part by part, so after an exception it may hold content without its metadata
// and should be dropped.
void decode_block(std::string_view bytes, Registry& registry, Block& block) {
    ByteReader in(bytes);
    std::vector<ContentId> palette;
    decode_runs<ContentId>(in, block.content, [&] {
        const std::uint64_t place = in.count();
        ByteReader::require(place <= palette.size(), "a node has no name");
        if (place == palette.size()) palette.push_back(registry.content_id(in.text()));
        return palette[place];
    });
    decode_runs<std::uint8_t>(in, block.param2, [&] { return in.u8(); });
    decode_meta(in, block);
    ByteReader::require(in.at_end(), "it goes on after its end");
}

}  // namespace orvane::engine
