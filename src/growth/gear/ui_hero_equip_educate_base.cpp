/*
 * Binds a page to the piece in one slot: the piece is stored and the page's own Initialize() run
 * before listening starts, so Appear finds both ready, draws once and then redraws on each update.
 */
#include "growth/gear/ui_hero_equip_educate_base.h"

#include "heroes/gear/hero_equip_state.h"
#include "heroes/model/hero_state.h"

namespace legions {

void UI_HeroEquipEducate_Base::Initialize(HeroPtr heroState, E_g_hero_equip_type slot, Ref<Component> window) {
    Mgr = std::move(window);
    hero = std::move(heroState);
    type = slot;
    Initialize(hero->equipStates().at(slot));
}

void UI_HeroEquipEducate_Base::Initialize(EquipPtr equip) {
    if (appeared()) TryClear();
    MarkBeReady();
    state = std::move(equip);
    Initialize();
    TryListen();
}

void UI_HeroEquipEducate_Base::Appear() {
    EventBehaviour::Appear();
    OnUpdate();
    listen(state->eventUpdate, &UI_HeroEquipEducate_Base::OnUpdate);
    // The flag keeps a second Appear from listening twice; ClearState undoes only what was begun.
    if (hero->InBattleArray() && !listenPrompt) OnListenPrompt();
}

void UI_HeroEquipEducate_Base::ClearState() {
    EventBehaviour::ClearState();
    if (listenPrompt) OnRemoveListenPrompt();
}

}  // namespace legions
