#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/world_folder.h"
#include "engine/storage/world_store.h"
#include "platform/host.h"

namespace orvane::engine {

// The game's own files, held by the world's saves with the map and the players, so that a kill brings back all of
// them from one save. The folder keeps a copy of each under its own name, written once a save holds it.
class GameFiles final : public WorldFiles {
public:
    // Brings the folder and the world together before the game reads anything: after a run that was cut short the
    // world's saves hold, since the copies may lag behind them; otherwise a file changed in the folder while no
    // server ran is taken in, as an operator's edit. Throws DamagedData for a file that the world holds damaged.
    GameFiles(WorldFolder&, WorldStore&);

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view content) override;

    // For the caller of a commit that succeeded: brings the copies in line with it. Returns why one failed, which
    // leaves it to the next save.
    std::optional<std::string> write_copies();

private:
    void take_in(bool copies_may_lag);

    WorldFolder& folder_;
    WorldStore& store_;
    std::map<std::string, std::optional<std::string>, std::less<>> unwritten_;  // absent content removes the copy
};

}  // namespace orvane::engine
