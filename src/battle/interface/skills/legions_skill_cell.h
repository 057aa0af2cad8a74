#pragma once

#include "battle/interface/skills/skill_preview.h"
#include "engine/object/component.h"

namespace legions {

class BattleHUDLegion;
class BattleInputPanel_LegionsSkill;
class Image;
class Template;
class UiRect;
class UIText;

/// The button of one hero's active skill. Its four layers live in the bar's rows, so that like is drawn with like.
class BattleInputPanel_LegionsSkill_Cell final : public Component {
public:
    void describe(Fields& f) override;

    void init(BattleHUDLegion& hud, BattleInputPanel_LegionsSkill& bar);
    BattleLegion& bl() const { return *bl_; }
    /// Works out whether the skill can be cast, and casts it when the bar is automatic.
    void updateFrame();
    void updateFury(float fraction);
    /// Shows the countdown while the legion's skill is sealed.
    void setDisableActiveSkill();
    /// The hero has died.
    void destroyed();

    bool isCanCast() const { return isCanCast_; }
    bool canSelect() const;
    bool isSelect() const { return isSelect_; }
    /// A tap on the cell.
    void select();

    // For the bar.
    /// Marks the targets and draws the skill's area.
    void showFlag();
    void delSelect();

    /// It carries the button.
    Ref<Image> m_HeroIcon;
    /// The picture, the name, the selection and the rest, back to front.
    std::array<Ref<Node>, 4> layers;

private:
    void update() override;
    void onDestroy() override { destroyAreaMarkers(); }

    void lift(bool isSelect);
    void hideFlag();
    void markTargets(bool isMarked);
    void drawArea();
    void addAreaMarker(const Template& original, Vec2 size, Vec3 dir);
    void destroyAreaMarkers();
    void DescShowTips();
    void showDescription(bool isShown);
    void CloseEffectObject() { m_EffectObj_->setActive(false); }
    Routine countDown();

    Ref<UIText> m_HeroName_;
    Ref<UiRect> m_FuryMask_;
    Ref<Node> m_FuryMax_;
    Ref<Node> m_Disposable_;
    Ref<Node> m_EffectObj_;
    Ref<Node> m_Tips_;
    Ref<Node> m_TipsGo_;
    Ref<UiRect> m_DescTips_;
    Ref<Node> m_CloseObj_;
    Ref<UIText> m_CloseTimeText_;
    std::shared_ptr<Template> m_CanvasRound_;
    std::shared_ptr<Template> m_CanvasRect_;

    BattleLegion* bl_ = nullptr;
    Ref<BattleInputPanel_LegionsSkill> bip_;
    Ref<BattleHUDLegion> hud_;
    float m_Fury_height_ = 0;
    std::vector<BattleLegion*> targets_;
    SkillArea area_;
    std::vector<Ref<Node>> areaMarkers_;
    bool isSelect_ = false;
    bool isCanCast_ = false;
    bool isShowTips_ = false;
    RoutineHandle disableActiveSkill_;
};

}  // namespace legions
