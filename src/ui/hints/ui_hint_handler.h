#pragma once

#include "ui/windows/event_behaviour.h"

namespace legions {

class HintSystem;

/// A component that shows the state of whichever hint node it is given.
class IHintHandler {
public:
    virtual void ListenHint(std::shared_ptr<HintSystem> hintSystem) = 0;
    virtual void RemoveListenHint() = 0;

protected:
    ~IHintHandler() = default;
};

/// Shows `HintIcon`, or else its own node, while the hint is lit. A null hint counts as unlit.
class UIHintHandler final : public EventBehaviour, public IHintHandler {
public:
    void describe(Fields& f) override;
    void ListenHint(std::shared_ptr<HintSystem> hintSystem) override;
    void RemoveListenHint() override;

private:
    void onCreate() override;
    void Appear() override;
    void OnHintStateChange();
    Node& targetIcon() const { return hintIcon_ ? *hintIcon_ : node(); }

    Ref<Node> hintIcon_;
    std::shared_ptr<HintSystem> hintSystem_;
};

}  // namespace legions
