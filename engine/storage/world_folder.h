#pragma once

#include <filesystem>

#include "platform/host.h"

namespace orvane::engine {

// The folder of a world. The game reaches its own files in it, and neither the database nor anything outside.
class WorldFolder final : public WorldFiles {
public:
    // Creates a folder that is missing, or throws std::runtime_error.
    explicit WorldFolder(std::filesystem::path);

    std::filesystem::path database_path() const;

    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view content) override;

private:
    std::filesystem::path path_;
};

}  // namespace orvane::engine
