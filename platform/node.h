#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// A node name, resolved once with Registry::content_id(). Ids hold for one run of the server and are never stored.
enum class ContentId : std::uint16_t {
    air,
    ignore,  // what space that is not loaded reads as
};

struct Node {
    ContentId id = ContentId::air;
    std::uint8_t param2 = 0;  // facing, mounting side, or whatever the node makes of it

    constexpr bool operator==(const Node&) const = default;
};

// Node kinds, for a membership test without names.
class NodeSet {
public:
    bool contains(ContentId id) const {
        const auto index = static_cast<std::size_t>(id);
        return index < members_.size() && members_[index];
    }

    void insert(ContentId id) {
        const auto index = static_cast<std::size_t>(id);
        if (index >= members_.size()) members_.resize(index + 1);
        members_[index] = true;
    }

private:
    std::vector<std::uint8_t> members_;
};

inline constexpr int sunlight = 15;  // the light level of direct sun; no lamp reaches it

}  // namespace orvane
