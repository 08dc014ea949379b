#pragma once

#include "engine/items/content_registry.h"
#include "tests/support/world_test.h"

namespace orvane::test {

// A registry on its own, still open for registration.
class RegistryTest : public testing::Test {
protected:
    engine::CallbackGuard guard{[](engine::ModName, std::string_view what) { ADD_FAILURE() << what; }};
    engine::ContentRegistry registry{guard};
};

}  // namespace orvane::test
