/*
 * Passes each kind of battle message on to the tip or banner that shows it, choosing between two
 * banners by side. It also slides tip nodes in from the edge, giving each a height from `posYs_`.
 * Each side has its own queue of sliding tips, whose slots become free once their nodes are
 * destroyed.
 */
#include "battle/interface/tips/battle_ui_tips_mgr.h"

#include <algorithm>

#include "battle/interface/tips/battle_banners.h"
#include "battle/interface/tips/battle_ui_tips.h"
#include "engine/tween/tween.h"
#include "player/cells/ui_tips_item.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(BattleUITipsMgr);

void BattleUITipsMgr::describe(Fields& f) {
    f.field("tips_error_text", tips_error_text_);
    f.field("tips_SkillDesc", tips_SkillDesc);
    f.field("tips_SceneState", tips_SceneState_);
    f.field("tips_QingLongCultivate", tips_QingLongCultivate_);
    f.field("m_HeroSkill_Local", m_HeroSkill_Local_);
    f.field("m_HeroSkill_Relation", m_HeroSkill_Relation_);
    f.field("m_Local_Jikui", m_Local_Jikui_);
    f.field("m_Remote_Jikui", m_Remote_Jikui_);
    f.field("posX_local_hide", posX_local_hide_);
    f.field("posX_local_show", posX_local_show_);
    f.required("posYs", posYs_);
}

void BattleUITipsMgr::allHide() {
    // The queued notices are left alone and run to their end.
    for (const auto& tip : {tips_error_text_, tips_SkillDesc, tips_SceneState_}) tip->setActive(false);
}

void BattleUITipsMgr::showErrorText(const std::string& text) {
    tips_error_text_->initialize_ErrorText(text);
}

void BattleUITipsMgr::ShowSceneState(const std::string& text) {
    tips_SceneState_->ShowSceneState(text);
}

void BattleUITipsMgr::HideSceneStateText() {
    tips_SceneState_->HideSceneState();
}

void BattleUITipsMgr::ShowQingLongCultivate(const std::string& text) {
    tips_QingLongCultivate_->ShowQingLongCultivate(text);
}

void BattleUITipsMgr::initTipsHeroSkill(bool isLocal, std::shared_ptr<Sprite> portrait, const std::string& skillName,
                                        const std::string& heroName) {
    (isLocal ? m_HeroSkill_Local_ : m_HeroSkill_Relation_)->show(std::move(portrait), skillName, heroName);
}

void BattleUITipsMgr::initTipsHeroJiKui(bool isLocal, const std::shared_ptr<Texture>& portrait) {
    (isLocal ? m_Local_Jikui_ : m_Remote_Jikui_)->show(portrait);
}

void BattleUITipsMgr::initialize_itemTips(std::uint16_t itemId, Vec3 position) {
    UIWindowMgr::showTips("UITips_Item", position, TipsItemData(E_g_reward_type::item, itemId));
}

// Picks an index into `posYs_`, which must hold at least one height. The caller has to record the
// new tip under that slot, so that no slot is listed twice.
std::size_t BattleUITipsMgr::takeSlot(SlidingTips& tips) const {
    // A finished tip destroys its node, which leaves an empty reference here; dropping it is what
    // frees the slot.
    std::erase_if(tips, [](const SlidingTip& sliding) { return !sliding.tip; });
    for (std::size_t slot = 0; slot < posYs_.size(); ++slot) {
        // The lowest free slot wins: with three heights and slots 0 and 2 in use, the result is 1.
        if (std::ranges::count(tips, slot, &SlidingTip::slot) == 0) return slot;
    }
    // With every slot taken, the front entry gives up its place. Only the record goes: the older
    // node keeps sliding at the same height until its own sequence ends.
    const std::size_t oldest = tips.front().slot;
    tips.pop_front();
    return oldest;
}

void BattleUITipsMgr::tween(bool isLocal, Node& tip) {
    SlidingTips& tips = isLocal ? tweening_local_ : tweening_remote_;
    const std::size_t slot = takeSlot(tips);
    tips.push_back({tip, slot});

    // The remote side mirrors the local one: a local x of 500 becomes -500.
    const float side = isLocal ? 1 : -1;
    const Vec3 hidden(side * posX_local_hide_, posYs_[slot], 0);
    // Placed before it is activated, so that it does not appear at its former position first.
    tip.setLocalPosition(hidden);
    tip.setActive(true);
    // The tip lives for 0.5 + 1.5 + 0.5 = 2.5 seconds. It belongs to this sequence from here on,
    // so callers must not keep using it afterwards.
    Sequence(tip)
        .append(tweenLocalPosition(tip, {side * posX_local_show_, hidden.y, 0}, 0.5f))
        .appendInterval(1.5f)
        .append(tweenLocalPosition(tip, hidden, 0.5f))
        .onComplete([&tip] { tip.destroy(); });
}

}  // namespace legions
