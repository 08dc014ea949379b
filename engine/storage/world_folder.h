#pragma once

#include <filesystem>

#include "platform/host.h"

namespace orvane::engine {

// The folder of a world. The game reaches its own files in it, and neither the database nor anything outside.
class WorldFolder final : public WorldFiles {
public:
    // Creates a folder that is missing, or throws std::runtime_error. So does a folder whose database is missing or
    // empty although its seal shows that it held a world: that world is lost, not new, and the folder stays as it is.
    explicit WorldFolder(std::filesystem::path);

    // A write that a kill cut short leaves its draft. Only whoever holds the database may remove it.
    void remove_draft();

    std::filesystem::path database_path() const;

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view content) override;

private:
    void refuse_lost_world() const;

    std::filesystem::path path_;
};

}  // namespace orvane::engine
