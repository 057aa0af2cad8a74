/*
 * Lets a track in a template name the number of a node it drives. Static entries put their names
 * and setters into one shared table, and parsing a track's property copies the setter out, so
 * playing needs no lookup by name.
 */
#include "engine/animation/animated_property.h"

#include <map>

#include "base/failure.h"
#include "engine/object/node.h"

namespace legions {
namespace {

// Built on first use, since a static property in another source file may register before this
// file's own globals exist.
std::map<std::string_view, AnimatedProperty::Setter>& known() {
    static std::map<std::string_view, AnimatedProperty::Setter> properties;
    return properties;
}

// Writes back the whole vector so that the other axes keep their values: localY 2 on (1, 5, 0)
// gives (1, 2, 0).
template <auto get, auto set, int axis>
void setAxis(Node& node, float value) {
    Vec3 vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
}

const AnimatedProperty ofNodes[] = {
    {"localX", setAxis<&Node::localPosition, &Node::setLocalPosition, 0>},
    {"localY", setAxis<&Node::localPosition, &Node::setLocalPosition, 1>},
    {"localZ", setAxis<&Node::localPosition, &Node::setLocalPosition, 2>},
    {"pitch", setAxis<&Node::localEuler, &Node::setLocalEuler, 0>},
    {"yaw", setAxis<&Node::localEuler, &Node::setLocalEuler, 1>},
    {"rotation", setAxis<&Node::localEuler, &Node::setLocalEuler, 2>},
    {"scaleX", setAxis<&Node::localScale, &Node::setLocalScale, 0>},
    {"scaleY", setAxis<&Node::localScale, &Node::setLocalScale, 1>},
    {"scale", [](Node& node, float value) { node.setLocalScale(Vec3(value)); }},
    {"active", [](Node& node, float value) { node.setActive(value >= 0.5f); }},
};

}  // namespace

// The table keeps only a view of `name`, so the text must outlive it, as a literal does.
AnimatedProperty::AnimatedProperty(const char* name, Setter setter) : set(setter) {
    known()[name] = setter;
}

void parseField(std::string_view text, AnimatedProperty& property) {
    const auto found = known().find(text);
    if (found == known().end()) fail("\"{}\" cannot be animated", text);
    property.set = found->second;
}

}  // namespace legions
