/*
 * Ties a uniquely named folder under the system's temporary path to the life of an object.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/check.h"

namespace orvane::test {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "orvane-XXXXXX") {
    // mkdtemp() writes the final name over the X's, in path_ itself.
    check(mkdtemp(path_.data()) != nullptr, "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvane::test
