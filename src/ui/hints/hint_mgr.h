#pragma once

#include <map>

#include "engine/object/component.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// Owns the hint nodes of the logged-in player, checks them once a second, and marks dirty those that the messages
/// since their last check concern.
class HintMgr final : public Component {
public:
    static constexpr float PeriodTime = 1;

    /// A pass waits a frame after this many top-level nodes.
    static constexpr size_t CheckSysCount = 2;

    /// Empty before the first login.
    static Ref<HintMgr> Instance();

    /// Replaces the manager; the player's state must exist.
    static void CreateInstance();

    /// The top-level node of that class, or null.
    template <class T>
    std::shared_ptr<T> GetHintSystem() const {
        return std::static_pointer_cast<T>(topLevel(typeid(T)));
    }

    /// The node that stands for the function, or null; also when it is no T.
    std::shared_ptr<HintSystem> GetHintSystem(E_g_function function) const;
    template <class T>
    std::shared_ptr<T> GetHintSystem(E_g_function function) const {
        return std::dynamic_pointer_cast<T>(GetHintSystem(function));
    }
    std::shared_ptr<UpdateAction> GetUpdateAction(E_g_function function) const;

    /// These mark for the next pass, and do nothing when there is nothing to mark.
    void ForceCheckHintSystemOnce(E_g_function function);
    void ForceCheckHintSystemOnce(const std::shared_ptr<HintSystem>& node);
    void ForceCheckRegisteredActionOnce(E_g_function function);
    void SetFunctionDirty(E_g_function function);

    void OnReceiveNetWorkMsg(cs_request_type answered);
    void OnReceiveNetWorkMsg(cs_s_push_type pushed);

private:
    friend class HintSystem;

    void onCreate() override;
    void onDestroy() override;
    Routine checkPeriodically();
    void runUpdateActions();
    /// Marks for the messages that have come since the last time. A mark is read only by a check, so the messages wait
    /// for the next one: a burst of them costs one look at each node.
    void markDirty();
    std::shared_ptr<HintSystem> topLevel(const std::type_info& type) const;

    void RegisterHintSystem(HintSystem& node) { registeredHintSystems_.push_back(&node); }
    void RegisterUpdateAction(std::shared_ptr<UpdateAction> action);
    void SetFunctionSystem(E_g_function function, HintSystem& node) { functionSystems_[function] = &node; }
    void UnRegisterHintSystem(HintSystem& node);

    std::map<E_g_function, HintSystem*> functionSystems_;
    std::vector<HintSystem*> registeredHintSystems_;
    std::vector<std::shared_ptr<UpdateAction>> registeredUpdateActions_;
    std::vector<std::shared_ptr<HintSystem>> hintSystems_;
    /// What has come since the nodes were last marked, each type once.
    std::vector<cs_s_push_type> pushed_;
    std::vector<cs_request_type> answered_;
};

/// The place of a top-level node: the nodes are made and checked in ascending order, which matters where two claim one
/// function. A feature names the place of its node beside it; docs/windows.md lists the places.
struct HintOrder {
    int place = 0;

    constexpr auto operator<=>(const HintOrder&) const = default;
};

/// While one of these lives, every new manager makes a node of this kind.
class TopLevelHintKind {
public:
    TopLevelHintKind(HintOrder order, std::shared_ptr<HintSystem> (*make)());
    ~TopLevelHintKind();
    TopLevelHintKind(const TopLevelHintKind&) = delete;

private:
    friend class HintMgr;

    HintOrder order_;
    std::shared_ptr<HintSystem> (*make_)();
};

/// In the node's own file: `const TopLevelHint<ItemsHint> itemsHint(itemsPlace);`.
template <class T>
struct TopLevelHint : TopLevelHintKind {
    explicit TopLevelHint(HintOrder order)
        : TopLevelHintKind(order, []() -> std::shared_ptr<HintSystem> { return std::make_shared<T>(); }) {}
};

}  // namespace legions
