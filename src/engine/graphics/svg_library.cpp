/*
 * Parses sheets of SVG symbols into one index by id, and writes a symbol out as a small SVG
 * document of its own. addSheet() fills the index, so a sheet must be added before document() can
 * resolve what it holds. document() hands the symbol to a fresh Flattener, which copies it element
 * by element, puts a copy of the target into each use, fills in the current colour and gathers the
 * gradients it meets under defs.
 */
#include "engine/graphics/svg_library.h"

#include <pugixml.hpp>

#include <list>
#include <map>
#include <set>
#include <sstream>

#include "base/failure.h"

namespace legions {
namespace {

using Index = std::map<std::string, pugi::xml_node, std::less<>>;

// Nested elements and references both count as levels, so the limit stops a cycle of references
// and also bounds the plain nesting of a drawing.
constexpr int deepestNesting = 32;

pugi::xml_node lookUp(const Index& index, std::string_view id) {
    const auto found = index.find(id);
    if (found == index.end()) fail("there is no drawing \"{}\"", id);
    return found->second;
}

// Reads up to the first text that is not a number: "0 0 64 32" gives four numbers, "0,0,64,32"
// gives one. A missing attribute gives none.
std::vector<float> numbersOf(pugi::xml_attribute attribute) {
    std::istringstream text(attribute.value());
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

SvgLibrary::Symbol readSymbol(pugi::xml_node node) {
    SvgLibrary::Symbol symbol{.id = node.attribute("id").value()};
    const auto box = numbersOf(node.attribute("viewBox"));
    if (box.size() != 4 || box[2] < 1 || box[3] < 1) fail("the symbol \"{}\" needs a viewBox", symbol.id);
    symbol.size = {box[2], box[3]};
    // Written as margins are in templates: one number, or left, top, right, bottom.
    const auto border = numbersOf(node.attribute("data-border"));
    if (border.size() == 1) symbol.border = glm::vec4(border[0]);
    // Swaps top and bottom into the order of Symbol::border: "1 2 3 4" becomes (1, 4, 3, 2). Any
    // count but one or four leaves the border at zero.
    if (border.size() == 4) symbol.border = {border[0], border[3], border[2], border[1]};
    return symbol;
}

/// Copies a symbol, putting in what it refers to.
class Flattener {
public:
    explicit Flattener(const Index& index) : index_(index) {}

    std::string flatten(pugi::xml_node symbol) {
        pugi::xml_node svg = document_.append_child("svg");
        const glm::vec2 size = readSymbol(symbol).size;
        svg.append_attribute("width") = size.x;
        svg.append_attribute("height") = size.y;
        svg.append_attribute("viewBox") = symbol.attribute("viewBox").value();
        definitions_ = svg.append_child("defs");
        pugi::xml_node all = svg.append_child("g");
        if (hasRelief(symbol)) {
            all.append_attribute("stroke-width") = 1.6;
            all.append_attribute("stroke-linejoin") = "round";
            all.append_attribute("stroke-linecap") = "round";
        }
        copy(symbol, all, "#fff", 0);
        std::ostringstream text;
        document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    // The finish is a mark on the root element of the node's own sheet, so a drawing taken from
    // another sheet follows that sheet's finish.
    static bool hasRelief(pugi::xml_node node) {
        return std::string_view(node.root().first_child().attribute("data-finish").value()) == "relief";
    }

    void copy(pugi::xml_node from, pugi::xml_node parent, const char* color, int depth) {
        if (depth > deepestNesting) fail("a drawing uses itself");
        const std::string_view kind = from.name();
        const bool isGroup = kind == "g" || kind == "use" || kind == "symbol";
        // An element's own color wins over the inherited one: a use with the color #f00 turns
        // currentColor below it into #f00, unless a closer element sets another.
        color = from.attribute("color").as_string(color);
        pugi::xml_node to = parent.append_child(isGroup ? "g" : from.name());
        for (const pugi::xml_attribute attribute : from.attributes()) copyAttribute(attribute, to, color);
        if (kind == "use") {
            const std::string_view reference = from.attribute("href").value();
            copy(lookUp(index_, reference.substr(reference.starts_with('#') ? 1 : 0)), to, color, depth + 1);
        }
        for (const pugi::xml_node child : from.children()) copy(child, to, color, depth + 1);
        if (!isGroup && hasRelief(from)) addRelief(to);
    }

    void copyAttribute(pugi::xml_attribute attribute, pugi::xml_node to, const char* color) {
        constexpr std::string_view paintStart = "url(#";
        const std::string_view value = attribute.value();
        to.append_attribute(attribute.name()) = value == "currentColor" ? color : attribute.value();
        // "url(#gold)" asks for "gold": its 10 characters, less the 5 of the start and the closing
        // bracket, leave 4.
        if (value.starts_with(paintStart))
            usePaint(value.substr(paintStart.size(), value.size() - paintStart.size() - 1));
    }

    // The set lets each gradient into defs once, however many shapes use it.
    void usePaint(std::string_view id) {
        if (paints_.emplace(id).second) definitions_.append_copy(lookUp(index_, id));
    }

    /// Light from above and a dark contour, for a filled shape that says nothing about its stroke.
    void addRelief(pugi::xml_node shape) {
        // Only the shape's own attributes count, not those of a group around it. The copy lands
        // right after the shape, hence on top of it, because copy() calls this before anything
        // else joins the parent.
        if (shape.attribute("stroke") || !shape.attribute("fill")) return;
        pugi::xml_node shading = shape.parent().append_copy(shape);
        shading.attribute("fill") = "url(#shade)";
        shading.append_attribute("stroke") = "#2a160e";
        usePaint("shade");
    }

    const Index& index_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    std::set<std::string> paints_;
};

}  // namespace

struct SvgLibrary::Sheets {
    // The nodes in the index are handles into these documents, so a document must stay as long as
    // the index does. A list takes a new one without moving the others.
    std::list<pugi::xml_document> documents;
    Index index;
};

SvgLibrary::SvgLibrary() : sheets_(std::make_unique<Sheets>()) {}

// Defined here, where Sheets is a complete type, because unique_ptr needs that to delete it.
SvgLibrary::~SvgLibrary() = default;

std::vector<SvgLibrary::Symbol> SvgLibrary::addSheet(std::string_view svg) {
    pugi::xml_document& document = sheets_->documents.emplace_back();
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        fail("{} at byte {}", result.description(), result.offset);
    }
    const auto remember = [&](pugi::xml_node node) {
        const char* id = node.attribute("id").value();
        // Definitions and symbols of all sheets share one set of ids, which is what lets one sheet
        // refer to another.
        if (!sheets_->index.emplace(id, node).second) fail("the id \"{}\" is taken", id);
    };
    for (const pugi::xml_node definition : document.child("svg").child("defs").children()) remember(definition);
    std::vector<Symbol> symbols;
    for (const pugi::xml_node symbol : document.child("svg").children("symbol")) {
        remember(symbol);
        symbols.push_back(readSymbol(symbol));
    }
    return symbols;
}

std::string SvgLibrary::document(std::string_view id) const {
    return Flattener(sheets_->index).flatten(lookUp(sheets_->index, id));
}

}  // namespace legions
