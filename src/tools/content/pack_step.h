#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace legions {

/// The two folders of one run of `legions-content pack`.
struct PackContext {
    std::filesystem::path source;
    std::filesystem::path output;

    /// The files with this extension (".rows") anywhere under a folder of the source, ordered by path.
    std::vector<std::filesystem::path> sourcesIn(std::string_view folder, std::string_view extension) const;

    /// Writes a file under the output folder, unless it holds these bytes already.
    void write(const std::filesystem::path& relativePath, std::string_view bytes) const;
};

/// A stage runs when those before it are done.
enum class PackStage {
    /// Turns sources into the files that the game reads.
    Convert,
    /// Draws pictures from what the converted tables and texts say, with the packed fonts.
    Draw,
    /// Puts converted files into archives.
    Archive,
};

/// One step of packing; a static one registers itself. It reports a mistake by throwing.
class PackStep {
public:
    using Action = void (*)(const PackContext&);

    PackStep(PackStage stage, Action action);

    static void runAll(const PackContext& context);
};

}  // namespace legions
