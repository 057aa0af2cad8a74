/*
 * Calls the bound method on its target, with the argument list cut to the method's parameter
 * count.
 */
#include "engine/object/binding.h"

#include "base/failure.h"
#include "engine/object/component.h"
#include "engine/templates/component_type.h"

namespace legions {

void Binding::call(std::initializer_list<Argument> arguments) const {
    Component* const component = target.get();
    if (!component) return;
    std::vector<Argument> all;
    if (fixed) all.push_back(*fixed);
    // These follow the fixed argument, so with a fixed 2 a method of one parameter receives just
    // the 2.
    all.insert(all.end(), arguments);
    while (all.size() > method->parameters.size()) all.pop_back();
    guarded(component->type().name() + "::" + method->name, [&] {
        if (!method->accepts(all)) fail("the bound arguments do not fit");
        method->call(*component, all, false);
    });
}

}  // namespace legions
