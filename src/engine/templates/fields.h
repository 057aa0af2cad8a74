#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "engine/templates/field_values.h"

namespace legions {

/// How a described method takes one argument.
struct ParameterKind {
    bool (*accepts)(const Argument&);
    Argument (*blank)(bool fresh);
};

/// The one list of what a component (or a record within one) offers to templates, copies and calls by name:
///
///     void describe(Fields& f) override {
///         f.field("title", title_);          // Ref<Label>: the descendant named "title", unless the template says
///         f.field("speed", speed_);
///         f.method("claim", &Cell::claim);
///     }
class Fields {
public:
    Fields(FieldList& list, const void* instance) : list_(list), instance_(instance) {}

    /// A member that templates can set and that is copied. A Ref must end up bound; left unsaid, it is the nearest
    /// node of the field's name from this one down, and a list of Refs is the children of that node.
    template <class T>
    void field(const char* name, T& member) {
        addField(name, &member, valueKindOf<T>, valueKindOf<T>.shape == ValueKind::Shape::Reference);
    }

    /// A Ref that may stay empty.
    template <class T>
    void optional(const char* name, T& member) {
        addField(name, &member, valueKindOf<T>, false);
    }

    /// Any member that the template must set.
    template <class T>
    void required(const char* name, T& member) {
        addField(name, &member, valueKindOf<T>, true);
    }

    /// A member that is copied as it is, but that templates do not set.
    template <class T>
    void copied(T& member) {
        static constexpr ValueKind kind{nullptr, [](const void* from, void* to, const Counterparts&) {
                                            *static_cast<T*>(to) = *static_cast<const T*>(from);
                                        }};
        addField("", &member, kind, false);
    }

    /// An attribute that a method reads, to set several members at once. It throws on bad text.
    template <class C>
    void shorthand(const char* name, void (C::*apply)(std::string_view)) {
        addShorthand(name, static_cast<void (Component::*)(std::string_view)>(apply));
    }

    /// A method for bindings, animation events and calls by name.
    template <class C, class Result, class... Params>
    void method(const char* name, Result (C::*function)(Params...)) {
        addErasedMethod(name, static_cast<Result (Component::*)(Params...)>(function),
                        std::index_sequence_for<Params...>{});
    }

    /// Another component that the node must have; it is added first when it is not there.
    template <class T>
    void needs() {
        addNeed(&componentTypeOf<T>);
    }

    /// Templates need not name this component: setting one of its fields on a node adds it.
    void impliedByItsFields();

    /// In a template, every node below one with this component gets it too.
    void inheritedByChildren();

private:
    using Invoker = std::function<void(Component&, std::span<const Argument>)>;

    template <class P>
    using ParameterOf = Parameter<std::remove_cvref_t<P>>;

    // Apart from `method`, so that all classes share the code for one signature.
    template <class Result, class... Params, size_t... I>
    void addErasedMethod(const char* name, Result (Component::*function)(Params...), std::index_sequence<I...>) {
        addMethod(name, {ParameterKind{&ParameterOf<Params>::accepts, &ParameterOf<Params>::blank}...},
                  [function](Component& component, [[maybe_unused]] std::span<const Argument> arguments) {
                      (component.*function)(ParameterOf<Params>::from(arguments[I])...);
                  });
    }

    void addField(const char* name, const void* member, const ValueKind& kind, bool required);
    void addShorthand(const char* name, void (Component::*apply)(std::string_view));
    void addMethod(const char* name, std::initializer_list<ParameterKind> parameters, Invoker invoke);
    void addNeed(const ComponentType& (*type)());

    FieldList& list_;
    const void* instance_;
};

const FieldList& makeFieldList(const void* blank, const std::function<void(Fields&)>& describe);

template <class T>
const FieldList& fieldListOf() {
    static const FieldList& list = []() -> const FieldList& {
        T blank{};
        return makeFieldList(&blank, [&](Fields& fields) { blank.describe(fields); });
    }();
    return list;
}

const ComponentType& makeComponentType(const std::type_info& type, Component* (*create)(),
                                       bool (*isClassOf)(const Component&));

template <class T>
const ComponentType& componentTypeOf() {
    static const ComponentType& type = makeComponentType(
        typeid(T), []() -> Component* { return new T; },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    return type;
}

/// Gives a component its name in templates.
struct ComponentName {
    ComponentName(const char* name, const ComponentType& (*type)());
};

}  // namespace legions

/// In the component's .cpp file, inside the namespace.
#define LEGIONS_COMPONENT(Class) \
    static const ::legions::ComponentName nameOf##Class(#Class, &::legions::componentTypeOf<Class>)
