/*
 * Registers node actions in a fresh world, lets time pass and checks where and how often they ran.
 * enter_with() replaces the action of the given definition with one that counts visits by position
 * and in total, while the last test brings its own action, which removes nodes and throws.
 */
#include <map>

#include "tests/engine/map/map_test.h"

namespace orvane::test {
namespace {

constexpr int grass_nodes = 80 * 80;

class NodeActions : public MapTest {
protected:
    void enter_with(AbmDef def) {
        def.action = [this](NodePos pos, Node) { ++visits_[pos], ++total_; };
        enter([def](Host& host) { host.registry().register_abm(def); });
    }

    std::map<NodePos, int> visits_;
    int total_ = 0;
};

TEST_F(NodeActions, ChanceOneMeansEveryNodeOncePerIntervalSpreadOverItsSteps) {
    // Eighty steps of 0.05 s make two intervals, hence two visits to each node. An even spread
    // would be 6400 / 40 = 160 nodes a step; the bound of 1280 allows lumps but not a whole
    // interval at once.
    enter_with({.nodenames = {"basic:grass"}, .interval = 2});
    for (int steps = 0; steps < 80; ++steps) {
        const int before = total_;
        step();
        EXPECT_LE(total_ - before, grass_nodes / 5);
    }
    EXPECT_EQ(visits_.size(), grass_nodes);
    EXPECT_THAT(visits_, testing::Each(testing::Pair(testing::_, 2)));
}

TEST_F(NodeActions, OneNodeInNIsChosen) {
    for (const int chance : {3, 20, 500}) {
        total_ = 0;
        enter_with({.nodenames = {"basic:grass"}, .interval = 0.05, .chance = chance});
        // There is one turn per step with about 6400 / chance picks, so `chance` steps give about
        // 6400, whatever the chance.
        wait(0.05 * chance);
        EXPECT_NEAR(total_, grass_nodes, 300) << chance;
        stop();
    }
}

TEST_F(NodeActions, ANeighbourIsOneOfThe26AroundAndNeverTheNodeItself) {
    enter_with({.nodenames = {"basic:sand"}, .neighbors = {"group:falling_node"}});
    setnode({15, 15, 15}, "basic:sand");
    setnode({16, 16, 16}, "basic:gravel");
    // Two nodes above the gravel, so nothing but the sand itself could count as its neighbour.
    setnode({16, 18, 16}, "basic:sand");
    wait(1);
    EXPECT_EQ(visits_, (std::map<NodePos, int>{{{15, 15, 15}, 1}}));
}

TEST_F(NodeActions, ANodeThatAnEarlierActionRemovedIsPassedOver) {
    enter([this](Host& host) {
        host.registry().register_abm({.nodenames = {"basic:glass"}, .action = [&](NodePos pos, Node) {
                                          ++total_;
                                          host.map().remove_node(pos.above());
                                          throw std::runtime_error("which stops no other");
                                      }});
    });
    // The action on node 1 removes node 2 and that on node 3 removes node 4, so two of four run.
    fill({1, 1, 1}, {1, 4, 1}, "basic:glass");
    wait(1);
    EXPECT_EQ(total_, 2);
    expect_callback_errors(2);
}

}  // namespace
}  // namespace orvane::test
