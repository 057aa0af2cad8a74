/*
 * Runs the tree of hint nodes. A node is lit when its own Check or one of its children says so;
 * TryCheck goes down the tree, combines the results on the way back and raises an event on a
 * change. Nodes register on construction and unregister in Dispose, or in the destructor if that
 * comes first.
 */
#include "ui/hints/hint_system.h"

#include "base/failure.h"
#include "base/log.h"
#include "ui/hints/hint_mgr.h"
#include "ui/player_hooks.h"

namespace legions {

void UpdateAction::SetFunction(E_g_function id, bool gatedByLock) {
    function = id;
    checkLock = gatedByLock;
}

bool UpdateAction::CheckFunctionOpen() const {
    return !function || !checkLock || playerHooks::isFunctionUnlocked(*function);
}

HintSystem::HintSystem(CheckMode mode) : manager_(HintMgr::Instance()) {
    if (!manager_) fail("a hint node needs a hint manager");
    condition_.checkMode = mode;
    // The derived part does not exist yet, so registering may only store the address.
    manager_->RegisterHintSystem(*this);
}

HintSystem::~HintSystem() {
    if (manager_) manager_->UnRegisterHintSystem(*this);
}

// A locked or failed node keeps its last state, and its children are not visited.
void HintSystem::TryCheck() {
    if (hasError_ || !ShouldCheck()) return;
    // A node that is not due repeats its last combined state, so it goes dark only by a check of its own.
    const bool own = condition_.isDue() ? checkSelf() : IsHint;
    // Taken before the `||`, which would skip the children of a node that is lit itself.
    const bool children = checkChildren();
    TryTriggerChangeEvent(own || children);
}

bool HintSystem::checkSelf() {
    try {
        // An empty result counts as dark but keeps the mark, so the node stays dirty for the next
        // pass.
        const std::optional<bool> result = Check();
        if (result) condition_.dirty = false;
        return result.value_or(false);
    } catch (const std::exception& error) {
        hasError_ = true;
        logError("HINTSYSTEM_ERROR: SYSTEM_NAME:{0}\nMESSAGE:{1}", readableName(typeid(*this)), error.what());
        return false;
    }
}

bool HintSystem::checkChildren() {
    bool anyLit = false;
    // A check, or a listener, may add and remove children: this hold keeps those there were when the pass began.
    const std::shared_ptr<const Children> passed = childSystems_;
    for (const auto& child : *passed) {
        // Without checkChildren_ the children's last states still count.
        if (checkChildren_) child->TryCheck();
        anyLit |= child->IsHint;
    }
    return anyLit;
}

void HintSystem::TryTriggerChangeEvent(bool isHint) {
    // A changed number raises the event too: 2 to 3 while lit. The state is stored first, so
    // listeners read the new one.
    if (isHint == IsHint && HintNum == prevHintNum_) return;
    prevHintNum_ = HintNum;
    IsHint = isHint;
    OnHintStateChange.raise();
}

bool HintSystem::ShouldCheck() {
    return !checkLock_ || !playerHooks::isFunctionDisabledOrLocked(function_);
}

void HintSystem::SetFunction(E_g_function function, bool checkLock) {
    function_ = function;
    checkLock_ = checkLock;
    // The last node to claim a function gets it.
    if (manager_) manager_->SetFunctionSystem(function, *this);
}

// Copies the list only while someone else holds it, so a running checkChildren goes on over its
// old one.
HintSystem::Children& HintSystem::changeableChildren() {
    if (childSystems_.use_count() > 1) childSystems_ = std::make_shared<Children>(*childSystems_);
    return *childSystems_;
}

void HintSystem::AddChildSystems(const std::vector<std::shared_ptr<HintSystem>>& nodes) {
    Children& children = changeableChildren();
    children.insert(children.end(), nodes.begin(), nodes.end());
}

// Taken by value, so the nodes live through their Dispose even if the caller's list changes.
void HintSystem::RemoveChildSystems(std::vector<std::shared_ptr<HintSystem>> nodes) {
    for (const auto& node : nodes) {
        node->Dispose();
        std::erase(changeableChildren(), node);
    }
}

void HintSystem::RegisterUpdateAction(std::shared_ptr<UpdateAction> action) {
    HintMgr::Instance()->RegisterUpdateAction(std::move(action));
}

void HintSystem::Dispose() {
    DisposeChilds();
    cancelOwned();
    // Emptying manager_ makes a second Dispose, and the destructor, skip the unregistering.
    if (manager_) std::exchange(manager_, nullptr)->UnRegisterHintSystem(*this);
}

void HintSystem::DisposeChilds() {
    // Replaced by an empty list, not null, because other methods dereference it untested.
    const std::shared_ptr<const Children> children = std::exchange(childSystems_, std::make_shared<Children>());
    for (const auto& child : *children) child->Dispose();
}

}  // namespace legions
