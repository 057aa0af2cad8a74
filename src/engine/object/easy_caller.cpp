/*
 * Finds a described method by name and calls it if the arguments fit. Each public entry picks the
 * components and leaves the choice among overloads to choose, which reports no match as null. The
 * direct calls return whether a method was found and let its exceptions through, while messages go
 * through deliver, which guards each receiver separately.
 */
#include "engine/object/easy_caller.h"

#include "base/failure.h"
#include "engine/templates/component_type.h"

namespace legions {
namespace {

using Arguments = EasyCaller::Arguments;

/// Whether `general` would take a record of the type that `exact` declares.
bool isMoreExact(const Method& exact, const Method& general) {
    // A fresh blank is used because a null one would be accepted by any pointer parameter. Both
    // methods have the same number of parameters when this is asked, so general has a first one
    // whenever exact has.
    return !exact.parameters.empty() && general.parameters[0].accepts(exact.parameters[0].blank(true));
}

const Method* choose(const ComponentType& type, std::string_view name, const Arguments& arguments, bool withDefaults) {
    const Method* best = nullptr;
    const Method* firstFitting = nullptr;
    int candidates = 0;
    for (const Method& method : type.methods()) {
        if (method.name != name) continue;
        ++candidates;
        if (!method.accepts(arguments)) continue;
        if (!firstFitting) firstFitting = &method;
        // If one overload takes a base record and another a derived one, the derived one wins in
        // either order when both fit. When each accepts the other's blank, the later one wins.
        if (method.parameters.size() == arguments.size() && (!best || isMoreExact(method, *best))) best = &method;
    }
    // Without an overload of the exact argument count, a fitting one is used if the name is unique
    // or defaults are allowed; otherwise the choice would be ambiguous and nothing is called.
    return best ? best : candidates == 1 || withDefaults ? firstFitting : nullptr;
}

bool call(const ComponentType& type, Component& component, std::string_view name, const Arguments& arguments,
          bool withDefaults) {
    const Method* method = choose(type, name, arguments, withDefaults);
    if (method) method->call(component, arguments, withDefaults);
    return method;
}

bool callFirst(Node& node, std::string_view name, const Arguments& arguments, bool withDefaults) {
    for (Component* component : node.components()) {
        if (call(component->type(), *component, name, arguments, withDefaults)) return true;
    }
    return false;
}

void deliver(const std::vector<Ref<Component>>& receivers, std::string_view name, const Arguments& arguments) {
    for (const Ref<Component>& component : receivers) {
        // An earlier receiver may have destroyed this one, which empties its Ref.
        if (component) guarded(name, [&] { call(component->type(), *component, name, arguments, false); });
    }
}

}  // namespace

bool EasyCaller::CallMethod(Node& node, std::string_view name, const Arguments& arguments) {
    return callFirst(node, name, arguments, false);
}

bool EasyCaller::CallMethodWithDefaultValue(Node& node, std::string_view name, const Arguments& arguments) {
    return callFirst(node, name, arguments, true);
}

bool EasyCaller::CallMethod(Component& component, std::string_view name, bool withDefaults,
                            const Arguments& arguments) {
    return call(component.type(), component, name, arguments, withDefaults);
}

bool EasyCaller::CallMethodWithType(const ComponentType& type, Component& component, std::string_view name,
                                    const Arguments& arguments) {
    return type.isClassOf(component) && call(type, component, name, arguments, false);
}

void sendMessage(Node& node, std::string_view name, const Arguments& arguments) {
    deliver(node.findAll<Component>(), name, arguments);
}

void broadcastMessage(Node& node, std::string_view name, const Arguments& arguments) {
    deliver(node.findAllDown<Component>(), name, arguments);
}

}  // namespace legions
