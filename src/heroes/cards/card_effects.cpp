/*
 * Drives the glow, shine and drifting backdrop of a hero card. The glow component follows its
 * hero's update event and picks a texture by stage, holding one texture at a time through paired
 * Use and Unuse calls. The backdrop component has no hero and only starts or hides its pictures.
 */
#include "heroes/cards/card_effects.h"

#include "engine/animation/animator.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/effects/effect_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroCardEffect);
LEGIONS_COMPONENT(UI_HeroCardMaskEffect);

void UI_HeroCardEffect::describe(Fields& f) {
    f.field("EffectImg", effectImg_);
    f.field("Shadow", shadow_);
    f.field("ShineMask", shineMask_);
}

void UI_HeroCardEffect::Initialize(HeroPtr hero) {
    // Ends the previous subscription first, so a card given another hero stops reacting to the old
    // one. The hero must not be null, as EventUpdate reads it at once.
    following_.cancelOwned();
    state_ = std::move(hero);
    EventUpdate();
    state_->eventUpdate.subscribe(&following_, [this] { EventUpdate(); });
}

void UI_HeroCardEffect::RemoveListen() {
    following_.cancelOwned();
    use({});
    showShine(false);
}

void UI_HeroCardEffect::EventUpdate() {
    const g_herocard_effect* row = g_herocard_effect_k.find(state_->stage());
    // A stage without a row has no glow: the path is then empty and use releases the texture held
    // before.
    use(row ? "UI/Effects/HeroCardEffect/HeroCardEffect_" + row->effect : "");
    showShine(state_->stage() >= TableUtil::GetGlobalVarInt(E_g_global_var::herocard_effect_shine_stage));
}

void UI_HeroCardEffect::showShine(bool earned) {
    // Read before the mask is switched, so the animation plays only when the shine appears and
    // does not restart on later updates of the hero.
    const bool wasShown = shineMask_->node().activeSelf();
    shineMask_->setActive(earned);
    if (!earned) return shineMask_->setSprite(nullptr);
    shineMask_->setSprite(Sprite::loadAsset("UI/Effects/HeroCardEffect/card_mask/" + state_->heroStat().icon));
    if (!wasShown) shineMask_->node().get<Animator>().play("QIANG");
}

void UI_HeroCardEffect::use(const std::string& path) {
    // Returning early for the same path keeps the count even: one Use for each Unuse, however
    // often the hero changes.
    if (path == currentPath_) return;
    if (!currentPath_.empty()) EffectMgr::Unuse(currentPath_);
    currentPath_ = path;
    effectImg_->setTexture(path.empty() ? nullptr : EffectMgr::Use(path));
    // If no texture came back, the image and its shadow are hidden, yet currentPath_ stays set so
    // that the Use is still paired with an Unuse.
    effectImg_->setActive(effectImg_->texture() != nullptr);
    shadow_->setActive(effectImg_->node().activeSelf());
}

// The subscription captures this, so it is cancelled here, and the last texture is given back.
void UI_HeroCardEffect::onDestroy() {
    following_.cancelOwned();
    if (!currentPath_.empty()) EffectMgr::Unuse(currentPath_);
}

void UI_HeroCardMaskEffect::describe(Fields& f) {
    f.field("maskObj", maskObj_);
    f.field("maskImg", maskImg_);
    f.field("backDropImg", backDropImg_);
}

void UI_HeroCardMaskEffect::Initialize() {
    maskObj_->setActive(true);
    for (const auto& [image, path] : {std::pair{maskImg_, "UI/HeroPortrait_7201013/general_cardframe_colorful_mask"},
                                      {backDropImg_, "UI/HeroPortrait_7201013/colorful_back"}}) {
        image->setActive(true);
        image->setSprite(Sprite::loadAsset(path));
    }
    UiRect& backdrop = backDropImg_->rect();
    // The movement never ends by itself, so a repeated Initialize must not start a second one on
    // the same rectangle.
    if (isTweening(backdrop)) return;
    // Drifts left by three quarters of the width and back, endlessly: a backdrop 400 wide heads
    // for x = -300.
    tweenAnchoredPosition(backdrop, AxisX, -0.75f * backdrop.width(), 3).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
}

void UI_HeroCardMaskEffect::HideEffect() {
    maskObj_->setActive(false);
    maskImg_->setActive(false);
    backDropImg_->setActive(false);
}

}  // namespace legions
