/*
 * Builds a template's node tree from its expanded XML. The loader first makes all nodes and
 * components and queues what the attributes and field elements say, then applies that queue, and
 * last binds by name the fields that the template left unsaid. References can therefore point to
 * nodes that stand later in the file. The queue holds pointers into the element tree, which must
 * outlive the load. Loading by path tries the template library first and then falls back to a
 * model.
 */
#include "engine/templates/template.h"

#include <filesystem>
#include <set>

#include "base/text/strings.h"
#include "engine/object/layers.h"
#include "engine/templates/expansion.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_library.h"
#include "engine/templates/tree_builder.h"
#include "engine/world/models/model.h"

namespace legions {
namespace {

template <class T>
T parsed(const Attribute& attribute) {
    T value{};
    try {
        parseField(attribute.value, value);
    } catch (const std::exception& failure) {
        // Parsers know only the text, so the attribute's name and place are added here.
        attribute.place.fail(attribute.name + ": " + failure.what());
    }
    return value;
}

/// False for an attribute that is not the node's own.
bool applyToNode(Node& node, const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "active") {
        node.setActive(parsed<bool>(attribute));
    } else if (name == "layer") {
        node.setLayer(parsed<Layer>(attribute).number);
    } else if (name == "position") {
        node.setLocalPosition(parsed<Vec3>(attribute));
    } else if (name == "rotation") {
        // One number turns about z: "90" becomes (0, 0, 90). Without this case parseVector would
        // spread it over all three axes.
        node.setLocalEuler(splitWords(attribute.value).size() == 1 ? Vec3(0, 0, parsed<float>(attribute))
                                                                   : parsed<Vec3>(attribute));
    } else if (name == "scale") {
        node.setLocalScale(parsed<Vec3>(attribute));
    } else {
        // These three are reported as handled, so that build does not look for a component field
        // of that name.
        return name == "name" || name == "with" || name == "slot";
    }
    return true;
}

// The test also accepts derived classes, so a component of a subclass counts as the one asked for.
Component* findComponent(const Node& node, const ComponentType& type) {
    for (Component* component : node.components()) {
        if (type.isClassOf(*component)) return component;
    }
    return nullptr;
}

/// Builds every node first and fills the fields afterwards, since references may point anywhere.
class Loader {
public:
    std::unique_ptr<Node> load(const Element& element) {
        std::unique_ptr<Node> top = TreeBuilder::makeTop("");
        build(*top, element);
        // All settings must be applied before any binding by name, because bindUnsaid skips what
        // said_ holds by then.
        for (const Setting& setting : settings_) apply(setting);
        for (const auto& [component, place] : components_) bindUnsaid(*component, place);
        return top;
    }

private:
    /// An attribute or a field element, with the component that it is for.
    struct Setting {
        // Exactly one of attribute and element is set, by build, right after settingFor returns.
        Component* component;
        const Field* field;  ///< Null for "enabled".
        const Attribute* attribute = nullptr;
        const Element* element = nullptr;
    };

    void build(Node& node, const Element& element) {
        if (element.tag != "Node") element.place.fail(element.tag + " can only stand directly inside a block's use");
        const Attribute* name = element.find("name");
        node.setName(name ? name->value : "Node");
        // A node without a name attribute is noted with an empty file, so a search limited to a
        // file passes it by.
        finder_.note(node, name ? name->place.file : "");
        // Components come before the attributes, since settingFor picks among those already on the
        // node.
        addComponents(node, element);
        for (const Attribute& attribute : element.attributes) {
            if (applyToNode(node, attribute)) continue;
            settings_.push_back(settingFor(node, attribute.name, attribute.place));
            settings_.back().attribute = &attribute;
        }
        for (const Element& child : element.children) {
            if (!child.isField()) continue;
            settings_.push_back(settingFor(node, child.tag, child.place));
            settings_.back().element = &child;
        }
        // Children wait until this node is complete: they take over its layer and its inherited
        // components.
        for (const Element& child : element.children) {
            if (child.isField()) continue;
            Node& made = TreeBuilder::makeChild(node, "");
            // Set before the child is built, so that the child's own "layer" attribute can still
            // replace it.
            made.setLayer(node.layer());
            build(made, child);
        }
    }

    void addComponents(Node& node, const Element& element) {
        for (const Attribute& attribute : element.attributes) {
            if (attribute.name != "with") continue;
            for (const std::string& name : splitWords(attribute.value)) {
                const ComponentType* type = ComponentType::find(name);
                if (!type) attribute.place.fail("unknown component " + name);
                ensure(node, *type, attribute.place);
            }
        }
        // The top node has no parent to inherit from. Inherited components are added after those
        // listed in "with", and being on this node, they pass on to its children in turn.
        if (!node.parent()) return;
        for (const Component* above : node.parent()->components()) {
            if (above->type().inheritedByChildren()) ensure(node, above->type(), element.place);
        }
    }

