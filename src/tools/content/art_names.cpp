#include "tools/content/art_names.h"

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "engine/templates/element.h"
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

using Values = std::map<std::string, std::string, std::less<>>;

/// What a block of a model's description builds that a row may name: its joints, and the parts that it uses, with
/// the values that it gives them. A part's header gives the values of its parameters where a use gives none.
struct Block {
    Values defaults;
    std::vector<std::string> joints;
    std::vector<std::pair<std::string, Values>> uses;
};

/// The values of the words "name=value".
Values valuesOf(const std::vector<std::string>& words, std::size_t from) {
    Values values;
    for (std::size_t n = from; n < words.size(); ++n) {
        const std::size_t equals = words[n].find('=');
        if (equals != std::string::npos) values[words[n].substr(0, equals)] = words[n].substr(equals + 1);
    }
    return values;
}

/// The blocks of the art's models and parts, by their names, as "Model/mount_horse" or "horse".
std::map<std::string, Block, std::less<>> blocksOf(const PackContext& context) {
    std::map<std::string, Block, std::less<>> blocks;
    for (const auto& file : context.sourcesIn("art", ".model")) {
        Block* block = nullptr;
        for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
            for (const std::string& statement : split(line.substr(0, line.find("//")), ';')) {
                const std::vector<std::string> words = splitWords(statement, " \t\r");
                if (words.size() < 2) continue;
                if (words[0] == "model" || words[0] == "part") {
                    block = &blocks[words[1]];
                    block->defaults = valuesOf(words, 2);
                } else if (block && words[0] == "joint") {
                    block->joints.push_back(words[1]);
                } else if (block && words[0] == "use") {
                    block->uses.emplace_back(words[1], valuesOf(words, 2));
                }
            }
        }
    }
    return blocks;
}

/// A name with each "$parameter" replaced by its value; none where a parameter has no value.
std::optional<std::string> filledIn(const std::string& name, const Values& values) {
    std::string filled;
    for (std::size_t at = 0; at < name.size();) {
        if (name[at] != '$') {
            filled += name[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < name.size() && (std::isalnum(static_cast<unsigned char>(name[end])) || name[end] == '_')) ++end;
        const auto value = values.find(std::string_view(name).substr(at + 1, end - at - 1));
        if (value == values.end()) return std::nullopt;
        filled += value->second;
        at = end;
    }
    return filled;
}

/// The joints that a block builds with those values, and those of the parts that it uses, to a depth that no
/// description needs: a part that uses itself builds nothing more.
void addJointsOf(const std::map<std::string, Block, std::less<>>& blocks, std::string_view name, const Values& given,
                 Names& joints, int depth = 0) {
    const auto block = blocks.find(name);
    if (block == blocks.end() || depth > 16) return;
    Values values = block->second.defaults;
    for (const auto& [parameter, value] : given) values[parameter] = value;
    for (const std::string& joint : block->second.joints) {
        if (const auto filled = filledIn(joint, values)) joints.insert(*filled);
    }
    for (const auto& [part, arguments] : block->second.uses) {
        Values passed;
        for (const auto& [parameter, value] : arguments) passed[parameter] = filledIn(value, values).value_or(value);
        if (const auto filled = filledIn(part, values)) addJointsOf(blocks, *filled, passed, joints, depth + 1);
    }
}

/// Whether the model that the art describes by that path builds the joint.
std::function<bool(std::string_view, std::string_view)> jointsOf(const PackContext& context) {
    auto blocks = std::make_shared<const std::map<std::string, Block, std::less<>>>(blocksOf(context));
    auto known = std::make_shared<std::map<std::string, Names, std::less<>>>();
    return [blocks, known](std::string_view model, std::string_view joint) {
        auto [joints, isNew] = known->try_emplace(std::string(model));
        if (isNew) addJointsOf(*blocks, model, {}, joints->second);
        return joints->second.contains(joint);
    };
}

/// The paths from its top of the nodes that a template's file writes, each an element in upper case, named by its
/// `name` or else by its tag, as "Stage/MountSpot": what the client finds from the top by the path, one child after
/// another. The nodes that its blocks or the templates that it includes bring are not among them.
void addNodesOf(const Element& element, const std::string& above, Names& paths) {
    for (const Element& child : element.children) {
        if (child.isField()) continue;
        const std::string name = child.find("name") ? child.valueOf("name") : child.tag;
        const std::string path = above.empty() ? name : above + "/" + name;
        paths.insert(path);
        addNodesOf(child, path, paths);
    }
}

/// The names of the templates, which the client knows by their files' names wherever they lie.
Names templatesOf(const PackContext& context) {
    Names names;
    for (const auto& file : context.sourcesIn("templates", ".xml")) {
        if (!file.filename().string().ends_with(".blocks.xml")) names.insert(file.stem().string());
    }
    return names;
}

/// Whether the template of that name, which the client knows by its file's name wherever it lies, holds a node at
/// that path from its top.
std::function<bool(std::string_view, std::string_view)> nodesOf(const PackContext& context) {
    auto templates = std::make_shared<std::map<std::string, Names, std::less<>>>();
    for (const auto& file : context.sourcesIn("templates", ".xml")) {
        if (file.filename().string().ends_with(".blocks.xml")) continue;
        Names& paths = (*templates)[file.stem().string()];
        addNodesOf(Element::parse(readFile(file).value_or(""), file.string()), "", paths);
    }
    return [templates](std::string_view templateName, std::string_view path) {
        const auto found = templates->find(templateName);
        return found != templates->end() && found->second.contains(path);
    };
}

std::function<bool(std::string_view)> holding(Names names) {
    return [held = std::make_shared<Names>(std::move(names))](std::string_view name) { return held->contains(name); };
}

}  // namespace

ArtNames artNamesOf(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content / "art")) return {};
    const PackContext context{content, {}};
    return {holding(describedIn(context, "sound")),
            holding(spritesOf(context)),
            holding(describedIn(context, "model")),
            jointsOf(context),
            nodesOf(context),
            holding(templatesOf(context))};
}

}  // namespace legions
