/*
 * Drives a bar of team briefs and the buttons that open other windows. Initialize colours the bar
 * for the joined faction, subscribes to team changes and fills the list; every later change runs
 * refreshBriefs again, which picks the usable teams and hands each to a brief cell together with
 * the map flag. From there a cell looks after itself: its team's own event redraws leader and
 * state, while the per-frame update handles only the countdown. The city has to be stored before
 * the log button can do anything.
 */
#include "hegemony/windows/ui_hegemony_bottom_panel.h"

#include "core/game_mgr.h"
#include "engine/graphics/sprite.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/hegemony_windows.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using State = HegemonyTeam::State;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// A team that can set out: unlocked, and with a hero at least.
bool usable(const HegemonyTeam& team) {
    return team.Unlock() && !team.Heros().empty();
}

/// "Stationed in Xuchang", or the state's own words.
void showState(UIText& text, const HegemonyTeam& team) {
    const State state = team.CurrentState();
    // The text key is built from the enumerator's name, so State::cure looks up
    // "ui_hegemony_teamState_cure"; renaming an enumerator means renaming its text as well.
    const std::string words = "ui_hegemony_teamState_" + std::string(enumName(state));
    if (state != State::stationed && state != State::occupy) return text.setText(words);
    const g_hegemony_city* city = g_hegemony_city_k.find(team.City());
    // Only these two states name a city. If the team's city has no row, the placeholder is filled
    // with an empty string instead of reading through a null row.
    text.formatWith(words, {city ? Localization::findLocText(city->name) : std::string()});
}

/// One team in a word: its leader, what it does, and how long that lasts. On the map it leads to its city.
class UI_Hegemony_TeamCellBrief final : public Component {
public:
    void describe(Fields& f) override {
        f.field("StateText", stateText_);
        f.field("TimerPne", timerPanel_);
        f.field("TimerText", timer_);
        f.field("HeroIconLoader", leader_);
        f.method("OnClick", &UI_Hegemony_TeamCellBrief::OnClick);
    }

    void Initialize(const HegemonyTeamPtr& team, bool triggerEvent) {
        // A cell can be given another team later. Unless it leaves the old one first, that team's
        // events would go on refreshing this cell.
        if (state_) state_->EventUpdate.unsubscribe(this);
        state_ = team;
        triggerEvent_ = triggerEvent;
        node().setName("TeamBrief_" + std::to_string(team->Id()));
        team->EventUpdate.subscribe(this, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        leader_->node().setActive(true);
        stateText_->node().parent()->setActive(true);
        // A team without a leader skips this step, and the icon keeps whatever it showed before.
        if (const HegemonyHeroPtr leader = state_->Leader()) leader_->InitByHero(leader->Id());
        showState(*stateText_, *state_);
    }

    void update() override {
        if (!state_ || !GameMgr::findPlayerState()) return;
        const State state = state_->CurrentState();
        // A team in cure counts down its cure timer, any other state the general one. The panel
        // still shows only for stationed and cure, so a general timer running during occupy stays
        // hidden.
        const std::optional<ServerTimer>& running = state == State::cure ? state_->CureTimer() : state_->Timer();
        const bool timed = running && (state == State::stationed || state == State::cure);
        timerPanel_->setActive(timed);
        if (timed) timer_->setPlainText(running->remainStr());
    }

    void OnClick() {
        // City id 0 means the team is in no city, so there is nowhere to travel. Cells filled with
        // the flag off ignore the click too.
        if (!triggerEvent_ || !state_ || state_->City() == 0) return;
        travelToCity(state_->City());
    }

    HegemonyTeamPtr state_;
    bool triggerEvent_ = false;
    Ref<UIText> stateText_, timer_;
    Ref<Node> timerPanel_;
    Ref<UIItem> leader_;
};
LEGIONS_COMPONENT(UI_Hegemony_TeamCellBrief);

}  // namespace

void UI_Hegemony_BottomControlPne::describe(Fields& f) {
    f.field("TeamContainer", teamContainer_);
    f.field("Brief", briefTemplate_);
    f.field("TeamBG", teamBG_);
    f.field("FactionIcon", factionIcon_);
    f.field("BGS", bgs_);
    f.field("BG", bg_);
    f.field("Deco", deco_);
    f.field("BtnRank", btnRank_);
    f.field("BtnLog", btnLog_);
    f.method("OnButtonPrison", &UI_Hegemony_BottomControlPne::OnButtonPrison);
    f.method("OnButtonBaseCamp", &UI_Hegemony_BottomControlPne::OnButtonBaseCamp);
    f.method("OnButtonRank", &UI_Hegemony_BottomControlPne::OnButtonRank);
    f.method("OnButtonLog", &UI_Hegemony_BottomControlPne::OnButtonLog);
}

void UI_Hegemony_BottomControlPne::Initialize(bool isMap, HegemonyCityPtr city) {
    CityState = std::move(city);
    Initialize(isMap);
}

void UI_Hegemony_BottomControlPne::Initialize(bool isMap) {
    // Must be set before refreshBriefs runs, since the cells take their click behaviour from it.
    isMap_ = isMap;
    btnRank_->setActive(isMap);
    btnLog_->setActive(!isMap);
    // Without a row for the joined faction, the icon and colours stay as they were.
    if (const g_hegemony_faction* side = g_hegemony_faction_k.find(hegemony().JoinFactionId())) {
        factionIcon_->setSprite(Sprite::named(side->icon));
        for (const Ref<Image>& border : bgs_->findAllDown<Image>())
            border->setColor(HegemonyUtil::GetColor("RBControl", "Border", side->color));
        bg_->setColor(HegemonyUtil::GetColor("RBControl", "Center", side->color));
        deco_->setColor(HegemonyUtil::GetColor("RBControl", "Bird", side->color));
    }
    hegemony().EventTeamsUpdate.replace(this, [this] { refreshBriefs(); });
    refreshBriefs();
}

void UI_Hegemony_BottomControlPne::refreshBriefs() {
    // The filter runs afresh on each update, so a team that gains its first hero appears and one
    // that loses its last drops out.
    std::vector<HegemonyTeamPtr> teams = hegemony().Teams().FindAllValues([](const auto& t) { return usable(*t); });
    fillCells(*teamContainer_, *briefTemplate_, teams, [this](Node& brief, const HegemonyTeamPtr& team) {
        brief.get<UI_Hegemony_TeamCellBrief>().Initialize(team, isMap_);
    });
    teamBG_->setActive(!teams.empty());
}

void UI_Hegemony_BottomControlPne::OnButtonPrison() {
    UIWindowMgr::open("UI_Hegemony_Prison");
}

void UI_Hegemony_BottomControlPne::OnButtonBaseCamp() {
    UIWindowMgr::open("UI_Hegemony_BaseCamp");
}

void UI_Hegemony_BottomControlPne::OnButtonRank() {
    UIWindowMgr::open("UI_Hegemony_Rank");
}

void UI_Hegemony_BottomControlPne::OnButtonLog() {
    // The one-argument Initialize stores no city, and without one there are no logs to ask for.
    if (!CityState) return;
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = CityState->Id();
    UIWindowMgr::open("UI_Hegemony_Logs", data);
}

LEGIONS_COMPONENT(UI_Hegemony_BottomControlPne);

}  // namespace legions
