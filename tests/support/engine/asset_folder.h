#pragma once

#include "base/system/files.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "support/base/folders.h"

namespace legions {

/// Asset files of one test's own, mounted over the packed content until the engine is reset.
class AssetFolder {
public:
    AssetFolder() { Assets::mount(std::make_shared<FolderSource>(folder_.path())); }

    void put(const std::string& file, std::string_view bytes) const { writeFile(folder_.path() / file, bytes); }

private:
    TemporaryFolder folder_;
};

}  // namespace legions
