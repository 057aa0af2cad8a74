#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

/// The base of the pages of "UI_HeroEquipEducate": each works on the piece that the hero wears in one slot, drawn in
/// `OnUpdate` when it appears and on each update of the piece.
class UI_HeroEquipEducate_Base : public EventBehaviour {
public:
    /// `window` runs the page's effects, so that they end with the window rather than with the tab.
    virtual void Initialize(HeroPtr hero, E_g_hero_equip_type type, Ref<Component> window);
    void Initialize(HeroPtr hero, E_g_hero_equip_type type) { Initialize(std::move(hero), type, nullptr); }

protected:
    void Initialize(EquipPtr equip);
    /// After the piece is set.
    virtual void Initialize() {}
    virtual void OnUpdate() {}
    virtual void OnListenPrompt() { listenPrompt = true; }
    virtual void OnRemoveListenPrompt() { listenPrompt = false; }

    void Appear() override;
    void ClearState() override;

    Ref<Component> Mgr;
    HeroPtr hero;
    E_g_hero_equip_type type{};
    EquipPtr state;
    bool listenPrompt = false;
};

}  // namespace legions
