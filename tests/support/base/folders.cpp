/*
 * Finds the checkout from the place of the packed content, and ties a temporary folder's life to
 * an object.
 */
#include "support/base/folders.h"

#include <cstdlib>

#include "base/failure.h"
#include "base/system/files.h"

namespace legions {

std::filesystem::path checkoutFolder() {
    return packedContentFolder().parent_path().parent_path().parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "legions-XXXXXX";
    // mkdtemp writes the final name over the X's, so name can't be const.
    if (!mkdtemp(name.data())) fail("cannot make {}", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace legions
