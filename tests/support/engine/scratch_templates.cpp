#include "support/engine/scratch_templates.h"

#include "base/system/files.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"

namespace legions {

void ScratchTemplates::add(const std::string& name, std::string_view xml) {
    // Two templates may not share a name, so one that replaces another takes its very path.
    std::string path = "templates/" + name + ".xml";
    for (const std::string& file : Assets::list("templates")) {
        if (file.ends_with("/" + name + ".xml")) path = file;
    }
    writeFile(folder_.path() / path, xml);
    Assets::mount(std::make_shared<FolderSource>(folder_.path()));
}

}  // namespace legions
