// A Host of the tests' own, built without the engine as a port would build one: it links the game's libraries
// alone, takes the JSON codec's sources, and keeps a flat world of grass at y = 0 in memory. It holds the porting
// guide's build true; it does only what loading the mods and stepping a few mobs asks of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace orvane::porting {

class SmallHost final : public Host {
public:
    // Loads each mod after those it depends on, as a port's main does, and throws what a mod's loading throws.
    explicit SmallHost(std::vector<ModInfo> mods);
    ~SmallHost() override;

    // One server step of 0.05 s: the step handlers, then each entity's step and its movement.
    void step();

    std::vector<std::string> mod_names() const;  // in the order of loading

    Registry& registry() override;
    Events& events() override;
    Map& map() override;
    Objects& objects() override;
    Players& players() override;
    Inventories& inventories() override;
    Interaction& interaction() override;
    Clock& clock() override;
    WorldFiles& files() override;
    Random& random() override;

    void log(LogLevel, std::string_view text) override;
    bool logs(LogLevel level) const override { return level <= LogLevel::action; }
    void print(std::string_view text) override;
    void play_sound(const SoundSpec&, Vec3) override {}
    void add_particles(const ParticleSpawner&) override {}
    std::optional<std::string> setting(std::string_view key) const override;
    std::string serialize(const Value&) const override;
    Value deserialize(std::string_view text) const override;
    bool is_installed(std::string_view mod_name) const override;
    std::string_view current_mod() const override { return current_mod_; }
    Mod* find_mod(std::string_view mod_name) override;

    std::vector<std::string> lines;  // what was logged or printed

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::vector<ModInfo> mods_;
    std::vector<std::unique_ptr<Mod>> states_;
    std::string current_mod_;
};

}  // namespace orvane::porting
