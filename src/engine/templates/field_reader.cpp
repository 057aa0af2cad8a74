#include "engine/templates/field_reader.h"

#include "base/failure.h"
#include "base/text/strings.h"
#include "engine/object/component.h"

namespace legions {
namespace {

bool anyNode(Node&) {
    return true;
}

bool hasChildren(Node& node) {
    return node.childCount() > 0;
}

bool bindOn(Node& node, std::string_view methodName, Binding& binding) {
    for (Component* component : node.components()) {
        binding.target = component;
        binding.method = component->type().findMethod(methodName);
        if (binding.method) return true;
    }
    return false;
}

}  // namespace

FieldReader::FieldReader(const NodeFinder& finder, Node& node, const Attribute& attribute)
    : finder_(finder), node_(node), place_(attribute.place), text_(attribute.value) {}

FieldReader::FieldReader(const NodeFinder& finder, Node& node, const Element& element)
    : finder_(finder), node_(node), place_(element.place), text_(element.valueOf("value")), element_(&element) {}

void FieldReader::readInto(const Field& field, void* instance) const {
    try {
        if (field.shorthand) {
            (static_cast<Component*>(instance)->*field.shorthand)(text_);
        } else {
            field.kind->read(field.in(instance), *this);
        }
    } catch (const std::exception& failure) {
        place_.fail(field.name + ": " + failure.what());
    }
}

bool FieldReader::bindByName(const NodeFinder& finder, Component& component, const Field& field,
                             const SourcePlace& place) {
    if (!field.kind || field.kind->shape == ValueKind::Shape::Plain) return false;
    const bool single = field.kind->shape == ValueKind::Shape::Reference;
    const Attribute unsaid{field.name, "", place};
    FieldReader reader(finder, component.node(), unsaid);
    reader.chosen_ = finder.below(component.node(), field.name, place.file, single ? field.kind->fits : hasChildren);
    if (!reader.chosen_) return false;
    reader.entryTest_ = field.kind->fits;
    reader.readInto(field, &component);
    return true;
}

Node* FieldReader::node(NodeTest fits) const {
    if (chosen_ || text_.empty()) return chosen_;
    Node* const found = finder_.around(node_, text_, place_.file, fits);
    if (!found) fail("there is no node \"{}\" of the kind needed", text_);
    return found;
}

Binding FieldReader::binding() const {
    Binding binding;
    if (text_.empty()) return binding;
    const size_t bracket = text_.find('(');
    if (bracket != text_.npos) {
        if (!text_.ends_with(')')) fail("\"{}\" lacks its closing bracket", text_);
        binding.fixed = Argument::parse(text_.substr(bracket + 1, text_.size() - bracket - 2));
    }
    const std::string path = text_.substr(0, bracket);
    const size_t dot = path.rfind('.');
    const std::string methodName = path.substr(dot + 1);
    Node* node = dot == path.npos ? &node_ : finder_.around(node_, path.substr(0, dot), place_.file, anyNode);
    while (node && !bindOn(*node, methodName, binding)) node = dot == path.npos ? node->parent() : nullptr;
    if (!node) fail("no component describes the method \"{}\"", path);
    if (binding.fixed && !binding.method->accepts({&*binding.fixed, 1}))
        fail("the argument of \"{}\" does not fit", text_);
    return binding;
}

void FieldReader::fillRecord(const FieldList& fields, void* record) const {
    if (!element_) fail("a record is written as an element");
    const auto fieldNamed = [&](const std::string& name) -> const Field& {
        const Field* field = fields.findField(name);
        if (!field) fail("unknown field {}", name);
        return *field;
    };
    for (const Attribute& attribute : element_->attributes) {
        FieldReader(finder_, node_, attribute).readInto(fieldNamed(attribute.name), record);
    }
    for (const Element& child : element_->children)
        FieldReader(finder_, node_, child).readInto(fieldNamed(child.tag), record);
    for (const Field& field : fields.fields()) {
        const bool given =
            element_->find(field.name) || std::ranges::count(element_->children, field.name, &Element::tag) > 0;
        if (field.required && !given) fail("{} must be set", field.name);
    }
}

void FieldReader::forEachEntry(void (*add)(void*, const FieldSource&), void* list) const {
    if (element_) return add(list, *this);
    FieldReader entry = *this;
    if (chosen_) {
        for (Node* child : chosen_->children()) {
            entry.chosen_ = child;
            if (entryTest_(*child)) add(list, entry);
        }
        return;
    }
    for (const std::string& piece : splitWords(text_, text_.find_first_of("|;") == text_.npos ? " " : "|;")) {
        entry.text_ = trim(piece);
        add(list, entry);
    }
}

}  // namespace legions
