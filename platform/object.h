// Players and entities: the handle that the game holds, and the behaviour that it gives an entity type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/groups.h"
#include "platform/item_stack.h"
#include "platform/space.h"

namespace orvane {

class Entity;
class Host;
class Object;
class Player;
struct EntityDef;
struct Punch;

// Never reused while the server runs.
enum class ObjectId : std::uint64_t { none };

// A range of a model's frames.
struct Animation {
    int start_frame = 0;
    int end_frame = 0;
    std::optional<double> basevelocity;  // the speed over ground at which it plays at its natural rate
    std::optional<double> frame_speed;
};

// The engine's side of Object, where each call is described. An id that is gone reads as nothing and takes no change.
class Objects {
public:
    virtual ~Objects() = default;

    // Creates an entity and runs its activation. Gives a null handle for an unknown type or a place outside the world.
    // One created outside the loaded map is stored there once the outermost callback returns.
    virtual Object add_entity(Vec3 pos, std::string_view name, std::string_view staticdata = {}) = 0;

    // Drops a stack as a "__builtin:item". An empty stack gives a null handle.
    virtual Object add_item(Vec3 pos, ItemStack) = 0;

    // Replaces the content of `found` by the objects at most `radius` away, in the order of their creation.
    virtual void inside_radius(Vec3 center, double radius, std::vector<Object>& found) = 0;
    std::vector<Object> inside_radius(Vec3 center, double radius);

    // How many objects of the type at most `radius` away `counts` holds true of, without a list of them.
    virtual std::size_t count_inside_radius(Vec3 center, double radius, const EntityDef& type,
                                            bool (*counts)(Object)) = 0;

    // Every active object, in the order of creation.
    virtual std::vector<Object> all() = 0;

    virtual Host& host() = 0;
    virtual std::uint64_t serial(ObjectId) const = 0;
    virtual bool exists(ObjectId) const = 0;
    virtual bool is_removed(ObjectId) const = 0;
    virtual void remove(ObjectId) = 0;
    virtual Entity* entity(ObjectId) const = 0;
    virtual const EntityDef* entity_def(ObjectId) const = 0;
    virtual std::string_view player_name(ObjectId) const = 0;
    virtual std::optional<Vec3> position(ObjectId) const = 0;
    virtual void set_position(ObjectId, Vec3) = 0;
    virtual Vec3 velocity(ObjectId) const = 0;
    virtual void set_velocity(ObjectId, Vec3) = 0;
    virtual Vec3 acceleration(ObjectId) const = 0;
    virtual void set_acceleration(ObjectId, Vec3) = 0;
    virtual double yaw(ObjectId) const = 0;
    virtual void set_yaw(ObjectId, double) = 0;
    virtual void set_stepheight(ObjectId, double) = 0;
    virtual void set_step_interval(ObjectId, Seconds) = 0;
    virtual double hp(ObjectId) const = 0;
    virtual void set_hp(ObjectId, double) = 0;
    virtual void set_armor_groups(ObjectId, const Groups&) = 0;
    virtual void punch(ObjectId, const Punch&) = 0;
    virtual void attach(ObjectId, ObjectId parent, Vec3 offset, Vec3 rotation) = 0;
    virtual void detach(ObjectId) = 0;
    virtual ObjectId parent(ObjectId) const = 0;
    virtual void set_animation(ObjectId, const Animation&) = 0;
    virtual void set_sprite_row(ObjectId, int row, bool column_by_view_angle) = 0;
    virtual void set_texture_mod(ObjectId, std::string_view) = 0;
};

// A handle to a player or an entity, safe to keep for ever. Once the object is gone the handle has no position, reads
// as zero, and changing it does nothing. A value that is not finite, or a position outside the world, is refused.
class Object {
public:
    Object() = default;
    Object(Objects& objects, ObjectId id) : objects_(&objects), id_(id) {}

    ObjectId id() const { return id_; }

    // The number by which people know the object, as in "#2": from 1, in the order of creation. 0 for a null handle.
    std::uint64_t serial() const { return read(&Objects::serial); }

    bool operator==(const Object& other) const { return id_ == other.id_; }

    // A removed object takes no more steps or punches, but exists until the outermost callback returns.
    bool exists() const { return read(&Objects::exists); }
    bool is_removed() const { return !objects_ || objects_->is_removed(id_); }  // also true once it is gone
    explicit operator bool() const { return exists(); }
    void remove() const { write(&Objects::remove); }  // players cannot be removed

    // The entity behind the handle, if it is a T. The pointer holds for the current callback only.
    template <typename T = Entity>
    T* entity() const {
        Entity* entity = read(&Objects::entity);
        if constexpr (std::is_final_v<T>) {  // mobs ask this at every step, and the exact type is quicker to test
            return entity && typeid(*entity) == typeid(T) ? static_cast<T*>(entity) : nullptr;
        } else {
            return dynamic_cast<T*>(entity);
        }
    }
    const EntityDef* entity_def() const { return read(&Objects::entity_def); }
    std::string_view entity_name() const;  // empty for a player

    bool is_player() const { return !player_name().empty(); }
    std::string_view player_name() const { return read(&Objects::player_name); }  // empty for an entity
    Player as_player() const;                                                     // a null handle for an entity

    std::optional<Vec3> position() const { return read(&Objects::position); }
    void set_position(Vec3 pos) const { write(&Objects::set_position, pos); }

