#include "engine/templates/component_type.h"

#include <algorithm>
#include <list>
#include <map>

#include "base/failure.h"
#include "engine/object/component.h"

namespace legions {
namespace {

struct Registry {
    std::multimap<std::string, const ComponentType& (*)(), std::less<>> byName;
    std::list<ComponentType> types;
    std::list<FieldList> records;
};

Registry& registry() {
    static auto* const instance = new Registry;
    return *instance;
}

template <class Entry>
const Entry* findNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void Fields::addField(const char* name, const void* member, const ValueKind& kind, bool required) {
    const ptrdiff_t offset = static_cast<const char*>(member) - static_cast<const char*>(instance_);
    list_.fields_.push_back({.name = name, .offset = offset, .kind = &kind, .required = required});
}

void Fields::addShorthand(const char* name, void (Component::*apply)(std::string_view)) {
    list_.fields_.push_back({.name = name, .shorthand = apply});
}

void Fields::addMethod(const char* name, std::initializer_list<ParameterKind> parameters, Invoker invoke) {
    list_.methods_.push_back({name, parameters, std::move(invoke)});
}

void Fields::addNeed(const ComponentType& (*type)()) {
    list_.needs_.push_back(type);
}

void Fields::impliedByItsFields() {
    list_.implied_ = true;
}

void Fields::inheritedByChildren() {
    list_.inherited_ = true;
}

bool Method::accepts(std::span<const Argument> arguments) const {
    if (arguments.size() > parameters.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!parameters[i].accepts(arguments[i])) return false;
    }
    return true;
}

void Method::call(Component& component, std::vector<Argument> arguments, bool withDefaults) const {
    while (arguments.size() < parameters.size()) arguments.push_back(parameters[arguments.size()].blank(withDefaults));
    invoke(component, arguments);
}

const Field* FieldList::findField(std::string_view name) const {
    return findNamed(fields_, name);
}

const Method* FieldList::findMethod(std::string_view name) const {
    return findNamed(methods_, name);
}

void copyFields(const FieldList& fields, const void* from, void* to, const Counterparts& counterparts) {
    for (const Field& field : fields.fields()) {
        if (field.kind) field.kind->copy(field.in(from), field.in(to), counterparts);
    }
}

const FieldList& makeFieldList(const void* blank, const std::function<void(Fields&)>& describe) {
    FieldList& list = registry().records.emplace_back();
    Fields fields(list, blank);
    describe(fields);
    return list;
}

ComponentType::ComponentType(std::string name, Component* (*create)(), bool (*isClassOf)(const Component&))
    : name_(std::move(name)), create_(create), isClassOf_(isClassOf) {
    const std::unique_ptr<Component> blank(create());
    Fields fields(*this, blank.get());
    blank->describe(fields);
}

const ComponentType& makeComponentType(const std::type_info& type, Component* (*create)(),
                                       bool (*isClassOf)(const Component&)) {
    return registry().types.emplace_back(readableName(type), create, isClassOf);
}

ComponentName::ComponentName(const char* name, const ComponentType& (*type)()) {
    registry().byName.emplace(name, type);
}

const ComponentType* ComponentType::find(std::string_view name) {
    const auto& byName = registry().byName;
    if (byName.count(name) > 1) fail("two components are named {}", name);
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second();
}

const ComponentType* ComponentType::impliedBy(std::string_view field) {
    static const std::vector<const ComponentType*> implied = [] {
        std::vector<const ComponentType*> types;
        for (const auto& [name, type] : registry().byName) {
            if (type().implied_) types.push_back(&type());
        }
        return types;
    }();
    const auto found = std::ranges::find_if(implied, [&](const ComponentType* type) { return type->findField(field); });
    return found == implied.end() ? nullptr : *found;
}

}  // namespace legions
