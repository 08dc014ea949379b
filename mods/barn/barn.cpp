/*
 * Runs barns as entities that switch between an empty and a filled form. Feeding an empty one
 * replaces it with a filled one, which tries from time to time to breed and, on success, is
 * replaced with an empty one again. The time from which the breeding chance grows passes from
 * empty to filled as static data. Barns registers both forms of each size at load and owns the
 * pair tables, which filled barns read by reference, so it must outlive them.
 */
#include "barn/barn.h"

#include <charconv>
#include <stdexcept>

#include "barn/breeding.h"
#include "barn/models.h"
#include "zelk/utils/equipment.h"

namespace orvane::barn {
namespace {

// One row holds what differs between the sizes. Entities keep a reference to their row, which
// stays valid because the table has static storage.
struct Size {
    struct Form {
        std::string entity, model;
    };

    std::string item;
    std::string description;
    std::string inventory_image;
    // How many sticks, and how many pieces of wood, lie side by side in the recipe.
    std::size_t recipe_width = 0;
    Box collisionbox;
    // Each model must be the name of a node that register_models registers.
    Form empty, filled;
    BarnSize breeds;
};

const Size sizes[] = {
    {.item = "barn:barn_empty",
     .description = "Barn to breed animals",
     .inventory_image = zelk::equipment::cube_image("barn_3d_empty_top.png", "barn_3d_empty_side.png"),
     .recipe_width = 3,
     .collisionbox = full_node_box,
     .empty = {.entity = "barn:barn_empty_ent", .model = "barn:box_empty"},
     .filled = {.entity = "barn:barn_ent", .model = "barn:box_filled"},
     .breeds = BarnSize::big},
    {.item = "barn:barn_small_empty",
     .description = "Barn to breed small animals",
     .inventory_image = "barn_small.png",
     .recipe_width = 2,
     .collisionbox = {-0.5, -0.5, -0.5, 0.5, -0.2, 0.5},
     .empty = {.entity = "barn:barn_small_empty_ent", .model = "barn:box_small_empty"},
     .filled = {.entity = "barn:barn_small_ent", .model = "barn:box_small_filled"},
     .breeds = BarnSize::small},
};

// Its times are wall-clock seconds, so the chance to breed also grows while nobody is near.
class Barn : public Entity {
public:
    Barn(Host& host, const Size& size) : host_(host), size_(size) {}

    void on_punch(const Punch& punch) override {
        // The item is that of an empty barn, for a filled one too, so the food is not given back.
        if (const Player player = punch.hitter.as_player()) zelk::equipment::pick_up(object, player, size_.item);
    }

protected:
    // Replaces this very object, so callers do nothing more with it afterwards. The position is
    // read first, while the object still exists; `form` lies in the static table, which the
    // removal does not touch.
    void turn_into(const Size::Form& form, std::string_view staticdata = {}) {
        const Vec3 pos = *object.position();
        object.remove();
        host_.objects().add_entity(pos, form.entity, staticdata);
    }

    Host& host_;
    const Size& size_;
    // -1 stands for no known time; breed refuses any value that is not above zero.
    std::int64_t last_breed_time_ = -1;
};

class EmptyBarn final : public Barn {
public:
    using Barn::Barn;

    // The static data is ignored, so an empty barn starts its clock anew at each activation,
    // including the one right after a birth.
    void on_activate(std::string_view) override { last_breed_time_ = host_.clock().wall_time(); }

    void on_punch(const Punch& punch) override {
        const Player player = punch.hitter.as_player();
        const std::string offered = player.wielded_item().name;
        if (!is_food(offered)) return Barn::on_punch(punch);
        player.inventory().remove_item("main", {offered, 1});
        // The time handed over is that of the empty barn's activation, not of the feeding:
        // activated at 1000 and fed at 1500, the filled barn counts from 1000.
        turn_into(size_.filled, str(last_breed_time_));
    }
};

class FilledBarn final : public Barn {
public:
    FilledBarn(Host& host, const Size& size, const std::vector<BreedPair>& breedpairs)
        : Barn(host, size), breedpairs_(breedpairs) {}

    void on_activate(std::string_view staticdata) override {
        // If the text does not start with a number, from_chars leaves the field at -1, and breed
        // then turns down each try of this barn.
        std::from_chars(staticdata.data(), staticdata.data() + staticdata.size(), last_breed_time_);
        pace_.skip_this_second(host_.clock());
    }

