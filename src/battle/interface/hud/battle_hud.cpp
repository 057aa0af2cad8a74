/*
 * Passes what happens to a legion in the simulation on to its bar on the screen. Calls arrive
 * through the ILegionHud interface and go to the BattleHUDLegion held here, or to its buff panel
 * for icons and battle states. The class keeps no state but that reference, and apart from
 * hasPanel() and hud() its members need the bar to exist.
 */
#include "battle/interface/hud/battle_hud.h"

#include <algorithm>

#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/hud/battle_hud_legion_buff.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

// Keeps a gauge within its frame: 1.2 is shown as 1 and -0.1 as 0.
float clamp(float fraction) {
    return std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

BattleHUD::BattleHUD(BattleHUDLegion& bar) : legion_(bar) {}

// Finds the bar through the legion's handle; a legion without such a handle gives an empty
// reference.
Ref<BattleHUDLegion> BattleHUD::barOf(const BattleLegion& legion) {
    const auto* handle = legion.hudAs<BattleHUD>();
    return handle ? handle->legion_ : nullptr;
}

glm::vec3 BattleHUD::panelPosition() const {
    return legion_->node().position();
}

// Only tells the bar that its hero is gone. How the bar then leaves the screen is its own affair.
void BattleHUD::destroy() {
    legion_->destroyedHero();
}

void BattleHUD::updateHP(float fraction) {
    legion_->updateHP(clamp(fraction));
}

void BattleHUD::updateFury(float fraction) {
    legion_->updateFury(clamp(fraction));
}

void BattleHUD::updateTenacity(float fraction) {
    legion_->updateTenacity(clamp(fraction));
}

void BattleHUD::onDamage() {
    legion_->onDamage();
}

void BattleHUD::setInterceptInfo(BattleLegion& other, bool remove) {
    legion_->setInterceptInfo(other, remove);
}

void BattleHUD::setInterceptedInfo(BattleLegion& interceptor) {
    legion_->setInterceptedInfo(interceptor);
}

// The duration is not passed on; the bar learns only that active skills are disabled.
void BattleHUD::setDisableActiveSkill(float) {
    legion_->setDisableActiveSkill();
}

void BattleHUD::showText(const std::string& textKey, const std::string& color) {
    legion_->showText(textKey, color);
}

void BattleHUD::showSkillName(const g_hero_skill& skill) {
    legion_->showSkillName(skill);
}

void BattleHUD::speak(BattleSpeech occasion) {
    legion_->speak(occasion);
}

// Icons and battle states belong to the buff panel, not to the bar itself.
void BattleHUD::addIcon(const std::string& icon) {
    legion_->m_Buff->addIcon(icon);
}

void BattleHUD::removeIcon(const std::string& icon) {
    legion_->m_Buff->removeIcon(icon);
}

void BattleHUD::changeBattleState(bool isAdd, BattleStateID id, bool isBenefic, const std::string& textKey) {
    legion_->m_Buff->change(isAdd, id, isBenefic, textKey);
}

void BattleHUD::skillTipsEffect(const std::string& script) {
    legion_->skillTipsEffect(script);
}

void BattleHUD::heroHUDsetActive(bool isShown) {
    legion_->SetActive(isShown);
}

}  // namespace legions
