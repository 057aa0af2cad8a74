#pragma once

#include <string>
#include <vector>

#include "engine/templates/fields.h"

namespace legions {

struct Field {
    std::string name;
    ptrdiff_t offset = 0;
    const ValueKind* kind = nullptr;  ///< Null for a shorthand.
    void (Component::*shorthand)(std::string_view) = nullptr;
    bool required = false;

    void* in(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* in(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

struct Method {
    std::string name;
    std::vector<ParameterKind> parameters;
    std::function<void(Component&, std::span<const Argument>)> invoke;

    /// Fewer arguments than parameters will do.
    bool accepts(std::span<const Argument> arguments) const;
    void call(Component& component, std::vector<Argument> arguments, bool withDefaults) const;
};

/// What `describe` said.
class FieldList {
public:
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Method>& methods() const { return methods_; }

    /// Null when there is none.
    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name) const;

protected:
    friend class Fields;

    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::vector<const ComponentType& (*)()> needs_;
    bool implied_ = false;
    bool inherited_ = false;
};

/// A class of component.
class ComponentType : public FieldList {
public:
    ComponentType(std::string name, Component* (*create)(), bool (*isClassOf)(const Component&));

    /// By the name given to LEGIONS_COMPONENT; null when there is none.
    static const ComponentType* find(std::string_view name);

    /// The component that a field of this name brings to a node; null when there is none.
    static const ComponentType* impliedBy(std::string_view field);

    const std::string& name() const { return name_; }
    bool inheritedByChildren() const { return inherited_; }
    const auto& needs() const { return needs_; }
    Component* create() const { return create_(); }

    /// True for subclasses too.
    bool isClassOf(const Component& component) const { return isClassOf_(component); }

private:
    std::string name_;
    Component* (*create_)();
    bool (*isClassOf_)(const Component&);
};

}  // namespace legions
