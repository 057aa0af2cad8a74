#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

struct Rewards_Loot;

/// The skip button and the continue panel, which the loot window lends to its pages.
class ILootControls {
public:
    virtual void ShowSkipHandleAndContinueTips(std::function<void()> skip, bool isShowNote) = 0;
    virtual void HideSkipHandleAndContinueTips() = 0;
    virtual void showNote() = 0;
    virtual void hideNote() = 0;

protected:
    ~ILootControls() = default;
};

/// A page of the loot window. One component may show several pages in turn.
class LootTypeBase : public Component {
public:
    /// It has shown everything, and a tap may move on.
    bool isShowEnd = false;

    /// The description lives as long as the window.
    virtual void init(Rewards_Loot& loot) = 0;
    virtual void show() = 0;
    virtual void skip(bool isButtonClick) = 0;
    virtual void close() { setActive(false); }

protected:
    ILootControls& controls() const { return *node().findUp<ILootControls>(); }

    void offerSkip(bool isShowNote = false) {
        controls().ShowSkipHandleAndContinueTips(whileAlive(this, [this] { skip(true); }), isShowNote);
    }

    void offerContinue() {
        controls().HideSkipHandleAndContinueTips();
        controls().showNote();
    }
};

}  // namespace legions
