/*
 * Fills a two-sided table of a finished battle, with the attacker on the left and the defender on
 * the right. The field and the result are handed over first, and the table is built from them
 * once, either when the component starts or when a tab is first used. Each side gets a badge, a
 * power figure and one row per legion. A tab then switches the figure in every row and puts the
 * rows in order again.
 */
#include "battle/results/statistics/battle_stopping_state.h"

#include "base/containers/sort.h"
#include "base/log.h"
#include "battle/interface/panels/person_bar_mgr.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/results/statistics/battle_stopping_state_cell.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

std::uint32_t GetPower(const std::vector<cs_battle_legion_info>& army) {
    std::uint32_t power = 0;
    for (const cs_battle_legion_info& legion : army) power += legion.power;
    return power;
}

}  // namespace

LEGIONS_COMPONENT(BattleStopping_State);

void BattleStopping_State::describe(Fields& f) {
    f.field("m_WinSprite", m_WinSprite_);
    f.field("m_LoseSprite", m_LoseSprite_);
    f.field("m_DrawSprite", m_DrawSprite_);
    f.field("m_UnSelectSprite", m_UnSelectSprite_);
    f.field("m_SelectSprite", m_SelectSprite_);
    f.field("m_Atk", m_Atk_);
    f.field("m_Dfn", m_Dfn_);
    f.field("m_LeftTitle", left_.badge);
    f.field("m_RightTitle", right_.badge);
    f.field("m_LeftPower", left_.power);
    f.field("m_RightPower", right_.power);
    f.field("cell", cell_);
    f.field("m_LocalGrid", left_.grid);
    f.field("m_EnemyGrid", right_.grid);
    f.field("m_OffName", left_.name);
    f.field("m_DefName", right_.name);
    f.field("m_OffPlayerIconWrapper", left_.icon);
    f.field("m_DefPlayerIconWrapper", right_.icon);
    f.method("initAtk", &BattleStopping_State::initAtk);
    f.method("initDfn", &BattleStopping_State::initDfn);
    f.method("close", &BattleStopping_State::close);
}

// Keeps a pointer to the field, which must therefore live until the table is built. Of the result
// only the type is copied.
void BattleStopping_State::init(const BattleField& field, const cs_battle_result& result) {
    bf_ = &field;
    resultType_ = result.type;
}

void BattleStopping_State::onStart() {
    build();
}

void BattleStopping_State::build() {
    // The order of the two tests matters: without a field the flag is not set, so a start before
    // init does not use up the one build.
    if (!bf_ || std::exchange(init_, true)) return;
    for (Side* side : {&left_, &right_}) {
        PersonBarMgr::showPlayer(*bf_, side->isOffensive, *side->name, *side->icon);
        showBadge(*side);
        showPower(*side);
        addRows(*side);
        // Fresh rows already show damage, so they can be sorted before any tab is chosen.
        SortCells(*side);
    }
}

// The badge tells the outcome from the side's own view: off_win is a win on the left and a loss on
// the right, while defeated is a loss on both.
void BattleStopping_State::showBadge(const Side& side) {
    const auto show = [&side](const std::shared_ptr<Sprite>& sprite, const char* key) {
        side.badge->setSprite(sprite);
        side.badge->node().child("caption").get<UIText>().setText(key);
    };
    const auto showWon = [&](bool hasWon) {
        show(hasWon ? m_WinSprite_ : m_LoseSprite_, hasWon ? "battle_statistics_won" : "battle_statistics_lost");
    };
    switch (resultType_) {
        case cs_battle_result_type::off_win: return showWon(side.isOffensive);
        case cs_battle_result_type::def_win: return showWon(!side.isOffensive);
        case cs_battle_result_type::defeated: return showWon(false);
        case cs_battle_result_type::draw:
            // A drawn duel counts against both players.
            if (battleTypeOf(*bf_) == E_g_battle_type::pvp) return showWon(false);
            return show(m_DrawSprite_, "battle_statistics_drawn");
    }
    // Reached only by a result type without a case above. The badge is left as it was, and logging
    // for one side alone gives one message, not two.
    if (side.isOffensive) logError("新的战斗结果:{}", static_cast<int>(resultType_));
}

void BattleStopping_State::showPower(const Side& side) {
    const cs_battle_player_info& player = side.isOffensive ? bf_->info().off_player : bf_->info().def_player;
    // A replay adds up the power from the recorded legions, while a live battle asks the BattleMgr
    // for it.
    side.power->Initialize(bf_->isReplay() ? GetPower(player.legions) : BattleMgr::inst()->GetPower(side.isOffensive),
                           UI_PowerShow::DescType::Power);
    side.power->setActive(battleTypeOf(*bf_) != E_g_battle_type::pvp);
}

void BattleStopping_State::addRows(Side& side) {
    const BattleField::SideStatistics& statistics = bf_->getPlayerBS(side.isOffensive);
    // The totals need a pass of their own, since each row is given its side's total along with its
    // own figure. Rows of 300 and 100 both get 400, and so fill 0.75 and 0.25 of their bars.
    FP::Number damage;
    FP::Number hurt;
    for (const auto& [legion, info] : statistics) {
        damage = damage + info.dmg + info.heal;
        hurt = hurt + info.hurt;
    }
    side.cells = fillCells(*side.grid, *cell_, statistics, [&](BattleStopping_State_Cell& cell, const auto& entry) {
        const auto& [legion, info] = entry;
        cell.init(*legion, side.isOffensive, {(info.dmg + info.heal).toFloat(), damage.toFloat()},
                  {info.hurt.toFloat(), hurt.toFloat()}, info.killNum);
    });
}

void BattleStopping_State::setInfo(bool isAtk) {
    // A tab may be used before the component has started. If there is still no field, the sides
    // have no rows and the loops below do nothing.
    build();
    m_Atk_->setSprite(isAtk ? m_SelectSprite_ : m_UnSelectSprite_);
    m_Dfn_->setSprite(isAtk ? m_UnSelectSprite_ : m_SelectSprite_);
    for (const Side* side : {&left_, &right_}) {
        // The rows must switch before the sort, which compares the figure they have on show.
        for (const auto& cell : side->cells) isAtk ? cell->showDamage() : cell->showHurt();
        SortCells(*side);
    }
}

void BattleStopping_State::SortCells(const Side& side) {
    // Sorts a copy, so side.cells keeps the order of the statistics. Together with the stable
    // sort, this gives ties the same order whichever tab was open before.
    auto cells = side.cells;
    stableSort(cells, [](const auto& a, const auto& b) { return a->current() > b->current(); });
    // Moving each row to the end in turn leaves them in sorted order: figures of 9, 7 and 5 are
    // moved in that order, and 9 ends up first.
    for (const auto& cell : cells) cell->node().moveToLast();
}

}  // namespace legions
