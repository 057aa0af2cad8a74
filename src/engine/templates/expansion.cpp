#include "engine/templates/expansion.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/text/strings.h"
#include "engine/templates/component_type.h"
#include "engine/templates/template_library.h"

namespace legions {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

template <class Test>
Element* findNearest(Element& top, Test matches) {
    std::vector<Element*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (matches(*queue[i])) return queue[i];
        for (Element& child : queue[i]->children) {
            if (!child.isField()) queue.push_back(&child);
        }
    }
    return nullptr;
}

void append(std::vector<Attribute>& to, const std::vector<Attribute>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

class Expander {
public:
    explicit Expander(const std::string& name) : open_{name} {}

    Element expand(Element element, const Parameters& parameters) {
        resolveAttributes(element, parameters);
        std::vector<Element> children;
        for (Element& child : element.children) {
            if (!isWanted(child, parameters)) continue;
            const bool declaresSlot = findNearest(child, [](const Element& inner) { return inner.find("slot"); });
            children.push_back(expand(std::move(child), parameters));
            if (!declaresSlot) closeSlots(children.back());
        }
        element.children = std::move(children);
        if (element.isField() || element.tag == "Set" || element.tag == "Node") return element;
        if (auto used = expandUse(element)) return std::move(*used);
        if (!ComponentType::find(element.tag))
            element.place.fail("unknown component, block or template " + element.tag);
        element.attributes.insert(element.attributes.begin(), {{"with", element.tag, element.place}});
        nameByDefault(element, element.tag);
        element.tag = "Node";
        return element;
    }

private:
    static void nameByDefault(Element& element, const std::string& name) {
        if (!element.find("name")) element.attributes.push_back({"name", name, element.place});
    }

    bool isWanted(Element& element, const Parameters& parameters) const {
        if (!element.find("if")) return true;
        const std::string condition = substitute(element.take("if"), parameters, element.place);
        return !condition.empty() && condition != "false";
    }

    std::string lookUp(std::string_view name, const Parameters& parameters, const SourcePlace& place) const {
        if (const auto parameter = parameters.find(name); parameter != parameters.end()) return parameter->second;
        if (const Element* constant = library_.findConstant(name)) return constant->valueOf("value");
        place.fail("unknown parameter or constant $" + std::string(name));
    }

    std::string substitute(std::string_view text, const Parameters& parameters, const SourcePlace& place) const {
        std::string result;
        for (size_t sign; (sign = text.find('$')) != text.npos;) {
            size_t end = sign + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            const std::string_view name = text.substr(sign + 1, end - sign - 1);
            const bool isName = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
            result += text.substr(0, sign);
            result += isName ? lookUp(name, parameters, place) : "$" + std::string(name);
            text.remove_prefix(end);
        }
        return result.append(text);
    }

    /// A style's attributes go first, so that the element's own hold.
    void resolveAttributes(Element& element, const Parameters& parameters, int depth = 0) const {
        if (depth > 16) element.place.fail("styles use one another in a circle");
        for (Attribute& attribute : element.attributes)
            attribute.value = substitute(attribute.value, parameters, attribute.place);
        if (const Element* block = library_.findBlock(element.tag); block && block->find("style")) return;
        std::vector<Attribute> all;
        for (const std::string& name : splitWords(element.take("style"))) {
            const Element* found = library_.findStyle(name);
            if (!found) element.place.fail("unknown style " + name);
            Element style = *found;
            resolveAttributes(style, {}, depth + 1);
            append(all, style.attributes);
        }
        append(all, element.attributes);
        element.attributes = std::move(all);
    }

    /// A block or template may have the name of the component on its top node; inside it, the tag is the component.
    std::optional<Element> expandUse(Element& use) {
        if (std::ranges::count(open_, use.tag) > 0) return std::nullopt;
        Parameters parameters;
        std::optional<Element> body;
        if (const Element* block = library_.findBlock(use.tag)) {
            body = block->children[0];
            for (const Attribute& parameter : block->attributes) {
                parameters[parameter.name] = use.find(parameter.name)
                                                 ? use.take(parameter.name)
                                                 : substitute(parameter.value, parameters, parameter.place);
            }
        } else if (body = library_.readTemplate(use.tag); !body) {
            return std::nullopt;
        }
        if (!body->find("name")) nameByDefault(use, use.tag);
        open_.push_back(use.tag);
        Element top = expand(std::move(*body), parameters);
        open_.pop_back();
        merge(top, use);
        return top;
    }

    /// Gives `top` the attributes and children of `use`.
    static void merge(Element& top, Element& use) {
        append(top.attributes, use.attributes);
        std::map<std::string, std::vector<Element>> bySlot;
        for (Element& child : use.children) {
            if (child.tag == "Set") {
                merge(nodeToSet(top, child), child);
            } else if (child.isField()) {
                top.children.push_back(std::move(child));
            } else {
                const std::string slot = child.take("into");
                bySlot[slot].push_back(std::move(child));
            }
        }
        for (auto& [slot, children] : bySlot) fillSlot(top, slot, children);
    }

    static Element& nodeToSet(Element& top, Element& set) {
        Element* found = &top;
        for (const std::string& name : split(set.take("node"), '/')) {
            found = findNearest(*found, [&](const Element& element) { return element.valueOf("name") == name; });
            if (!found) set.place.fail("there is no node " + name + " to set");
        }
        return *found;
    }

    /// A slot stays open for a use further out, unless what fills it brings a slot of the same name.
    static void fillSlot(Element& top, const std::string& given, std::vector<Element>& children) {
        const std::string name = given.empty() ? "content" : given;
        const auto isSlot = [&](const Element& element) { return element.valueOf("slot") == name; };
        Element* slot = findNearest(top, isSlot);
        if (!slot && !given.empty()) children[0].place.fail("there is no slot " + name);
        for (Element& child : children) {
            if (slot && findNearest(child, isSlot)) slot->take("slot");
            (slot ? *slot : top).children.push_back(std::move(child));
        }
    }

    /// The slots of a block that another merely contains are not that one's.
    static void closeSlots(Element& element) {
        element.take("slot");
        for (Element& child : element.children) closeSlots(child);
    }

    const TemplateLibrary& library_ = TemplateLibrary::current();
    std::vector<std::string> open_;
};

}  // namespace

Element expandTemplate(Element top, const std::string& name) {
    if (!top.find("name")) top.attributes.push_back({"name", name, top.place});
    return Expander(name).expand(std::move(top), {});
}

}  // namespace legions
