/*
 * Indexes the mounted template files by name and keeps the shared definitions parsed. Plain
 * templates are stored as paths only and parsed at each request, whereas blocks, styles and
 * constants are read during indexing. The index is one static object, refilled when the mount
 * version differs from the one it was read at.
 */
#include "engine/templates/template_library.h"

#include <filesystem>

#include "base/failure.h"
#include "engine/assets/assets.h"

namespace legions {
namespace {

Element readElement(const std::string& path) {
    const auto bytes = Assets::read(path);
    if (!bytes) fail("cannot read {}", path);
    return Element::parse(*bytes, path);
}

}  // namespace

const TemplateLibrary& TemplateLibrary::current() {
    static TemplateLibrary library;
    static std::optional<uint64_t> readAt;
    if (readAt != Assets::mountVersion()) {
        readAt = Assets::mountVersion();
        // This destroys the old definitions, so pointers from findBlock, findStyle or findConstant
        // must not be kept across a change of mounts.
        library = {};
        for (const std::string& path : Assets::list("templates"))
            guarded("the templates", [&] { library.addFile(path); });
    }
    return library;
}

void TemplateLibrary::addFile(const std::string& path) {
    // Must be tested first, because such a name also ends in ".xml".
    if (path.ends_with(".blocks.xml")) {
        for (Element& definition : readElement(path).children) define(std::move(definition));
    } else if (path.ends_with(".xml")) {
        // The key is the bare file name, so "templates/player/bag/UI_Bag.xml" is stored as
        // "UI_Bag" and two folders cannot both hold one. On a clash emplace keeps the earlier
        // path, which the message names.
        const auto [entry, added] = files_.emplace(std::filesystem::path(path).stem(), path);
        if (!added) fail("{} and {} have one name", entry->second, path);
    }
}

void TemplateLibrary::define(Element definition) {
    const std::string& tag = definition.tag;
    Definitions* kind = tag == "Block"      ? &blocks_
                        : tag == "Style"    ? &styles_
                        : tag == "Constant" ? &constants_
                                            : nullptr;
    if (!kind) definition.place.fail("expected Block, Style or Constant");
    if (tag == "Block" && definition.children.size() != 1) definition.place.fail("a block holds exactly one element");
    const std::string name = definition.take("name");
    // Names need to be unique only within their kind: a Block and a Style may share one.
    if (const Element* earlier = findIn(*kind, name))
        definition.place.fail(name + " is also defined in " + earlier->place.file);
    kind->emplace(name, std::move(definition));
}

const Element* TemplateLibrary::findIn(const Definitions& definitions, std::string_view name) {
    const auto found = definitions.find(name);
    return found == definitions.end() ? nullptr : &found->second;
}

std::optional<Element> TemplateLibrary::readTemplate(std::string_view name) const {
    const auto found = files_.find(name);
    // An unknown name gives an empty result, while a known file that cannot be read throws.
    if (found == files_.end()) return std::nullopt;
    return readElement(found->second);
}

std::vector<std::string> TemplateLibrary::templateNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, path] : files_) names.push_back(name);
    return names;
}

}  // namespace legions
