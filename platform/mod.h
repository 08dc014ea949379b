#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

class Host;

// A mod's state. Its constructor is its loading; it lives, at one address, until the server has stopped.
class Mod {
public:
    Mod() = default;
    Mod(const Mod&) = delete;
    Mod& operator=(const Mod&) = delete;
    virtual ~Mod() = default;
};

// How a server finds and orders a mod. Each mod's header offers its own as `mod_info()`.
struct ModInfo {
    std::string name;
    std::vector<std::string> depends;
    std::vector<std::string> optional_depends;  // loaded first when they are installed
    std::vector<std::string> settings;          // every key that it reads through Host::setting()
    bool on_by_default = true;
    std::function<std::unique_ptr<Mod>(Host&)> load;  // a mod without state may return null
};

// ModInfo::load for a mod that is a class constructed from the host.
template <typename State>
std::unique_ptr<Mod> construct_mod(Host& host) {
    return std::make_unique<State>(host);
}

// ModInfo::load for a mod that only registers.
template <void (*registrations)(Host&)>
std::unique_ptr<Mod> run_mod(Host& host) {
    registrations(host);
    return nullptr;
}

}  // namespace orvane