    Component& ensure(Node& node, const ComponentType& type, const SourcePlace& place) {
        if (Component* present = findComponent(node, type)) return *present;
        // Adding one component may bring others that it needs. Everything from this index on is
        // new, so with 2 present and 4 afterwards, entries 2 and 3 are both queued for bindUnsaid.
        const size_t before = node.components().size();
        Component& added = TreeBuilder::addWithNeeds(node, type);
        for (Component* component : node.components().subspan(before)) components_.emplace_back(component, place);
        return added;
    }

    /// "Component.field" names the component. Otherwise it is the first with such a field; those that come by
    /// themselves give way to those that the template names.
    Setting settingFor(Node& node, const std::string& name, const SourcePlace& place) {
        // "Cell.speed" splits into the component "Cell", which is added if absent, and its field
        // "speed".
        if (const size_t dot = name.find('.'); dot != name.npos) {
            const ComponentType* type = ComponentType::find(name.substr(0, dot));
            if (!type) place.fail("unknown component " + name.substr(0, dot));
            return settingOn(ensure(node, *type, place), name.substr(dot + 1), place);
        }
        const ComponentType* implied = ComponentType::impliedBy(name);
        for (Component* component : node.components()) {
            const ComponentType& type = component->type();
            // The implied type is passed over even when present, so that another component with
            // the same field wins; ensure below then finds or adds the implied one. "enabled" goes
            // to the first component that children do not inherit.
            if (name == "enabled" ? !type.inheritedByChildren() : &type != implied && type.findField(name)) {
                return settingOn(*component, name, place);
            }
        }
        if (!implied) place.fail("no component of this node has the field " + name);
        return settingOn(ensure(node, *implied, place), name, place);
    }

    static Setting settingOn(Component& component, const std::string& name, const SourcePlace& place) {
        const Field* field = component.type().findField(name);
        // Only "enabled" may leave the field null, and apply relies on that.
        if (!field && name != "enabled") place.fail(component.type().name() + " has no field " + name);
        return {&component, field};
    }

    void apply(const Setting& setting) {
        Component& component = *setting.component;
        if (!setting.field) {
            if (setting.element) setting.element->place.fail("enabled is an attribute");
            return component.setEnabled(parsed<bool>(*setting.attribute));
        }
        const FieldReader reader = setting.element ? FieldReader(finder_, component.node(), *setting.element)
                                                   : FieldReader(finder_, component.node(), *setting.attribute);
        reader.readInto(*setting.field, &component);
        // An empty text for a required field does not count as said, so bindUnsaid still looks for
        // a node by name and throws if none fits. An empty text for any other field counts, which
        // keeps bindUnsaid from filling it.
        if (reader.isElement() || !reader.text().empty() || !setting.field->required)
            said_.emplace(&component, setting.field);
    }

    void bindUnsaid(Component& component, const SourcePlace& place) const {
        for (const Field& field : component.type().fields()) {
            if (said_.contains({&component, &field}) || FieldReader::bindByName(finder_, component, field, place))
                continue;
            if (field.required)
                place.fail(component.type().name() + " needs its field " + field.name +
                           ", or a fitting node of that name");
        }
    }

    NodeFinder finder_;
    std::vector<Setting> settings_;
    std::vector<std::pair<Component*, SourcePlace>> components_;
    // Fields belong to the type and are shared by its components, so the component must be part of
    // the key.
    std::set<std::pair<const Component*, const Field*>> said_;
};

std::shared_ptr<Template> build(Element top, const std::string& name) {
    // The expanded tree is a temporary that lives until the end of this statement, long enough for
    // the pointers in settings_.
    return std::make_shared<Template>(Loader().load(expandTemplate(std::move(top), name)));
}

}  // namespace

std::shared_ptr<Template> Template::loadAsset(const std::string& path) {
    // Only the last part of the path counts for templates: "UI/Prefabs/Windows/UI_Bag" looks up
    // "UI_Bag". The model fallback gets the full path.
    const std::string name = std::filesystem::path(path).filename();
    std::optional<Element> top = TemplateLibrary::current().readTemplate(name);
    return top ? build(std::move(*top), name) : Model::templateOf(path);
}

std::shared_ptr<Template> Template::parse(std::string_view xml, const std::string& file) {
    return build(Element::parse(xml, file), std::filesystem::path(file).stem());
}

std::vector<std::string> Template::names() {
    return TemplateLibrary::current().templateNames();
}

}  // namespace legions
