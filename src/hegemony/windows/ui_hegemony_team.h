#pragma once

#include <vector>

#include "hegemony/model/hegemony_team.h"
#include "heroes/heroes_fwd.h"
#include "ui/widgets/lists/se_rs_list.h"

namespace legions {

class Node;
class UIText;
class UI_PowerShow;
class UI_Hegemony_Team_Hero;

/// A team as the record of a list from which one team is chosen.
class HegemonyTeamSeRSData final : public SeRSData<HegemonyTeamPtr> {
public:
    using SeRSData::SeRSData;
};

/// One team wherever a team is shown: its number, power, state and timers, and its nine places. In the player's own
/// look (`MineView`) he manages the team: a tap on a place adds or replaces a hero, and the buttons set the line-up,
/// cure, finish a cure and call the team back; in the other look (`OtherView`) the panel only shows, and a tap on it
/// chooses it in its list.
class UI_Hegemony_Team final : public SeRSListItem<HegemonyTeamSeRSData> {
public:
    void describe(Fields& f) override;

    void Initialize(std::shared_ptr<HegemonyTeamSeRSData> data) override;
    void Initialize(const HegemonyTeamPtr& team);

    void MineView();
    void OtherView();

    void Select() override;
    void DeSelect() override;

    /// What a tap on an empty place or on a hero leads to in the player's own look.
    void AddHero();
    void ReplaceHero(const HeroPtr& hero);

    const HegemonyTeamPtr& team() const { return state_; }

private:
    void refresh();
    void refreshState();
    void applyLook();
    void update() override;
    void onDestroy() override;

    void OnButtonEmbattle();
    void OnButtonCure();
    void OnButtonFinishCure();
    void OnButtonRetreat();

    HegemonyTeamPtr state_;
    std::vector<Ref<UI_Hegemony_Team_Hero>> heros_;
    /// Times a frame without a team has been logged.
    int logCount_ = 0;
    bool mineView_ = false;
    Ref<Node> herosContainer_, teamPne_, statePne_, stationTimerPne_, curePanel_, operatePanel_, selectedImg_,
        lockPanel_;
    Ref<UI_Hegemony_Team_Hero> heroCell_;
    Ref<UIText> teamIndex_, stateText_, stationDesc_, stationTimer_, cureTimer_, lockTips_;
    Ref<UI_PowerShow> power_;
};

}  // namespace legions
