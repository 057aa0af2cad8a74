#pragma once

#include <memory>

#include "heroes/heroes_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class HeroHint;

/// The red dots of a hero of the attacking line-up; null for any other hero.
std::shared_ptr<HeroHint> heroHintOf(uint64_t heroGuid);

/// The base of every view that follows one hero: the pages of the hero windows, the windows themselves and some cells.
/// `Initialize` binds it to a hero; it appears once its node is active, and binds the hero's red dots while the hero
/// stands in the attacking line-up. A page of this kind draws itself in `Appear`.
class UI_HeroDetails_BaseWithoutEvent : public EventBehaviour {
public:
    /// Clears what the page showed of the last hero first.
    virtual void Initialize(HeroPtr hero);

    const HeroPtr& hero() const { return heroState; }

protected:
    void Appear() override;
    void ClearState() override;

    /// Overrides call the base first, then bind or unbind their dots on `heroHint`.
    virtual void OnListenPrompt() { listenPrompt = true; }
    virtual void OnRemoveListenPrompt() { listenPrompt = false; }

    HeroPtr heroState;
    /// The hero's red dots; looked up only for a hero of the attacking line-up, and kept from the last one otherwise.
    std::shared_ptr<HeroHint> heroHint;
    bool InBattleArray = false;
    bool listenPrompt = false;
};

/// A hero view that draws itself in `OnUpdate`: each time it appears, and on every update of its hero meanwhile.
class UI_HeroDetails_Base : public UI_HeroDetails_BaseWithoutEvent {
public:
    void ForceUpdate() { OnUpdate(); }

protected:
    /// The subscription to the hero ends with the appearance, in the base's `ClearState`.
    void Appear() override;

    virtual void OnUpdate() {}

private:
    void OnHeroUpdate() { OnUpdate(); }
};

}  // namespace legions
