#pragma once

#include "engine/templates/component_type.h"
#include "engine/templates/element.h"
#include "engine/templates/node_finder.h"

namespace legions {

/// Reads one attribute or field element of a node into a field. Failures name file and line.
class FieldReader final : public FieldSource {
public:
    FieldReader(const NodeFinder& finder, Node& node, const Attribute& attribute);
    FieldReader(const NodeFinder& finder, Node& node, const Element& element);

    /// `instance` is the component or record that has the field.
    void readInto(const Field& field, void* instance) const;

    /// Binds a reference that the template left unsaid to the node of its name. False when there is none.
    static bool bindByName(const NodeFinder& finder, Component& component, const Field& field,
                           const SourcePlace& place);

    bool isElement() const override { return element_ != nullptr; }
    std::string_view text() const override { return text_; }
    Node* node(NodeTest fits) const override;
    Binding binding() const override;
    void fillRecord(const FieldList& fields, void* record) const override;
    void forEachEntry(void (*add)(void*, const FieldSource&), void* list) const override;

private:
    const NodeFinder& finder_;
    Node& node_;
    const SourcePlace& place_;
    std::string text_;
    const Element* element_ = nullptr;
    Node* chosen_ = nullptr;        ///< Already found, in place of the text.
    NodeTest entryTest_ = nullptr;  ///< For a list: which children of the chosen node belong to it.
};

}  // namespace legions
