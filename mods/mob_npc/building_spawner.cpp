/*
 * Builds houses with a mob inside, either while the world is generated or at the chat command.
 * Both ways end in builder, which tests the ground, places the boxes and then adds the
 * inhabitants. One Spawner serves both and is kept alive by the callbacks that share it. It holds
 * the blueprints with their resolved nodes, and the sites of generated houses, which only the
 * generation path consults and extends.
 */
#include "mob_npc/building_spawner.h"

#include <memory>

#include "mob_npc/blueprints.h"
#include "zelk/spawning/building_sites.h"
#include "zelk/spawning/cells.h"
#include "zelk/utils/generic_functions.h"
#include "zelk/utils/text.h"

namespace orvane::mob_npc::building_spawner {
namespace {

constexpr double house_chance = 0.25;  // for each place that would suit the mob
constexpr zelk::spawning::MapgenEffort effort{.inline_maxtries = 20, .job_runs = 20, .times_queueing = false};

// A blueprint with its materials resolved.
struct House {
    // Reads the materials from the member, since `plan` has already been moved from. The nodes
    // must stay parallel to the walls, because builder pairs them by index.
    House(Registry& registry, Blueprint plan) : blueprint(std::move(plan)) {
        for (const auto& wall : blueprint.walls) nodes.push_back({registry.content_id(wall.material), wall.param2});
    }

    Blueprint blueprint;
    std::vector<Node> nodes;  // one for each wall
};

class Spawner {
public:
    explicit Spawner(zelk::Runtime& zelk_rtd) : zelk_rtd_(zelk_rtd) {
        for (Blueprint& blueprint : mob_npc_houses()) houses_.emplace_back(zelk_rtd.registry, std::move(blueprint));
    }

    bool try_to_settle(const zelk::SpawnData& entry, NodePos ground) {
        // The roll comes first, so about three in four places are dropped before any site or
        // ground is examined.
        if (!zelk_rtd_.random.chance(house_chance)) return false;
        const House& house = zelk_rtd_.random.pick(houses_);
        if (!spawnpositions_.checkdistance(ground, entry.density)) return false;
        // The kind's name replaces the blueprint's inhabitant, so another mob that uses this
        // algorithm gets the same houses for itself.
        if (!builder(ground.center(), house, entry.kind.name)) return false;
        // Recorded only after success, so that a place with unsuitable ground does not keep later
        // houses away.
        spawnpositions_.add(ground);
        return true;
    }

    // Such a house is not recorded, and may stand right beside another.
    void build_house_cmd_handler(const Player& caller, std::string_view param) {
        const auto refuse = [&](const auto&... reason) { caller.send_chat(str("/build_house ", reason...)); };

        // The position has to be a single word, because blanks separate the parameters.
        const auto words = split(param, ' ');
        if (words.size() != 2 && words.size() != 3) return refuse("invalid parameter count: ", words.size());
        const auto pos = parse_position(words[0]);
        if (!pos || !in_world(*pos)) return refuse("invalid position");
        const auto number = parse_number(words[1]);
        if (!number) return refuse("invalid blueprintnumber");
        // Text that is a number but yields no integer becomes 0 here and is refused below, with
        // the number quoted as it was parsed. With two houses, 1 and 2 are accepted.
        const int place = parse_int(words[1]).value_or(0);
        if (place < 1 || place > std::ssize(houses_)) return refuse("no blueprint with number ", *number, " known");

        const std::string_view mobname = words.size() == 3 ? words[2] : "";
        if (!builder(*pos, houses_[place - 1], mobname)) refuse("failed to build house maybe ground wasn't suitable");
    }

private:
    // The floor lies at `startpos`; on uneven ground nothing is built. A `mobname` replaces the blueprint's own.
    bool builder(Vec3 startpos, const House& house, std::string_view mobname) {
        const auto& [size, walls, entities] = house.blueprint;
        // Boxes are placed from the rounded node, while inhabitants below are placed from the
        // exact `startpos`, which keeps fractions such as the hut's 1.5.
        const NodePos corner = to_node(startpos);
        // Tests the floor and a margin of one node before anything is changed, so a refusal leaves
        // the map as it was. The hut, with size 5 by 4, covers x from -1 to 6 and z from -1 to 5:
        // 56 columns.
        if (!checkfloor({corner - NodePos{1, 0, 1}, corner + NodePos{size.x + 1, 0, size.z + 1}})) return false;

        for (std::size_t i = 0; i < walls.size(); ++i) {
            buid_wall({corner + walls[i].from, corner + walls[i].to}, house.nodes[i]);
        }
        // Comes after the boxes, once the air box has cleared the room for the mob.
        for (const auto& [offset, name, yaw] : entities) {
            zelk_rtd_.objects.add_entity(startpos + offset, mobname.empty() ? name : mobname).set_yaw(yaw);
        }
        return true;
    }

