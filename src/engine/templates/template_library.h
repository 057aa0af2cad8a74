#pragma once

#include <map>
#include <optional>

#include "engine/templates/element.h"

namespace legions {

/// What templates can use by name: other template files, and the blocks, styles and constants of *.blocks.xml.
class TemplateLibrary {
public:
    /// That of the mounted content; read again when the mounts change.
    static const TemplateLibrary& current();

    /// Null when there is none.
    const Element* findBlock(std::string_view name) const { return findIn(blocks_, name); }
    const Element* findStyle(std::string_view name) const { return findIn(styles_, name); }
    const Element* findConstant(std::string_view name) const { return findIn(constants_, name); }

    std::optional<Element> readTemplate(std::string_view name) const;
    std::vector<std::string> templateNames() const;

private:
    using Definitions = std::map<std::string, Element, std::less<>>;

    static const Element* findIn(const Definitions& definitions, std::string_view name);
    void addFile(const std::string& path);
    void define(Element definition);

    std::map<std::string, std::string, std::less<>> files_;
    Definitions blocks_;
    Definitions styles_;
    Definitions constants_;
};

}  // namespace legions
