#include "tests/support/world_test.h"

namespace orvane::test {
namespace {

class Llama : public WorldTest {
protected:
    Llama() {
        start({.mods = {"llama"}});
        join();
        wield("llama:llama");
        place({2, 0, 0});
        llama = objects("llama:llama").at(0);
    }

    Object llama;
};

TEST_F(Llama, ItsTuftsMakeASaddle) {
    ASSERT_TRUE(wait_until([&] { return !objects("llama:tuft").empty(); }, 400));
    punch(objects("llama:tuft").front());
    EXPECT_EQ(count("llama:tuft"), 1);

    const std::string tuft = "llama:tuft";
    EXPECT_EQ(craft({{tuft, tuft, tuft}, {tuft, "", tuft}}).name, "animalmaterials:saddle");
}

TEST_F(Llama, CarriesItsRiderWhereTheyLook) {
    wait(1);
    wield("animalmaterials:saddle");
    punch(llama);
    const Vec3 start = *player().position();
    face(0);
    hold({.up = true});
    wait(2);
    EXPECT_NEAR(player().position()->x - start.x, 10, 0.5);

    punch(llama);
    EXPECT_FALSE(player().parent());
    EXPECT_EQ(count("animalmaterials:saddle"), 1);
}

}  // namespace
}  // namespace orvane::test
