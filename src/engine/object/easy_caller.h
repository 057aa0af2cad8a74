#pragma once

#include <string_view>
#include <vector>

#include "engine/object/component.h"

namespace legions {

/// Calls the methods that components describe, by name. Missing arguments are blank; "with defaults", a missing
/// record is a fresh one. Of several methods of one name, those with as many parameters as arguments compete, and the
/// one with the most exact record type wins. A method's exception passes to the caller.
class EasyCaller {
public:
    using Arguments = std::vector<Argument>;

    /// On the first component of the node that has a fitting method; false when none has.
    static bool CallMethod(Node& node, std::string_view name, const Arguments& arguments = {});
    static bool CallMethodWithDefaultValue(Node& node, std::string_view name, const Arguments& arguments = {});

    static bool CallMethod(Component& component, std::string_view name, bool withDefaults,
                           const Arguments& arguments = {});

    /// With the methods that `type`, the component's class or a base of it, describes.
    static bool CallMethodWithType(const ComponentType& type, Component& component, std::string_view name,
                                   const Arguments& arguments = {});

    /// On every component of that kind; true when there is one, whether or not it has the method.
    template <class Kind>
    static bool CallMethodClampType(Node& node, std::string_view name, const Arguments& arguments = {}) {
        const std::vector<Ref<Kind>> all = node.findAll<Kind>();
        for (const Ref<Kind>& one : all) {
            if (one) CallMethod(dynamic_cast<Component&>(*one), name, false, arguments);
        }
        return !all.empty();
    }
};

/// Calls the method on every component of the node that has it. Exceptions are logged.
void sendMessage(Node& node, std::string_view name, const EasyCaller::Arguments& arguments = {});

/// The same for the node and its active descendants.
void broadcastMessage(Node& node, std::string_view name, const EasyCaller::Arguments& arguments = {});

}  // namespace legions
