/*
 * Checks that map blocks survive being encoded and decoded, that only changed ones count as
 * unsaved, and that damaged bytes are refused. The tests change nodes and metadata in a running
 * world, then either restart it on the same storage or take the encoded bytes straight from the
 * map.
 */
#include "engine/map/block_codec.h"

#include "tests/engine/map/map_test.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

class StoredBlocks : public MapTest {
protected:
    // Collects the encoded bytes of every unsaved block in the chunk at the origin. This does not
    // mark them as saved; save does.
    std::vector<std::string> unsaved() {
        std::vector<std::string> blocks;
        map().encode_unsaved({}, [&](int, std::string_view bytes) { blocks.emplace_back(bytes); });
        return blocks;
    }
};

TEST_F(StoredBlocks, NodesAndMetadataOfAnAbsentModSurvive) {
    const WorldSetup with_mod{
        .load = [](Host& host) { host.registry().register_node({.name = "test:lamp", .light_source = 9}); }};
    const NodePos pos{15, 15, 15};
    start(with_mod);
    join();
    setnode(pos, "test:lamp", 200);
    map().set_meta(pos, "text", std::string_view("a\0b", 3));
    (*map().lists_to_change(pos))["fuel"] = {"test:oil 3", {}};

    restart({});
    // Without its mod the lamp is an unknown node, which neither shines nor lets light in.
    EXPECT_EQ(map().light(pos, 0), 0);
    // Changes the same block, so that it is written anew while the mod is away. The lamp, its 200
    // and its metadata have to pass through that save as well.
    setnode(pos.below(), "basic:glass");

    restart(with_mod);
    EXPECT_EQ(map().get_node(pos), (Node{id("test:lamp"), 200}));
    EXPECT_EQ(meta(pos, "text"), std::string_view("a\0b", 3));
    EXPECT_THAT(map().lists(pos)->at("fuel"), ElementsAre("test:oil 3", ItemStack{}));
    EXPECT_EQ(node(pos.below()), "basic:glass");
    // The lamp gives 9 again, less one for the step down.
    EXPECT_EQ(map().light(pos.below(), 0), 8);
}

TEST_F(StoredBlocks, ABlockIsUnsavedFromARealChangeUntilItIsMarkedSaved) {
    enter();
    const NodePos pos{1, 0, 1};
    map().set_meta(pos, "key", "text");
    // The cases build on each other, so their order matters: the third drops the metadata, which
    // is why the fourth changes nothing and the sixth does.
    const struct {
        std::function<void()> action;
        std::size_t blocks;
    } cases[] = {
        {[&] { map().set_meta(pos, "key", "text"); }, 0},
        {[&] { map().swap_node(pos, {id("basic:grass")}); }, 0},
        {[&] { map().set_node(pos, {id("basic:grass")}); }, 1},  // it loses its metadata
        {[&] { map().set_node(pos, {id("basic:grass")}); }, 0},
        {[&] {
             // The same node with another param is a real change.
             map().swap_node(pos, {id("basic:grass"), 1});
         },
         1},
        {[&] { map().set_meta(pos, "key", "text"); }, 1},
        {[&] { map().set_meta(pos, "key", ""); }, 1},
        {[&] { map().lists_to_change(pos); }, 1},
        {[&] {
             // Blocks are 16 nodes wide, so x from 0 to 16 touches two of them, while y and z stay
             // within one.
             fill({0, 16, 0}, {16, 31, 15}, "basic:stone");
         },
         2},
    };
    for (const auto& [action, blocks] : cases) {
        save();
        action();
        EXPECT_EQ(unsaved().size(), blocks);
        EXPECT_EQ(unsaved().size(), blocks) << "encoding alone forgets nothing";
    }
}

TEST_F(StoredBlocks, DamageIsAnErrorAndNeverACrash) {
    enter();
    // After this save, the node set next leaves a single unsaved block to take the bytes from.
    save();
    setnode({1, 1, 1}, "basic:chest", 2);
    map().set_meta({1, 1, 1}, "key", "text");
    const std::string good = unsaved().at(0);
    // Only DamagedData counts as a refusal. Any other exception leaves the lambda and fails the
    // test.
    const auto is_accepted = [&](std::string_view bytes) {
        try {
            engine::Block block;
            engine::decode_block(bytes, host().registry(), block);
            return true;
        } catch (const engine::DamagedData&) {
            return false;
        }
    };

    EXPECT_TRUE(is_accepted(good));
    EXPECT_FALSE(is_accepted(good + "x"));
    for (std::size_t at = 0; at < good.size(); ++at) {
        EXPECT_FALSE(is_accepted(good.substr(0, at))) << at;
        // The result is ignored on purpose, since a changed byte can still give a valid block, or
        // even be the byte that was there. What matters is that decoding ends in one of the two
        // ways.
        for (const char wrong : {'\0', '\x7f', '\xff'}) is_accepted(std::string(good).replace(at, 1, 1, wrong));
    }

    // A chunk is five blocks wide and this one begins at x = 48, y = -32 and z = -32. Its last
    // block, the one cut short, thus begins at 48 + 64 = 112, 32, 32, as the message has to say.
    std::vector<std::string> blocks(engine::blocks_per_chunk, good);
    blocks.back().pop_back();
    EXPECT_THAT(
        [&] {
            map().add_stored({1, 0, 0}, blocks);
        },
        testing::ThrowsMessage<engine::DamagedData>(testing::HasSubstr("(112,32,32)")));
    // One damaged block keeps the whole chunk out, the good blocks included.
    EXPECT_FALSE(map().has_chunk({1, 0, 0}));
}

}  // namespace
}  // namespace orvane::test