    bool checkfloor(const Area& floor) const {
        for (int x = floor.min.x; x <= floor.max.x; ++x) {
            for (int z = floor.min.z; z <= floor.max.z; ++z) {
                if (!is_near_surface({x, floor.min.y, z})) return false;
            }
        }
        return true;
    }

    bool is_near_surface(NodePos pos) const {
        bool has_air = false, has_ground = false;
        // With the floor at height 10, this looks at 9 to 12. Solid ground whose top is at 9, 10
        // or 11 passes; a top at 8 shows no ground and one at 12 shows no air.
        for (int height = -1; height <= 2; ++height) {
            const ContentId node = zelk_rtd_.map.content(pos.above(height));
            has_air |= node == ContentId::air;
            has_ground |= ground_.contains(node);
        }
        return has_air && has_ground;
    }

    // Both corners are included, so equal corners give one node, and a minimum above its maximum
    // gives none.
    void buid_wall(const Area& box, Node node) {
        for (int z = box.min.z; z <= box.max.z; ++z) {
            for (int y = box.min.y; y <= box.max.y; ++y) {
                for (int x = box.min.x; x <= box.max.x; ++x) zelk_rtd_.map.set_node({x, y, z}, node);
            }
        }
    }

    // Must stay the first member: the initializers of `spawnpositions_` and `ground_` use it, and
    // members are initialized in order of declaration.
    zelk::Runtime& zelk_rtd_;
    zelk::BuildingSites spawnpositions_{zelk_rtd_.settings, "zelk_building_spawner_spawnpos"};
    std::vector<House> houses_;
    const NodeSet& ground_ = zelk_rtd_.registry.node_set(
        {"default:dirt", "default:stone", "default:dirt_with_grass", "default:desert_stone", "default:desert_sand"});
};

void mob_npc_spawn_building(const std::shared_ptr<Spawner>& spawner, zelk::Runtime& zelk_rtd,
                            const std::shared_ptr<const zelk::SpawnData>& entry) {
    zelk_rtd.log(zelk::LOGLEVEL_INFO, "ZELK:\tspawn_building spawner for mob ", entry->kind.name);
    // Copies both pointers, so the spawner and the entry live as long as the callback does.
    const auto settle = [spawner, entry](NodePos ground) { return spawner->try_to_settle(*entry, ground); };
    zelk::spawning::spawn_at_mapgen(zelk_rtd, entry, settle, zelk::zelk_get_sunlight_surface, effort);
}

}  // namespace

void initialize(zelk::Runtime& zelk_rtd) {
    const auto spawner = std::make_shared<Spawner>(zelk_rtd);
    zelk_rtd.registry.register_chatcommand({
        .name = "build_house",
        .params = "<pos> <blueprintnumber> <mobname|optional>",
        .description = "spawn a house at a specific position",
        .privs = {"zelkw_admin"},
        .func = std::bind_front(&Spawner::build_house_cmd_handler, spawner),
    });
    // The name must match the algorithm in npc_trader_prototype. Each bound callback holds its own
    // share of the spawner, which therefore outlives this function; the runtime is held by
    // reference and must outlive them both.
    zelk::spawning::register_spawn_algorithm(zelk_rtd, "building_spawner",
                                             {.initialize_spawning = std::bind_front(mob_npc_spawn_building, spawner)});
}

}  // namespace orvane::mob_npc::building_spawner
