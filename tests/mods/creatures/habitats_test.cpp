// Every shipped kind, set down where it belongs, lives on there: for ten minutes, across a restart, with sprites in
// place of models, and with the periodic spawning of the secondary entries at work around it.
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/step.h"
#include "tests/mods/zelk/test_kinds.h"

namespace orvane::test {
namespace {

// What it does when nothing disturbs it.
enum class Conduct {
    wanders,     // it walks, swims or flies about
    bounces,     // it jumps on the spot
    keeps_post,  // it stays where it was set down
    heels,       // it stays by its owner
};

// Where it is set down.
enum class Habitat { pen, cell, basin, sky };

struct Kind {
    std::string name;
    Habitat habitat;
    Conduct conduct;
    Vec3 spot;               // the ground below a walker, or where a swimmer or flyer starts
    std::string grows_into;  // within the time that it is watched
};

// The owner stands at the origin. Monsters live in dark cells deep below, far from the hirelings and from her, and
// the shark is out of her reach.
const Kind kinds[] = {
    {"animal_cow:cow", Habitat::pen, Conduct::wanders, {-60, 0, 25}},
    {"animal_cow:steer", Habitat::pen, Conduct::wanders, {-50, 0, 25}},
    {"animal_cow:baby_calf_f", Habitat::pen, Conduct::wanders, {-40, 0, 25}},
    {"animal_cow:baby_calf_m", Habitat::pen, Conduct::wanders, {-30, 0, 25}},
    {"animal_sheep:sheep", Habitat::pen, Conduct::wanders, {-20, 0, 25}},
    {"animal_sheep:sheep_naked", Habitat::pen, Conduct::wanders, {-10, 0, 25}, "animal_sheep:sheep"},
    {"animal_sheep:lamb", Habitat::pen, Conduct::wanders, {0, 0, 25}},
    {"animal_deer:deer_m", Habitat::pen, Conduct::wanders, {10, 0, 25}},
    {"animal_deer:deer_f", Habitat::pen, Conduct::wanders, {20, 0, 25}},
    {"animal_rat:rat", Habitat::pen, Conduct::wanders, {30, 0, 25}},
    {"mob_npc:npc", Habitat::pen, Conduct::wanders, {40, 0, 25}},
    {"mob_npc:npc_trader", Habitat::pen, Conduct::keeps_post, {50, 0, 25}},
    {"animal_wolf:wolf", Habitat::pen, Conduct::keeps_post, {-60, 0, -20}},
    {"animal_wolf:tamed_wolf", Habitat::pen, Conduct::heels, {2, 0, 2}},
    {"mob_archer:archer", Habitat::pen, Conduct::keeps_post, {-20, 0, 60}},
    {"mob_guard:guard", Habitat::pen, Conduct::keeps_post, {0, 0, 60}},
    {"animal_clownfish:clownfish", Habitat::basin, Conduct::wanders, {50, -3, -5}},
    {"animal_fish_blue_white:fish_blue_white", Habitat::basin, Conduct::wanders, {50, -5, 5}},
    {"mob_shark:shark", Habitat::basin, Conduct::wanders, {50, -20, 0}},
    {"animal_gull:gull", Habitat::sky, Conduct::wanders, {-40, 12, -50}},
    {"animal_big_red:big_red", Habitat::cell, Conduct::wanders, {-60, -21, -70}},
    {"animal_creeper:creeper", Habitat::cell, Conduct::wanders, {-45, -21, -70}},
    {"animal_dm:dm", Habitat::cell, Conduct::wanders, {-30, -21, -70}},
    {"mob_oerkki:oerkki", Habitat::cell, Conduct::wanders, {-15, -21, -70}},
    {"animal_vombie:vombie", Habitat::cell, Conduct::wanders, {0, -21, -70}},
    {"mob_slime:slime_L", Habitat::cell, Conduct::bounces, {15, -21, -70}},
    {"mob_slime:slime_M", Habitat::cell, Conduct::bounces, {30, -21, -70}},
    {"mob_slime:slime_S", Habitat::cell, Conduct::bounces, {45, -21, -70}},
};

constexpr int room = 3;  // from the middle of a pen or cell to its walls
constexpr Area basin{{40, -28, -15}, {60, 0, 15}};
constexpr Area sky{{-55, 1, -65}, {-25, 30, -35}};

struct Mode {
    std::string name;
    std::map<std::string, bool> switches;
};

void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

class Habitats : public ZelkTest, public testing::WithParamInterface<Mode> {
protected:
    // What a mob did while it was watched.
    struct Record {
        double travelled = 0;
        int jumps = 0;
        std::set<std::string> states;
    };

    void SetUp() override {
        start({.mods = {"animal_cow", "animal_sheep", "animal_deer", "animal_rat", "animal_wolf", "animal_clownfish",
                        "animal_fish_blue_white", "mob_shark", "animal_gull", "animal_big_red", "animal_creeper",
                        "animal_dm", "mob_oerkki", "animal_vombie", "mob_slime", "mob_archer", "mob_guard", "mob_npc"},
               .settings = {{"view_range", "80"}, {"time_speed", "0"}}});
        for (const auto& [name, on] : GetParam().switches) set_switch(host(), name, on);
        restart();
        set_time(0.5);
        join("alice", Vec3{0, 0.5, 0});
        build();
        for (const Kind& kind : kinds) set_down(kind);
    }

