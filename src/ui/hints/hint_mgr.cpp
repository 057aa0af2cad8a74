/*
 * Keeps the one hint manager and drives its checks. An accepted snapshot replaces the manager,
 * which makes a node of each listed kind and then checks them in a loop. Network hooks only note
 * message types; markDirty turns these into marks just before nodes are looked at. Nodes enter and
 * leave the registry themselves, and it holds plain pointers, so a node must unregister before it
 * dies.
 */
#include "ui/hints/hint_mgr.h"

#include <algorithm>

#include "base/failure.h"
#include "core/keep_across_scenes.h"
#include "core/session/session_hooks.h"
#include "core/session/svr_push_msg.h"

namespace legions {
namespace {

Ref<HintMgr> instance;

// The list is made on first use, because kinds are global objects whose order of construction
// across files is not fixed.
std::vector<const TopLevelHintKind*>& topLevelKinds() {
    static std::vector<const TopLevelHintKind*> kinds;
    return kinds;
}

template <class Type>
bool isListed(const std::vector<Type>& list, Type type) {
    // An empty list accepts every type.
    return list.empty() || std::ranges::find(list, type) != list.end();
}

template <class Type>
void addOnce(std::vector<Type>& list, Type type) {
    if (std::ranges::find(list, type) == list.end()) list.push_back(type);
}

template <class Type>
void onMessage(Type type) {
    if (instance) instance->OnReceiveNetWorkMsg(type);
}

const auto atLogin = SessionHooks::snapshotAccepted.fill(&HintMgr::CreateInstance);
const auto atResponses = SessionHooks::responseHandled.fill(&onMessage<cs_request_type>);
const auto atPushes = SessionHooks::pushHandled.fill(&onMessage<cs_s_push_type>);

}  // namespace

TopLevelHintKind::TopLevelHintKind(HintOrder order, std::shared_ptr<HintSystem> (*make)())
    : order_(order), make_(make) {
    auto& kinds = topLevelKinds();
    // Kinds of equal order stay in the order in which they were registered.
    kinds.insert(std::ranges::upper_bound(kinds, order, {}, &TopLevelHintKind::order_), this);
}

TopLevelHintKind::~TopLevelHintKind() {
    std::erase(topLevelKinds(), this);
}

Ref<HintMgr> HintMgr::Instance() {
    return instance;
}

// `instance` is set by the new manager's onCreate and left alone by onDestroy, so the old manager
// cannot clear it, however late it goes.
void HintMgr::CreateInstance() {
    if (instance) instance->node().destroy();
    Node& node = Node::create("HintMgr");
    node.add<KeepAcrossScenes>();
    node.add<HintMgr>();
}

void HintMgr::onCreate() {
    // Must come before the nodes are made: their constructor looks the manager up through
    // Instance().
    instance = this;
    for (const TopLevelHintKind* kind : topLevelKinds()) {
        guarded("HintMgr", [&] { hintSystems_.push_back(kind->make_()); });
    }
    start(checkPeriodically());
}

// Holds every node by shared_ptr first, since disposing a parent lets go of its children. Dispose
// empties manager_, so a child reached through its parent is not disposed again.
void HintMgr::onDestroy() {
    std::vector<std::shared_ptr<HintSystem>> nodes;
    for (HintSystem* node : registeredHintSystems_) nodes.push_back(node->shared_from_this());
    // All of them go: none need be sought among the others as it unregisters, which took the square of their number.
    registeredHintSystems_.clear();
    functionSystems_.clear();
    for (const auto& node : nodes) {
        if (node->manager_.readable()) node->Dispose();
    }
}

Routine HintMgr::checkPeriodically() {
    for (;;) {
        runUpdateActions();
        for (size_t index = 0; index < hintSystems_.size(); ++index) {
            if (hintSystems_[index]->hasError()) continue;
            // Repeated for each node, so that messages which came during a frame's wait still
            // count in this pass.
            markDirty();
            guarded("HintMgr", [&] { hintSystems_[index]->TryCheck(); });
            // With CheckSysCount at 2 the waits follow indexes 2, 4 and 6, so the first stretch
            // has three nodes and later ones two.
            if (index != 0 && index % CheckSysCount == 0) co_await nextFrame();
        }
        co_await seconds(PeriodTime);
    }
}

void HintMgr::runUpdateActions() {
    markDirty();
    // Works on a copy, as an action may register another one and so move the vector's storage.
    for (const auto& update : std::vector(registeredUpdateActions_)) {
        // An update whose function is locked keeps its mark and can run once the function opens.
        if (!update->condition.isDue() || !update->CheckFunctionOpen()) continue;
        if (update->action) guarded("UpdateAction", update->action);
        update->condition.dirty = false;
    }
}

// Compares the exact class, so a derived node is not found under its base; the static cast in
// GetHintSystem relies on this.
std::shared_ptr<HintSystem> HintMgr::topLevel(const std::type_info& type) const {
    for (const auto& node : hintSystems_) {
        if (const HintSystem& candidate = *node; typeid(candidate) == type) return node;
    }
    return nullptr;
}

std::shared_ptr<HintSystem> HintMgr::GetHintSystem(E_g_function function) const {
    const auto found = functionSystems_.find(function);
    // Gives null, where shared_from_this would throw, for a node that no shared_ptr owns yet, such
    // as one still in its constructor.
    return found == functionSystems_.end() ? nullptr : found->second->weak_from_this().lock();
}

std::shared_ptr<UpdateAction> HintMgr::GetUpdateAction(E_g_function function) const {
    for (const auto& update : registeredUpdateActions_) {
        if (update->function == function) return update;
    }
    return nullptr;
}

void HintMgr::ForceCheckHintSystemOnce(E_g_function function) {
    ForceCheckHintSystemOnce(GetHintSystem(function));
}

void HintMgr::ForceCheckHintSystemOnce(const std::shared_ptr<HintSystem>& node) {
    if (node) node->SetDirty();
}

void HintMgr::ForceCheckRegisteredActionOnce(E_g_function function) {
    if (const auto update = GetUpdateAction(function)) update->condition.dirty = true;
}

void HintMgr::SetFunctionDirty(E_g_function function) {
    ForceCheckRegisteredActionOnce(function);
    ForceCheckHintSystemOnce(function);
}

void HintMgr::OnReceiveNetWorkMsg(cs_request_type answered) {
    addOnce(answered_, answered);
}

void HintMgr::OnReceiveNetWorkMsg(cs_s_push_type pushed) {
    // Chatter is dropped here, or it would mark every condition with an empty push list.
    if (!isChatter(pushed)) addOnce(pushed_, pushed);
}

// One match among pushes or responses is enough. As empty lists accept everything, a condition
// that lists only push types is also marked by any response. The messages are cleared after both
// loops, so each counts once.
void HintMgr::markDirty() {
    if (pushed_.empty() && answered_.empty()) return;
    const auto concerned = [this](const CheckCondition& condition) {
        return std::ranges::any_of(pushed_, [&](auto type) { return isListed(condition.netWorkMsgs_push, type); }) ||
               std::ranges::any_of(answered_, [&](auto type) { return isListed(condition.netWorkMsgs_resp, type); });
    };
    const auto mark = [&](CheckCondition& condition) {
        if (condition.checkMode == CheckMode::WhenReceiveNetworkMsg && concerned(condition)) condition.dirty = true;
    };
    for (HintSystem* node : registeredHintSystems_) mark(node->condition_);
    for (const auto& update : registeredUpdateActions_) mark(update->condition);
    pushed_.clear();
    answered_.clear();
}

void HintMgr::RegisterUpdateAction(std::shared_ptr<UpdateAction> action) {
    registeredUpdateActions_.push_back(std::move(action));
}

void HintMgr::UnRegisterHintSystem(HintSystem& node) {
    std::erase(registeredHintSystems_, &node);
    // Removes only entries that still point to this node; a function since claimed by another
    // keeps its new node.
    std::erase_if(functionSystems_, [&](const auto& entry) { return entry.second == &node; });
}

}  // namespace legions
