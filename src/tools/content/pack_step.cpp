/*
 * Keeps the list of packing steps and the file access that they share. Each PackStep enters its
 * action under a stage when it is constructed, and runAll later calls the actions stage by stage.
 */
#include "tools/content/pack_step.h"

#include <algorithm>
#include <map>

#include "base/system/files.h"

namespace legions {
namespace {

std::multimap<PackStage, PackStep::Action>& steps() {
    // Made at the first call, so it is ready for static steps of other files, whatever order those
    // are initialized in.
    static std::multimap<PackStage, PackStep::Action> registered;
    return registered;
}

}  // namespace

std::vector<std::filesystem::path> PackContext::sourcesIn(std::string_view folder, std::string_view extension) const {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(source / folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is walked in no particular order; sorting makes each run see the same one.
    std::ranges::sort(files);
    return files;
}

void PackContext::write(const std::filesystem::path& relativePath, std::string_view bytes) const {
    // A file that cannot be read equals no bytes, not even empty ones, so it is written.
    if (readFile(output / relativePath) != bytes) writeFile(output / relativePath, bytes);
}

PackStep::PackStep(PackStage stage, Action action) {
    steps().emplace(stage, action);
}

void PackStep::runAll(const PackContext& context) {
    for (const auto& [stage, action] : steps()) action(context);
}

}  // namespace legions
