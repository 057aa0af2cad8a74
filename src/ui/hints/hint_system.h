#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "engine/object/ref.h"
#include "protocol/enums.h"
#include "tables/enums.h"

namespace legions {

class HintMgr;

enum class CheckMode : int32_t {
    Anyway,                 ///< On every pass.
    WhenReceiveNetworkMsg,  ///< Only while dirty.
};

/// When the check of a node or an update action runs.
struct CheckCondition {
    CheckMode checkMode = CheckMode::WhenReceiveNetworkMsg;
    bool dirty = true;

    /// The messages that make it dirty; an empty list means all of that kind.
    std::vector<cs_s_push_type> netWorkMsgs_push;
    std::vector<cs_request_type> netWorkMsgs_resp;

    bool isDue() const { return checkMode == CheckMode::Anyway || dirty; }
};

/// A computation that several nodes read; it runs once a pass, before them.
struct UpdateAction {
    std::function<void()> action;
    CheckCondition condition;
    std::optional<E_g_function> function;
    bool checkLock = false;

    void SetFunction(E_g_function id, bool gatedByLock);
    bool CheckFunctionOpen() const;
};

/// What stands behind a red dot. A node is lit when its own check says so or any child is lit.
/// Nodes are shared, and can only be made while there is a hint manager. See docs/windows.md.
class HintSystem : public Owner, public std::enable_shared_from_this<HintSystem> {
public:
    /// The combined state, and a count to show beside the dot.
    bool IsHint = false;
    int HintNum = 0;

    /// After either has changed.
    Event<> OnHintStateChange;

    HintSystem(const HintSystem&) = delete;
    ~HintSystem() override;

    /// A node whose check has thrown is never checked again.
    bool hasError() const { return hasError_; }
    E_g_function Function() const { return function_; }
    using Children = std::vector<std::shared_ptr<HintSystem>>;
    const Children& childSystems() const { return *childSystems_; }

    void SetDirty() { condition_.dirty = true; }

    /// Checks the node and its subtree.
    void TryCheck();

    /// Takes the node and its subtree out of the manager and ends their subscriptions.
    virtual void Dispose();
    virtual void DisposeChilds();

protected:
    explicit HintSystem(CheckMode mode = CheckMode::WhenReceiveNetworkMsg);

    /// The node's own condition. No value means that it cannot decide yet, and is asked again on the next pass.
    virtual std::optional<bool> Check() { return false; }

    /// False leaves the whole subtree as it is; by default while the node's function is disabled or locked.
    virtual bool ShouldCheck();

    /// Windows find the node by this function. The last node to claim one has it.
    void SetFunction(E_g_function function, bool checkLock);
    void SetNetWorkMsg(std::vector<cs_request_type> responses) { condition_.netWorkMsgs_resp = std::move(responses); }
    void SetNetWorkMsg(std::vector<cs_s_push_type> pushes) { condition_.netWorkMsgs_push = std::move(pushes); }
    void SetCheckMode(CheckMode mode) { condition_.checkMode = mode; }
    void SetCheckChildren(bool check) { checkChildren_ = check; }

    /// Makes a node and appends it to the children.
    template <class T, class... Args>
    std::shared_ptr<T> addChild(Args&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Args>(arguments)...);
        AddChildSystems({child});
        return child;
    }
    void AddChildSystems(const std::vector<std::shared_ptr<HintSystem>>& nodes);

    /// Disposes them too.
    void RemoveChildSystems(std::vector<std::shared_ptr<HintSystem>> nodes);

    static void RegisterUpdateAction(std::shared_ptr<UpdateAction> action);
    void TryTriggerChangeEvent(bool isHint);

private:
    friend class HintMgr;

    bool checkSelf();
    bool checkChildren();

    Ref<HintMgr> manager_;
    /// Changed in place unless a pass through them holds them: then the pass goes on through those it began with.
    Children& changeableChildren();

    std::shared_ptr<Children> childSystems_ = std::make_shared<Children>();
    CheckCondition condition_;
    E_g_function function_{};
    bool checkLock_ = false;
    bool checkChildren_ = true;
    bool hasError_ = false;
    int prevHintNum_ = 0;
};

}  // namespace legions
