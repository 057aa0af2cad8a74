#include "tools/content/art_names.h"

#include <functional>
#include <memory>
#include <set>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "tools/content/pack_step.h"

namespace legions {
namespace {

using Names = std::set<std::string, std::less<>>;

/// The paths of the blocks that the art's descriptions of a kind begin, each "KIND PATH" of a *.KIND file: the sounds
/// and the models that the art builds.
Names describedIn(const PackContext& context, std::string_view kind) {
    Names paths;
    const std::string opening = fmt::format("{} ", kind);
    for (const auto& file : context.sourcesIn("art", fmt::format(".{}", kind))) {
        for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
            const std::vector<std::string> words = splitWords(line, " \t\r;");
            if (line.starts_with(opening) && words.size() > 1) paths.insert(words[1]);
        }
    }
    return paths;
}

/// The ids of the symbols of a sheet, outside its definitions.
void addSymbolsOf(std::string sheet, Names& ids) {
    for (std::size_t start; (start = sheet.find("<defs>")) != std::string::npos;) {
        const std::size_t end = sheet.find("</defs>", start);
        sheet.erase(start, end == std::string::npos ? std::string::npos : end + 7 - start);
    }
    constexpr std::string_view opening = "<symbol id=\"";
    for (std::size_t at = sheet.find(opening); at != std::string::npos; at = sheet.find(opening, at)) {
        at += opening.size();
        ids.insert(sheet.substr(at, sheet.find('"', at) - at));
    }
}

/// The sprites of the art's sheets, each a symbol of an SVG under art/sprites/, as the client reads them.
Names spritesOf(const PackContext& context) {
    Names ids;
    for (const auto& file : context.sourcesIn("art/sprites", ".svg")) addSymbolsOf(readFile(file).value_or(""), ids);
    return ids;
}

std::function<bool(std::string_view)> holding(Names names) {
    return [held = std::make_shared<Names>(std::move(names))](std::string_view name) { return held->contains(name); };
}

}  // namespace

ArtNames artNamesOf(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content / "art")) return {};
    const PackContext context{content, {}};
    return {holding(describedIn(context, "sound")), holding(spritesOf(context)),
            holding(describedIn(context, "model"))};
}

}  // namespace legions