    void build() {
        for (const Kind& kind : kinds) {
            const NodePos middle = to_node(kind.spot);
            if (kind.habitat == Habitat::pen) {
                fill(middle + NodePos{-room - 1, 1, -room - 1}, middle + NodePos{room + 1, 3, room + 1},
                     "default:wood");
                fill(middle + NodePos{-room, 1, -room}, middle + NodePos{room, 3, room}, "air");
            } else if (kind.habitat == Habitat::cell) {
                fill(middle + NodePos{-room, 1, -room}, middle + NodePos{room, 5, room}, "air");
            }
        }
        fill(basin.min, basin.max, "default:water_source");
        fill(sky.min - NodePos{1, 0, 1}, sky.max + NodePos{1, 1, 1}, "default:glass");
        fill(sky.min, sky.max, "air");
    }

    void set_down(const Kind& kind) {
        if (kind.habitat == Habitat::basin || kind.habitat == Habitat::sky) {
            spawn(kind.name, kind.spot);
        } else {
            ASSERT_TRUE(place_mob(kind.name, to_node(kind.spot))) << kind.name;
        }
    }

    // The mobs of that name in the habitat of the kind.
    std::vector<Object> found(const std::string& name, const Kind& kind) {
        std::vector<Object> inside = mobs(name);
        std::erase_if(inside, [&](Object object) { return !in_habitat(kind, *object.position()); });
        return inside;
    }

    bool in_habitat(const Kind& kind, Vec3 pos) {
        const NodePos middle = to_node(kind.spot);
        switch (kind.habitat) {
            case Habitat::basin: return basin.contains(to_node(pos)) && node(to_node(pos)) == "default:water_source";
            case Habitat::sky: return sky.contains(to_node(pos)) && node(to_node(pos)) == "air";
            default:
                return std::abs(pos.x - middle.x) <= room + 0.5 && std::abs(pos.z - middle.z) <= room + 0.5 &&
                       pos.y > middle.y && pos.y < middle.y + 5;
        }
    }

    // Each kind's one mob, alive and unhurt in its habitat: no sun, wrong ground or fall has harmed it.
    std::vector<Object> census() {
        std::vector<Object> each;
        for (const Kind& kind : kinds) {
            std::vector<Object> inside = found(kind.name, kind);
            if (inside.empty() && !kind.grows_into.empty()) inside = found(kind.grows_into, kind);
            EXPECT_EQ(inside.size(), 1) << kind.name << " in " << GetParam().name;
            if (inside.empty()) {
                each.emplace_back();
                continue;
            }
            const zelk::Mob& one = mob(inside.front());
            EXPECT_EQ(one.object.hp(), one.data.generic.base_health) << kind.name;
            each.push_back(inside.front());
        }
        return each;
    }

    // Watches them for so long, and expects each to have behaved as its kind does.
    void watch(Seconds time) {
        std::vector<Object> watched = census();
        std::vector<Record> records(watched.size());
        std::vector<Vec3> start, last;
        for (const Object object : watched) start.push_back(object.position().value_or(Vec3{}));
        last = start;
        std::vector<bool> rising(watched.size());
        for (int steps = static_cast<int>(std::lround(time * engine::steps_per_second)); steps > 0; --steps) {
            step();
            for (std::size_t i = 0; i < watched.size(); ++i) {
                if (!watched[i].exists()) watched[i] = grown(kinds[i]);
                if (!watched[i]) continue;
                const Vec3 now = *watched[i].position();
                records[i].travelled += zelk::zelk_calc_distance(std::exchange(last[i], now), now);
                const bool up = watched[i].velocity().y > 0;
                records[i].jumps += up && !rising[i];
                rising[i] = up;
                records[i].states.insert(mob(watched[i]).current_state().name);
            }
        }
        for (std::size_t i = 0; i < watched.size(); ++i) {
            const Kind& kind = kinds[i];
            SCOPED_TRACE(kind.name + " in " + GetParam().name + ", in the states " +
                         testing::PrintToString(records[i].states));
            ASSERT_TRUE(watched[i].exists());
            const Vec3 pos = *watched[i].position();
            switch (kind.conduct) {
                case Conduct::wanders: EXPECT_GT(records[i].travelled, 3); break;
                case Conduct::bounces:
                    EXPECT_GT(records[i].jumps, time / 2);
                    EXPECT_LT(zelk::zelk_calc_distance_2d(start[i], pos), 1);
                    break;
                case Conduct::keeps_post:
                    EXPECT_LT(zelk::zelk_calc_distance_2d(to_node(kind.spot).center(), pos), 1.5);
                    break;
                case Conduct::heels: EXPECT_LE(zelk::zelk_calc_distance(*player().position(), pos), 3); break;
            }
        }
        census();
    }

    // What a young or shorn one has turned into, if it has.
    Object grown(const Kind& kind) {
        if (kind.grows_into.empty()) return {};
        const std::vector<Object> inside = found(kind.grows_into, kind);
        return inside.empty() ? Object() : inside.front();
    }
};

TEST_P(Habitats, EveryKindLivesOnWhereItBelongs) {
    watch(600);
    restart();
    watch(600);
}

INSTANTIATE_TEST_SUITE_P(
    , Habitats,
    testing::Values(Mode{.name = "models"}, Mode{.name = "sprites", .switches = {{"zelk_disable_3d_mode", true}}},
                    Mode{.name = "secondary_spawning", .switches = {{"zelk_animal_spawning_secondary", true}}}),
    [](const testing::TestParamInfo<Mode>& mode) { return mode.param.name; });

}  // namespace
}  // namespace orvane::test