    void on_step(Seconds) override {
        const auto now = pace_.new_second(host_.clock());
        if (!now || breedpairs_.empty()) return;
        const BreedPair& pair = host_.random().pick(breedpairs_);
        // A failed try leaves the time alone, so the chance keeps growing until one succeeds.
        if (breed(host_, pair, *object.position(), last_breed_time_, *now)) turn_into(size_.empty);
    }

    // Writes what on_activate parses, so the wait is kept when the barn is unloaded.
    std::string get_staticdata() override { return str(last_breed_time_); }

private:
    const std::vector<BreedPair>& breedpairs_;  // the table of its size, which mods fill while they load
    zelk::equipment::OncePerSecond pace_;
};

EntityDef barn_entity(const Size& size, const Size::Form& form, std::function<std::unique_ptr<Entity>()> create) {
    return {
        .name = form.entity,
        .physical = true,
        .collisionbox = size.collisionbox,
        .groups = {{"immortal", 1}},
        .look = {.visual = "wielditem", .textures = {form.model}, .visual_size = {0.666, 0.666, 0.666}},
        .create = std::move(create),
    };
}

}  // namespace

Barns::Barns(Host& host) {
    host.log(LogLevel::action, "MOD: barn mod loading ...");
    register_models(host.registry());
    for (const Size& size : sizes) {
        // A reference and not a copy, so that pairs added by mods that load later reach the barns
        // too.
        const std::vector<BreedPair>& table =
            size.breeds == BarnSize::big ? barn_breedpairs_big : barn_breedpairs_small;
        host.registry().register_entity(
            barn_entity(size, size.empty, [&host, &size] { return std::make_unique<EmptyBarn>(host, size); }));
        // The captures refer to the static row and to the member table, not to the loop's own
        // variables, so they remain good after the loop.
        host.registry().register_entity(barn_entity(
            size, size.filled, [&host, &size, &table] { return std::make_unique<FilledBarn>(host, size, table); }));
        host.registry().register_craftitem({
            .name = size.item,
            .description = size.description,
            .inventory_image = size.inventory_image,
            .on_place = zelk::equipment::set_down(host.objects(), size.empty.entity),
        });
        // A width of 3 gives three sticks above three wood, a width of 2 gives two above two.
        const auto row_of = [&](const std::string& item) { return std::vector(size.recipe_width, item); };
        host.registry().register_craft(
            ShapedRecipe{.output = size.item, .rows = {row_of("default:stick"), row_of("default:wood")}});
    }

    add_breedpair(BarnSize::big, {.parent_1 = "animal_sheep:sheep",
                                  .parent_2 = "animal_sheep:sheep",
                                  .children = {"animal_sheep:lamb", "animal_sheep:lamb"}});
    add_breedpair(BarnSize::big, {.parent_1 = "animal_cow:cow",
                                  .parent_2 = "animal_cow:steer",
                                  .children = {"animal_cow:baby_calf_m", "animal_cow:baby_calf_f"}});
    add_breedpair(BarnSize::small, {.parent_1 = "animal_chicken:chicken",
                                    .parent_2 = "animal_chicken:rooster",
                                    .children = {"animal_chicken:chick_m", "animal_chicken:chick_f"}});
    host.log(LogLevel::action, "MOD: barn mod version 0.0.11 loaded");
}

// A kind that is not registered is allowed, since its mod may be absent: the barn then stays filled.
void Barns::add_breedpair(BarnSize size, BreedPair pair) {
    // All four names are checked before the row is stored, so a throw leaves the tables unchanged.
    // "cow", ":cow" and "animal_cow:" are refused. Both children must be given; a pair with one
    // kind of young names it twice, as the sheep do.
    for (const std::string* name : {&pair.parent_1, &pair.parent_2, &pair.children[0], &pair.children[1]}) {
        const std::size_t colon = name->find(':');
        if (colon == name->npos || colon == 0 || colon + 1 == name->size()) {
            throw std::invalid_argument(
                str("a breed pair names the kind \"", *name, "\", which is not written \"<modname>:<name>\""));
        }
    }
    (size == BarnSize::big ? barn_breedpairs_big : barn_breedpairs_small).push_back(std::move(pair));
}

ModInfo mod_info() {
    return {.name = "barn", .depends = {"zelk"}, .load = construct_mod<Barns>};
}

}  // namespace orvane::barn
