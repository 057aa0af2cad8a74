#pragma once

#include <deque>

#include "engine/object/component.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class BattleUITips;
class BattleUITips_HeroSkill;
class BattleUITips_Jikui;
class Sprite;
class Texture;

/// Holds the short texts and banners that the battle shows over the action.
class BattleUITipsMgr final : public Component, public IBattleTips {
public:
    void describe(Fields& f) override;

    /// The error line, the skill's description and the scene's state.
    void allHide();
    void showErrorText(const std::string& text);
    void ShowSceneState(const std::string& text) override;
    void HideSceneStateText() override;
    void ShowQingLongCultivate(const std::string& text) override;
    void initTipsHeroSkill(bool isLocal, std::shared_ptr<Sprite> portrait, const std::string& skillName,
                           const std::string& heroName);
    void initTipsHeroJiKui(bool isLocal, const std::shared_ptr<Texture>& portrait);
    /// Through the window manager, so the next press closes it.
    void initialize_itemTips(std::uint16_t itemId, Vec3 position);
    /// Slides the tip in and out at a free slot of its side, or else at that of the oldest tip; then destroys it.
    void tween(bool isLocal, Node& tip);

    Ref<BattleUITips> tips_SkillDesc;

private:
    struct SlidingTip {
        Ref<Node> tip;
        std::size_t slot;
    };
    /// Oldest first.
    using SlidingTips = std::deque<SlidingTip>;

    std::size_t takeSlot(SlidingTips& tips) const;

    Ref<BattleUITips> tips_error_text_;
    Ref<BattleUITips> tips_SceneState_;
    Ref<BattleUITips> tips_QingLongCultivate_;
    Ref<BattleUITips_HeroSkill> m_HeroSkill_Local_;
    Ref<BattleUITips_HeroSkill> m_HeroSkill_Relation_;
    Ref<BattleUITips_Jikui> m_Local_Jikui_;
    Ref<BattleUITips_Jikui> m_Remote_Jikui_;
    float posX_local_hide_ = 0;
    float posX_local_show_ = 0;
    std::vector<float> posYs_;

    SlidingTips tweening_local_;
    SlidingTips tweening_remote_;
};

}  // namespace legions
