#pragma once

#include "base/events/hook.h"
#include "engine/object/component.h"
#include "tables/enums.h"

namespace legions {

class Battle_EmBattle_Timer;
class EmbattleInfo;
class UIText;

struct CompetitionRule {
    uint32_t curScore = 0;
    uint32_t winScore = 0;
    std::string taskDesc;
};

namespace FormationHooks {
/// The competition reads these from its part of the launch record.
LEGIONS_HOOK(competitionRule, CompetitionRule(const EmbattleInfo&));
}  // namespace FormationHooks

/// How the coming battle is won, and in what time. It fills itself. The block is `EmbattleRule`.
class Battle_Embattle_Rule final : public Component {
public:
    void describe(Fields& f) override;

private:
    void onStart() override;
    void showCommon(const std::string& title, const std::string& description, E_g_battle_type type);
    void showCompetition(const CompetitionRule& rule);

    Ref<Node> m_CommonRuleGo_, m_CompetitionRuleGo_;
    Ref<UIText> m_TitleText_, m_TitleDescText_;
    Ref<Battle_EmBattle_Timer> m_Timer_;
    Ref<UIText> m_CompetitionCurScore_, m_CompetitionWinScore_, m_CompetitionTask_, m_CompetitionTaskTitleEffect_;
};

}  // namespace legions
