#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// Where something was written.
struct SourcePlace {
    std::string file;
    int line = 0;

    [[noreturn]] void fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourcePlace place;
};

/// An XML element of a template.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    SourcePlace place;

    /// The top element of a document. Throws on malformed XML.
    static Element parse(std::string_view xml, const std::string& file);

    /// The last of that name, which is the one that holds; null when there is none.
    const Attribute* find(std::string_view name) const;

    /// Empty when there is none.
    std::string valueOf(std::string_view name) const;

    /// The same, and removes all of that name.
    std::string take(std::string_view name);

    /// Tags in lower case fill a field of the node's components; those in upper case are nodes.
    bool isField() const { return tag[0] >= 'a' && tag[0] <= 'z'; }
};

}  // namespace legions
