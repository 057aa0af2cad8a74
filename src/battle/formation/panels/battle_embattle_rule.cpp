/*
 * Chooses, once at start, what the rule panel says about the coming battle, from the current
 * launch record. The common layout carries a title, a description and a timer, and the competition
 * layout carries scores and a task obtained through a hook. Both show methods switch both root
 * nodes, so one layout replaces the other whatever was active before.
 */
#include "battle/formation/panels/battle_embattle_rule.h"

#include "battle/formation/launch/embattle_info.h"
#include "battle/interface/panels/battle_embattle_timer.h"
#include "engine/text/label.h"
#include "engine/ui/ui_tweens.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(Battle_Embattle_Rule);

void Battle_Embattle_Rule::describe(Fields& f) {
    f.field("m_CommonRuleGo", m_CommonRuleGo_);
    f.field("m_CompetitionRuleGo", m_CompetitionRuleGo_);
    f.field("m_TitleText", m_TitleText_);
    f.field("m_TitleDescText", m_TitleDescText_);
    f.field("m_Timer", m_Timer_);
    f.field("m_CompetitionCurScore", m_CompetitionCurScore_);
    f.field("m_CompetitionWinScore", m_CompetitionWinScore_);
    f.field("m_CompetitionTask", m_CompetitionTask_);
    f.field("m_CompetitionTaskTitleEffect", m_CompetitionTaskTitleEffect_);
}

void Battle_Embattle_Rule::onStart() {
    const EmbattleInfo& info = EmbattleInfo::current();
    // Custom texts are tested first and so win over the battle type, even for a competition or a
    // duel. A duel without them matches no branch, and the panel stays as it was.
    if (const auto& custom = info.customEmbattle) {
        showCommon(custom->CustomEmbattleTitle, custom->CustomEmbattleTitleDesc, info.type);
    } else if (info.type == E_g_battle_type::competition) {
        showCompetition(FormationHooks::competitionRule(info));
    } else if (info.type != E_g_battle_type::pvp) {
        showCommon("ui_embattle_victoryConditions", "ui_embattle_victoryConditions_desc", info.type);
    }
}

void Battle_Embattle_Rule::showCommon(const std::string& title, const std::string& description, E_g_battle_type type) {
    m_CommonRuleGo_->setActive(true);
    m_CompetitionRuleGo_->setActive(false);
    m_TitleText_->setText(title);
    m_TitleDescText_->setText(description);
    // A type without a row in the table leaves the timer uninitialised.
    if (const g_battle_type* row = g_battle_type_k.find(type)) m_Timer_->init(row->duration);
}

void Battle_Embattle_Rule::showCompetition(const CompetitionRule& rule) {
    m_CommonRuleGo_->setActive(false);
    m_CompetitionRuleGo_->setActive(true);
    m_CompetitionCurScore_->setText(rule.curScore);
    m_CompetitionWinScore_->setText(rule.winScore);
    m_CompetitionTask_->setText(rule.taskDesc);
    Label& pulsing = m_CompetitionTaskTitleEffect_->textComp();
    // The target is half of the alpha the label has at this moment, so 1 fades towards 0.5.
    tweenAlpha(pulsing, pulsing.color().a / 2, 4).loops(-1);
}

}  // namespace legions
