/*
 * Picks the legion of the player's side with the highest damage plus healing and shows its hero.
 * The battle's statistics decide who it is; power and level are then looked up by the hero's
 * template id, with a fallback where the lookup finds nothing. The portrait loads in a routine of
 * its own, after the texts are set.
 */
#include "base/log.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "battle/results/panels/result_panels.h"
#include "battle/results/statistics/battle_stopping_state_cell.h"
#include "battle/runtime/battle_mgr.h"
#include "core/text/display_names.h"
#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_state.h"
#include "player/widgets/ui_power_show.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// Ranks the legions and is also the figure shown on the card: 1200 dealt and 300 healed count as
// 1500.
float outputOf(const BattleField::SideStatistics::value_type& legion) {
    return (legion.second.dmg + legion.second.heal).toFloat();
}

/// The formation screen's figure, where it has left one.
int64_t powerOf(const cs_battle_legion_info& record, bool isOffensive) {
    BattleMgr& mgr = *BattleMgr::inst();
    const BattleMgr::Powers& powers = isOffensive ? mgr.offLegionsPower() : mgr.defLegionsPower();
    // A hero without an entry in the side's map gets the power from the battle record.
    return powers.contains(record.template_id) ? powers.at(record.template_id) : record.power;
}

// Searches the formation's heroes for the same template id. Finding none is a normal outcome, and
// the card then hides the level.
std::optional<uint8_t> levelOf(const cs_battle_legion_info& record) {
    for (const HeroPtr& hero : EmbattleInfo::battleHeroInfoL()) {
        if (hero->hero_id() == record.template_id) return hero->level();
    }
    return std::nullopt;
}

}  // namespace

LEGIONS_COMPONENT(BattleMvpCard);

void BattleMvpCard::describe(Fields& f) {
    f.field("m_UI_Power", m_UI_Power_);
    f.field("m_HeroLevelText", m_HeroLevelText_);
    f.field("m_HeroNameText", m_HeroNameText_);
    f.field("m_HeroLevel", m_HeroLevel_);
    f.field("m_HeroIcon", m_HeroIcon_);
}

void BattleMvpCard::InitMVP(const BattleField& field) {
    const BattleField::SideStatistics& side = field.getPlayerBS(field.info().isPlayerOff);
    // This must come before the search: max_element on an empty range returns its end, which must
    // not be dereferenced.
    if (side.empty()) return showNobody();
    // On equal output the first in iteration order wins: of 500, 800 and 800 the second entry is
    // taken.
    const auto& best = *std::ranges::max_element(side, {}, outputOf);
    const cs_battle_legion_info& record = best.first->info();
    const std::optional<uint8_t> level = levelOf(record);
    m_UI_Power_->Initialize(powerOf(record, field.info().isPlayerOff), UI_PowerShow::DescType::Power);
    // The statistics show the same figure, and must not differ from it by a rounding.
    m_HeroLevelText_->setText(BattleStopping_State_Cell::shown(outputOf(best)));
    m_HeroNameText_->setText(StringUtil::GetHeroFullName(record.template_id));
    // Hiding the parent takes the level's text with it, so the 0 set below for an unknown level is
    // not seen.
    m_HeroLevel_->node().parent()->setActive(level.has_value());
    m_HeroLevel_->setText(int{level.value_or(0)});
    showPortrait(g_hero_k.at(record.template_id).icon);
}

void BattleMvpCard::showNobody() {
    logError("本场战斗没有一个武将");
    m_UI_Power_->Initialize(0, UI_PowerShow::DescType::Power);
    m_HeroLevelText_->setText("？");
    m_HeroNameText_->setText("？？？");
    m_HeroLevel_->node().parent()->setActive(false);
}

void BattleMvpCard::showPortrait(const std::string& icon) {
    start(BattleUITools::loadHeroPortrait_337424_sprite(icon, [this](std::shared_ptr<Sprite> sprite) {
        // Without a sprite the icon keeps the picture that it had.
        if (sprite) m_HeroIcon_->setSprite(std::move(sprite));
    }));
}

}  // namespace legions
