/*
 * Ties a view to one hero and keeps its red dots bound only while it is shown. `Initialize` swaps
 * the hero, `Appear` binds the dots and `ClearState` unbinds them, with `listenPrompt` keeping the
 * two in step.
 */
#include "growth/details/ui_hero_details_base.h"

#include "battle/formation/arrays/line_up_hint.h"
#include "heroes/model/hero_state.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
std::shared_ptr<HeroHint> heroHintOf(uint64_t heroGuid) {
    const auto heros = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<HerosHint>() : nullptr;
    if (!heros) return nullptr;
    const auto found = heros->HeroHints.find(heroGuid);
    return found == heros->HeroHints.end() ? nullptr : found->second;
}

void UI_HeroDetails_BaseWithoutEvent::Initialize(HeroPtr hero) {
    // Clearing comes before the members change, so that whatever is unbound still belongs to the
    // old hero and its `heroHint`.
    TryClear();
    MarkBeReady();
    heroState = std::move(hero);
    InBattleArray = heroState->InBattleArray();
    if (InBattleArray) heroHint = heroHintOf(heroState->hero_guid());
    TryListen();
}

void UI_HeroDetails_BaseWithoutEvent::Appear() {
    EventBehaviour::Appear();
    if (InBattleArray && !listenPrompt) OnListenPrompt();
}

void UI_HeroDetails_BaseWithoutEvent::ClearState() {
    EventBehaviour::ClearState();
    if (listenPrompt) OnRemoveListenPrompt();
}

void UI_HeroDetails_Base::Appear() {
    UI_HeroDetails_BaseWithoutEvent::Appear();
    OnUpdate();
    listen(heroState->eventUpdate, [this](HeroState&) { OnHeroUpdate(); });
}

}  // namespace legions
