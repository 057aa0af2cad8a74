/*
 * Switches toggles and keeps those of a group exclusive. Toggles register themselves with join,
 * and the group filters that list by each one's present group whenever it is asked. The rule
 * itself is enforced in Toggle::change, which switches the others off through their own setOn, so
 * their listeners hear of it before those of the toggle that was switched on.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

namespace legions {

Toggle* ToggleGroup::current() const {
    for (const Ref<Toggle>& toggle : members()) {
        if (toggle->isOn()) return toggle.get();
    }
    return nullptr;
}

void ToggleGroup::switchAllOff() {
    // While none is allowed, change() would turn the last toggle straight back on.
    const bool allowed = std::exchange(allowsNone_, true);
    for (const Ref<Toggle>& toggle : members()) {
        if (toggle) toggle->setOn(false);
    }
    allowsNone_ = allowed;
}

void ToggleGroup::join(Toggle& toggle) {
    // Removes dead entries and an earlier one of the same toggle, so joining repeatedly is
    // harmless.
    std::erase_if(joined_, [&](const Ref<Toggle>& member) { return !member || member.get() == &toggle; });
    joined_.emplace_back(&toggle);
}

std::vector<Ref<Toggle>> ToggleGroup::members() const {
    // A copy, because switching a member makes it join again and alters joined_ during the
    // callers' loops.
    auto members = joined_;
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->group() != this; });
    return members;
}

ToggleGroup* Toggle::group() const {
    return group_ ? group_.get() : node().findUp<ToggleGroup>().get();
}

void Toggle::setGroup(ToggleGroup* group) {
    group_ = group;
    if (group) group->join(*this);
}

void Toggle::onTap(const PointerEvent& event) {
    if (accepts(event)) setOn(!on_);
}

void Toggle::onEnable() {
    Control::onEnable();
    if (ToggleGroup* own = group()) own->join(*this);
    showMark();
}

void Toggle::change(bool on, bool notify) {
    if (on == on_) return;
    // Set before the group is asked: the toggles switched off below then find this one as
    // current() and may stay off.
    on_ = on;
    if (ToggleGroup* own = group()) {
        own->join(*this);
        // The last toggle on in a group that needs one goes back on without an event, unless it is
        // inactive in the tree.
        if (!on && !own->allowsNone() && !own->current() && node().activeInTree()) {
            on_ = true;
            return;
        }
        for (const Ref<Toggle>& other : own->members()) {
            if (on && other && other.get() != this) other->setOn(false);
        }
    }
    showMark();
    if (!notify) return;
    onChange_.call({on});
    onValueChanged.raise(on);
}

void Toggle::showMark() {
    if (mark_) mark_->setActive(on_);
    if (offMark_) offMark_->setActive(!on_);
}

void ToggleGroup::describe(Fields& f) {
    f.field("allowsNone", allowsNone_);
}

void Toggle::describe(Fields& f) {
    Control::describe(f);
    f.field("on", on_);
    f.optional("toggleGroup", group_);
    f.optional("mark", mark_);
    f.optional("offMark", offMark_);
    f.field("onChange", onChange_);
}

LEGIONS_COMPONENT(ToggleGroup);
LEGIONS_COMPONENT(Toggle);

}  // namespace legions
