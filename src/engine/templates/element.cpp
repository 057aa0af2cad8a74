#include "engine/templates/element.h"

#include <pugixml.hpp>

#include <algorithm>

#include "base/failure.h"

namespace legions {
namespace {

class Reader {
public:
    Reader(std::string_view xml, const std::string& file) : file_(file) {
        for (size_t at = 0; (at = xml.find('\n', at)) != xml.npos; ++at)
            lineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }

    SourcePlace placeAt(ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    Element convert(pugi::xml_node node) const {
        Element element{.tag = node.name(), .place = placeAt(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) element.place.fail("text belongs in an attribute");
            element.children.push_back(convert(child));
        }
        return element;
    }

private:
    const std::string& file_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

void SourcePlace::fail(std::string_view problem) const {
    legions::fail("{}:{}: {}", file, line, problem);
}

Element Element::parse(std::string_view xml, const std::string& file) {
    const Reader reader(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) reader.placeAt(result.offset).fail(result.description());
    return reader.convert(document.document_element());
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), name, &Attribute::name);
    return found == attributes.rend() ? nullptr : &*found;
}

std::string Element::valueOf(std::string_view name) const {
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : "";
}

std::string Element::take(std::string_view name) {
    std::string value = valueOf(name);
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

}  // namespace legions
