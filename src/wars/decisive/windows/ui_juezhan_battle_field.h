#pragma once

// One battle field on the campaign's map, which the map makes for each field of its campaign.

#include "engine/object/component.h"
#include "engine/routines/routine.h"
#include "protocol/messages/decisive_war.h"
#include "wars/decisive/model/juezhan_state.h"

namespace legions {

class Image;
class UIText;
class UI_PlayerIcon;
class UI_JueZhan_ScorePercent;
class UI_JueZhan_JiKui;

/// The field's name and picture, both camps' members, scores and wins, and the player's part there: fighting with the
/// battle's countdown, rewards waiting, or the wins. After each of the player's battles a rout plays over the loser.
class UI_JueZhan_BattleField final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const JueZhanBattleFieldPtr& battleField, const JueZhanStatePtr& campaign);

private:
    void update() override;
    void showWins();
    void showMarkers();
    void OnButtonJoinBattleField();
    void HandleHead(const cs_juezhan_battele_result& result);
    Routine headAnimation(cs_juezhan_battele_result result);
    bool isPlayersField() const;
    void openBattleReport() const;
    void openBattleFieldInfo() const;

    Ref<Image> bg_;
    Ref<UIText> battleFieldName_, camp1JoinNum_, camp2JoinNum_, fightingTimer_;
    Ref<UI_JueZhan_ScorePercent> scorePercent_;
    Ref<Node> winTimes_, objIsFighting_, objHaveRewards_, objWinTimes_, objIsPause_, shield_;
    Ref<UI_PlayerIcon> playerHead_, rivalHead_;
    Ref<UI_JueZhan_JiKui> jiKuiTemplate_, effectJiKui_;
    JueZhanBattleFieldPtr field_;
    JueZhanStatePtr campaign_;
    RoutineHandle headAnimator_;
    bool isBaBinding_ = false;
};

}  // namespace legions
