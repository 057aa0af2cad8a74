#pragma once

#include "engine/object/ref.h"
#include "simulation/view/legion_listeners.h"

namespace legions {

class BattleHUDLegion;

/// A legion's handle on its head-up bar. The legion drops it at its death; the bar stays a little longer.
class BattleHUD final : public ILegionHud {
public:
    explicit BattleHUD(BattleHUDLegion& bar);

    /// Empty for a legion that has died, or has no display.
    static Ref<BattleHUDLegion> barOf(const BattleLegion& legion);
    const Ref<BattleHUDLegion>& hud() const { return legion_; }

    bool hasPanel() const override { return static_cast<bool>(legion_); }
    glm::vec3 panelPosition() const override;
    void destroy() override;

    void updateHP(float fraction) override;
    void updateFury(float fraction) override;
    void updateTenacity(float fraction) override;
    void onDamage() override;
    void setInterceptInfo(BattleLegion& other, bool remove) override;
    void setInterceptedInfo(BattleLegion& interceptor) override;
    void setDisableActiveSkill(float seconds) override;

    void showText(const std::string& textKey, const std::string& color) override;
    void showSkillName(const g_hero_skill& skill) override;
    void speak(BattleSpeech occasion) override;
    void addIcon(const std::string& icon) override;
    void removeIcon(const std::string& icon) override;
    void changeBattleState(bool isAdd, BattleStateID id, bool isBenefic, const std::string& textKey) override;

    void skillTipsEffect(const std::string& script);
    void heroHUDsetActive(bool isShown);

private:
    Ref<BattleHUDLegion> legion_;
};

}  // namespace legions
