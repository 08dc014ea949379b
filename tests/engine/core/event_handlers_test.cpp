/*
 * Runs handlers through EventHandlers and checks their order and reach by the letters they leave
 * in a shared trace.
 */
#include "engine/core/event_handlers.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace orvane::engine {
namespace {

class Handlers : public testing::Test {
protected:
    std::string trace;
    CallbackGuard guard{[this](ModName mod, std::string_view) { trace += mod; }};
    EventHandlers events{guard};
};

TEST_F(Handlers, OneThatThrowsIsBlamedOnItsModAndOneAddedMeanwhileWaitsForTheNextEvent) {
    guard.set_loading_mod("!");
    events.on_step([](Seconds) { throw std::runtime_error("broken"); });
    guard.set_loading_mod({});
    events.on_step([this](Seconds) {
        events.on_step([this](Seconds) { trace += "b"; });
        trace += "a";
    });
    events.run_step(1);
    events.run_step(1);
    // The first step gives "!a", the second "!ab": the throw does not stop the later handlers, and
    // the second "b" handler is still waiting.
    EXPECT_EQ(trace, "!a!ab");
}

TEST_F(Handlers, AClaimedFormGoesNoFurtherButEveryHandlerHearsOfAPlacedNode) {
    for (const char name : {'a', 'b', 'c'}) {
        // Only "b" returns true, which ends the form's run before "c"; the placed node still
        // reaches "c", whose false does not undo the true.
        const auto handler = [this, name](const auto&...) { return (trace += name).back() == 'b'; };
        events.on_receive_fields(handler);
        events.on_placenode(handler);
    }
    events.run_receive_fields({}, "", {});
    EXPECT_TRUE(events.run_placenode({}, {}, {}));
    EXPECT_EQ(trace, "ababc");
}

}  // namespace
}  // namespace orvane::engine
