/*
 * Crafts a trap, sets it and checks what it catches. It is an object while it waits and becomes a
 * node once it has caught something.
 */
#include "tests/mods/creatures/animals.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TrapTest = AnimalTest;

TEST_F(TrapTest, CatchesOnlyVombiesWithinReachAndGivesOneBackWhenDug) {
    start_with_mods({"trap", "animal_vombie", "animal_rat"});
    set_time(0);
    const std::string wood = "default:wood";
    craft({{wood, wood, wood}, {wood, "animalmaterials:scale_golden", wood}, {wood, wood, wood}});
    wield("trap:undead");
    place({20, 0, 20});
    punch(objects("trap:").at(0));
    ASSERT_THAT(items(inventory()), ElementsAre("trap:undead"));
    place({20, 0, 20});

    const Object rat = spawn("animal_rat:rat", {20, 1, 21});
    // This vombie is 3 nodes away and must stay free. The two spawned later are 1.5 and 1 away.
    const Object far = spawn("animal_vombie:vombie", {23, 1.5, 20});
    wait(2);
    ASSERT_EQ(node({20, 1, 20}), "air");

    const Object near[] = {spawn("animal_vombie:vombie", {21.5, 1.5, 20}),
                           spawn("animal_vombie:vombie", {19, 1.5, 20})};
    wait(1.05);
    EXPECT_FALSE(near[0] || near[1]);
    EXPECT_TRUE(rat && far);
    EXPECT_THAT(objects("trap:"), IsEmpty());
    ASSERT_EQ(node({20, 1, 20}), "trap:cought_vombie");
    dig({20, 1, 20});
    // Both near vombies vanished, yet digging returns just one.
    EXPECT_THAT(items(inventory()), ElementsAre("animal_vombie:vombie"));
}

}  // namespace
}  // namespace orvane::test
