// The end of an expedition battle: what each of the player's heroes dealt and has left.
#include "base/log.h"
#include "base/text/number_format.h"
#include "engine/tween/tween.h"
#include "heroes/cards/ui_hero_small_card_expedition.h"
#include "heroes/model/hero_state.h"
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "player/widgets/ui_player_icon.h"
#include "simulation/field/battle_field.h"
#include "simulation/legion/battle_legion.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// What one card needs: the hero, the health and fury its legion has left as raw values, and the
// damage it dealt.
struct LegionInfo {
    HeroPtr heroSta;
    cs_expedition_player_hero cs_expdition_hero;
    int64_t damageValue = 0;
};

// Reads the finished battle from the battle field, which must still exist when OnOpen runs;
// without it the window closes at once. collect turns the player's legions into legionInfos_ and a
// damage total, showCards makes a card from each entry, and the caller's callback waits until the
// window closes.
class UI_Expedition_Result final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Title_Win", titleWin_);
        f.field("m_Title_Lose", titleLose_);
        f.field("m_IconWrapper", icon_);
        f.field("m_Timer", timer_);
        f.field("m_SumDamage", sumDamage_);
        f.field("m_HeroCard", heroCard_);
        f.field("m_Grid_Hero", gridHero_);
        f.method("OnOpen", &UI_Expedition_Result::OnOpen);
        f.method("OnBeforeClose", &UI_Expedition_Result::OnBeforeClose);
        f.method("OnClickClose", &UI_Expedition_Result::OnClickClose);
    }

private:
    void OnOpen(const ExpeditionResultData& data) {
        const BattleField* field = BattleField::inst();
        if (!field) {
            logError("UI_Expedition_Result:BattleField.inst == null");
            return UIWindowMgr::close();
        }
        event_cb_ = data.event_CloseCb;
        // Both titles are put out first, so that just the one matching the result is left showing.
        titleWin_->setActive(false);
        titleLose_->setActive(false);
        // Has to come before the total is written and the cards are made, as it fills the values
        // both of them read.
        collect(*field);
        (data.result.type == cs_battle_result_type::off_win ? titleWin_ : titleLose_)->setActive(true);
        icon_->initializeSelf();
        sumDamage_->setText(formatInteger(damageSumValue_, "#,##0"));
        timer_->setText(data.expendTimer);
        showCards();
    }

    void collect(const BattleField& field) {
        const std::vector<HeroPtr> heroes = ExpeditionState::current().GetLocalLegionsHeroSta(true);
        for (const auto& [legion, statistics] : field.getPlayerBS(true)) {
            const int64_t damage = statistics.dmg.toInt();
            // Added before the hero is looked up, so a legion without a hero still counts in the
            // total although it gets no card.
            damageSumValue_ += damage;
            const cs_battle_legion_info& info = legion->info();
            const size_t place = info.line_row * 5 + info.line;
            const HeroPtr hero = place < heroes.size() ? heroes[place] : nullptr;
            if (!hero) {
                logInfo("HeroSta = null       {} {}", int{info.line}, int{info.line_row});
                continue;
            }
            // Health below zero is stored as zero, while fury is taken as it stands.
            legionInfos_.push_back({hero,
                                    {.hero_guid = hero->hero_guid(),
                                     .fp_remain_hp = std::max<int64_t>(0, legion->hp().raw()),
                                     .fp_remain_fury = legion->currentFury().raw()},
                                    damage});
        }
    }

    void showCards() {
        clearCells(*gridHero_, heroCard_->node());
        Sequence sequence(*this);
        for (const LegionInfo& legion : legionInfos_) {
            UI_HeroSmallCard_Expedition& card = addCell(*gridHero_, *heroCard_);
            card.Initialize(legion.heroSta, legion.cs_expdition_hero.fp_remain_hp,
                            legion.cs_expdition_hero.fp_remain_fury);
            // Damage is raised to at least zero before the cast, which would turn -1 into
            // 4294967295. Joining lets the cards' animations run side by side, not one after
            // another.
            sequence = sequence.join(card.DoShow(static_cast<uint32_t>(std::max<int64_t>(0, legion.damageValue))));
        }
    }

    void OnClickClose() { UIWindowMgr::close(); }

    void OnBeforeClose() {
        // The callback is moved out before it is called, so a second close, even one begun from
        // inside the callback, finds nothing left to run.
        if (const auto done = std::exchange(event_cb_, nullptr)) done();
    }

    Ref<Node> titleWin_, titleLose_, gridHero_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> timer_, sumDamage_;
    Ref<UI_HeroSmallCard_Expedition> heroCard_;
    std::function<void()> event_cb_;
    // collect adds to this sum and to the list below without clearing them, so it is meant to run
    // once per component.
    int64_t damageSumValue_ = 0;
    std::vector<LegionInfo> legionInfos_;
};
LEGIONS_COMPONENT(UI_Expedition_Result);

}  // namespace
}  // namespace legions
