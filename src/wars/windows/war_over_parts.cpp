/*
 * Fills the parts that the war's closing windows are built from. In both classes describe binds
 * the layout's nodes to the members, and show then writes plain values into them, so describe has
 * to come first. Neither keeps the data it shows; calling show again simply writes over the last
 * content.
 */
#include "wars/windows/war_over_parts.h"

#include <algorithm>
#include <tuple>

#include "core/text/string_util.h"

namespace legions {
namespace {

/// The width of the cheers' bar when a fighter has had all he may.
constexpr float kCheerBarWidth = 182.0f;

}  // namespace

void WarOverSides::describe(Fields& f) {
    f.field("Red", red_);
    f.field("Blue", blue_);
    f.field("CityName", cityName_);
    f.field("DefName", defName_);
    f.field("DefRemainder", defRemainder_);
    f.field("DefCombatants", defCombatants_);
    f.field("OffName", offName_);
    f.field("OffRemainder", offRemainder_);
    f.field("OffCombatants", offCombatants_);
    f.field("CityIcon", cityIcon_);
}

void WarOverSides::show(const std::string& icon, const std::string& cityName, const Side& defence, const Side& offence,
                        bool weDefended) const {
    if (!icon.empty()) cityIcon_->SetPath(icon);
    // Both sides go through the same steps; each tuple pairs a side's data with its own three
    // labels, so the order inside the two has to match.
    for (const auto& [side, name, left, fought] : {std::tuple{&defence, defName_, defRemainder_, defCombatants_},
                                                   std::tuple{&offence, offName_, offRemainder_, offCombatants_}}) {
        name->setPlainText(side->name);
        left->setPlainText(std::to_string(side->left));
        fought->setPlainText(std::to_string(side->fought));
    }
    // Exactly one of the two is on: blue when the player's alliance defended, red otherwise.
    red_->setActive(!weDefended);
    blue_->setActive(weDefended);
    cityName_->setPlainText(StringUtil::ToLocal("UI_AllianceWarOver_zhanling", cityName));
}

void WarFighterCard::describe(Fields& f) {
    f.field("m_Progress", progress_);
    f.field("m_Icon", icon_);
    f.field("m_Power", power_);
    f.field("m_InspireNum", inspireNum_);
    f.field("m_WinNum", winNum_);
    f.field("m_PlayerName", playerName_);
    f.field("m_PlayerState", playerState_);
    f.field("m_Defence", defence_);
    f.field("m_Attack", attack_);
    f.field("m_Circle", circle_);
}

void WarFighterCard::show(const Fighter& fighter) const {
    // The id is used only for other players; the player's own icon needs none.
    fighter.self ? icon_->initializeSelf() : icon_->Initialize(fighter.id);
    playerName_->setPlainText(fighter.name);
    power_->Initialize(fighter.power, UI_PowerShow::DescType::Power);
    // A limit of zero gives an empty bar instead of a division by zero, and more cheers than the
    // limit fill it without running over. 5 of 20 gives 0.25, a width of 45.5; 25 of 20 is held at
    // 1, the full 182. The cast keeps the fraction that a division of integers would drop.
    const float share =
        fighter.mostCheers ? std::min(1.0f, static_cast<float>(fighter.cheers) / fighter.mostCheers) : 0.0f;
    progress_->setWidth(share * kCheerBarWidth);
    inspireNum_->setPlainText(StringUtil::ToLocal("ui_allianceWar_battleInfo_inspire", fighter.cheers));
    winNum_->setPlainText(StringUtil::ToLocal("ui_allianceWar_battleInfo_win", fighter.wins));
    // A cell used again for another fighter is given his mark, never the last one's.
    circle_->setActive(fighter.state.has_value());
    if (fighter.state) playerState_->setText(*fighter.state);
    defence_->setActive(fighter.isDef);
    attack_->setActive(!fighter.isDef);
}

}  // namespace legions