    // Players do not move by themselves: these two read as zero for them and cannot be set.
    Vec3 velocity() const { return read(&Objects::velocity); }
    void set_velocity(Vec3 velocity) const { write(&Objects::set_velocity, velocity); }
    Vec3 acceleration() const { return read(&Objects::acceleration); }
    void set_acceleration(Vec3 acceleration) const { write(&Objects::set_acceleration, acceleration); }

    // For a player, the look direction.
    double yaw() const { return read(&Objects::yaw); }
    void set_yaw(double yaw) const { write(&Objects::set_yaw, yaw); }

    void set_stepheight(double height) const { write(&Objects::set_stepheight, height); }

    // Entity::on_step() waits until this much time has gathered, and is handed all of it. The object moves meanwhile.
    // It starts at 0, which is every server step.
    void set_step_interval(Seconds interval) const { write(&Objects::set_step_interval, interval); }

    // Hit points are fractional and never below 0.
    double hp() const { return read(&Objects::hp); }
    void set_hp(double hp) const { write(&Objects::set_hp, hp); }
    void set_armor_groups(const Groups& armor) const { write(&Objects::set_armor_groups, armor); }

    // Takes the damage off the hit points, then calls Entity::on_punch(). The damage is Σ damage_groups[g] × armour[g]
    // / 100 × min(1, time_from_last_punch / full_punch_interval); armour is {fleshy = 100} until it is set, and an
    // object whose type or armour has the group "immortal" takes none.
    void punch(const Punch& punch) const { write(&Objects::punch, punch); }

    // `offset` is in tenths of a node and `rotation` in degrees. An attachment ends when either side goes.
    void attach(Object parent, Vec3 offset, Vec3 rotation = {}) const {
        write(&Objects::attach, parent.id_, offset, rotation);
    }
    void detach() const { write(&Objects::detach); }
    Object parent() const { return objects_ ? Object(*objects_, objects_->parent(id_)) : Object(); }

    void set_animation(const Animation& animation) const { write(&Objects::set_animation, animation); }
    void set_sprite_row(int row, bool column_by_view_angle = false) const {
        write(&Objects::set_sprite_row, row, column_by_view_angle);
    }
    void set_texture_mod(std::string_view modifier) const { write(&Objects::set_texture_mod, modifier); }

protected:
    Host* host() const { return objects_ ? &objects_->host() : nullptr; }

private:
    template <typename Result>
    Result read(Result (Objects::*getter)(ObjectId) const) const {
        return objects_ ? (objects_->*getter)(id_) : Result{};
    }

    template <typename Setter, typename... Arguments>
    void write(Setter setter, const Arguments&... arguments) const {
        if (objects_) (objects_->*setter)(id_, arguments...);
    }

    Objects* objects_ = nullptr;
    ObjectId id_ = ObjectId::none;
};

// How a tool digs nodes of one group.
struct GroupCap {
    std::string group;
    std::vector<std::optional<Seconds>> times;  // for the ratings 1, 2, 3; it cannot dig a rating without one
    int uses = 0;                               // digs at `maxlevel` until it is worn out; 0 never wears
    int maxlevel = 1;
};

struct ToolCapabilities {
    Seconds full_punch_interval = 1;
    int max_drop_level = 0;
    std::vector<GroupCap> groupcaps;
    DamageGroups damage_groups;
};

struct Punch {
    Object hitter;
    Seconds time_from_last_punch = 1;
    ToolCapabilities tool;
    std::optional<Vec3> direction;
};

// The behaviour of one entity. The engine owns it and destroys it when the object is removed or unloaded.
class Entity {
public:
    virtual ~Entity() = default;

    // Runs when the object is created or loaded, with the text that get_staticdata() last gave.
    virtual void on_activate(std::string_view /*staticdata*/) {}
    virtual void on_step(Seconds /*dtime*/) {}
    virtual void on_punch(const Punch&) {}
    virtual void on_rightclick(const Player&) {}

    // The permanent data, asked for whenever the object is saved.
    virtual std::string get_staticdata() { return {}; }

    Object object;  // set before on_activate()
};

// How a client would draw an entity.
struct Appearance {
    struct Cells {
        int x = 1, y = 1;
    };

    std::string visual = "sprite";
    std::string mesh;
    std::vector<std::string> textures;
    Vec3 visual_size{1, 1, 1};
    Cells spritediv;
    double automatic_rotate = 0;
    bool makes_footstep_sound = false;
};

struct EntityDef {
    std::string name;
    bool physical = false;  // collides with walkable nodes
    Box collisionbox = full_node_box;
    double stepheight = 0;
    bool automatic_face_movement_dir = false;
    double hp_max = 1;
    Groups groups;  // with "immortal", punches take no hit points
    Appearance look;
    std::function<std::unique_ptr<Entity>()> create;  // without one the entity does nothing
};

inline constexpr std::string_view dropped_item_name = "__builtin:item";

inline std::vector<Object> Objects::inside_radius(Vec3 center, double radius) {
    std::vector<Object> found;
    inside_radius(center, radius, found);
    return found;
}

inline std::string_view Object::entity_name() const {
    const EntityDef* def = entity_def();
    return def ? std::string_view(def->name) : std::string_view();
}

}  // namespace orvane
