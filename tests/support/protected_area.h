#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace orvane::test {

// Protects an area against everybody but its owner, until the server stops.
class ProtectedArea {
public:
    ProtectedArea(Host& host, Area area, std::string owner = "owner") {
        host.interaction().register_protection(
            [area, owner](NodePos pos, std::string_view name) { return area.contains(pos) && name != owner; },
            [list = violations_](NodePos pos, std::string_view name) { list->push_back(str(name, " at ", pos)); });
    }

    // Each reads "alice at (1,2,3)".
    const std::vector<std::string>& violations() const { return *violations_; }

private:
    std::shared_ptr<std::vector<std::string>> violations_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace orvane::test
