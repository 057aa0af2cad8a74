// The end of a city's war: who attacked and who defended, how many of each fought and were left, and who won; and the
// list of every fighter of both sides with his state.

#include "alliance/state/alliance_home.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "tables/rows.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/windows/siege_open_data.h"
#include "wars/windows/most_wins.h"
#include "wars/windows/war_over_parts.h"

namespace legions {
namespace {

using Member = std::shared_ptr<AllianceBattleMember>;

// Zero stands for a player without an alliance, so a caller that compares ids has to rule zero out
// itself, as Init does.
uint32_t ownAllianceId() {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    return alliance ? alliance->guid() : 0;
}

/// The sides of the war that was fought: the old ones once the city is at peace again, else those of now, so that a
/// player who logged in while it is fought sees them.
cs_alliance_id offenceOf(const AllianceBattleCity& city) {
    const bool over = city.Status() == cs_alliance_battle_city_status::none;
    // Even at peace the present side is the fallback when no old one was kept.
    return over && city.OffOld() ? *city.OffOld() : city.Off();
}

// Has to choose by the same rule as offenceOf, or a window could set the old side of one war
// against the present side of another.
cs_alliance_id defenceOf(const AllianceBattleCity& city) {
    const bool over = city.Status() == cs_alliance_battle_city_status::none;
    return over && city.DefOld() ? *city.DefOld() : city.Def();
}

// Counts whoever has health above zero, so those who never had to fight count as left too. With
// health 0, 40 and 100 the result is 2 of 3.
size_t GetRemainPeopleNum(const AllianceBattleBF::Members& members) {
    return static_cast<size_t>(
        std::ranges::count_if(members, [](const Member& member) { return member->HPRemain() > 0; }));
}

class UI_DeclareWarOver final : public Component {
public:
    void describe(Fields& f) override {
        f.field("GongXi", gongXi_);
        f.field("Win", win_);
        f.field("Lose", lose_);
        sides_.describe(f);
        f.method("OnOpen", &UI_DeclareWarOver::OnOpen);
        f.method("OnConfrimClick", &UI_DeclareWarOver::OnConfrimClick);
        f.method("OpenMoreInfoMation", &UI_DeclareWarOver::OpenMoreInfoMation);
    }

private:
    // Without a city the labels stay as the layout has them, and OpenMoreInfoMation does nothing
    // either.
    void OnOpen(const DeclareWarOverOpenData& data) {
        city_ = data.CityState;
        if (city_) Init();
    }

    void Init() {
        const AllianceBattleBF& bf = city_->BF();
        const bool defenceWon = bf.IsDefWin();
        const cs_alliance_id defence = defenceOf(*city_);
        const cs_alliance_id offence = offenceOf(*city_);
        // The test for zero matters when nobody holds the city: a player without an alliance would
        // otherwise match id 0 and be taken for a defender.
        const bool weDefended = defence.id == ownAllianceId() && defence.id != 0;
        // The player's side has won when both flags agree. If the defence lost (false) and he did
        // not defend (false), the win is shown; if the defence won and he did not defend, the loss
        // is. Anyone outside the defending alliance is thus shown the attackers' outcome.
        win_->setActive(defenceWon == weDefended);
        lose_->setActive(defenceWon != weDefended);
        const std::string cityName = StringUtil::ToLocal(city_->Stat().name);
        // The defence goes first, then the offence. Each side's count of those left and its total
        // come from the same member list, so the first can't exceed the second.
        sides_.show("UI/City/" + city_->Stat().icon, cityName,
                    {city_->AllianceName(defence), GetRemainPeopleNum(bf.DefMembers()), bf.DefMembers().size()},
                    {city_->AllianceName(offence), GetRemainPeopleNum(bf.OffMembers()), bf.OffMembers().size()},
                    weDefended);
        // The alliance's name is made inert because this text is set as markup, where tags inside
        // a name would be read as formatting. The colour and the word for the side follow the
        // winner: blue for the defence, red for the offence.
        const std::string winner =
            fmt::format("<color={}>{} {}</color>", defenceWon ? "#0065CDFF" : "#FE0000FF",
                        RichTextUtil::Inert(city_->AllianceName(defenceWon ? defence : offence)),
                        StringUtil::ToLocal(defenceWon ? "UI_AllianceWarOver_Fangshou" : "UI_AllianceWarOver_jingong"));
        gongXi_->setMarkup(StringUtil::ToLocal("UI_AllianceWarOver_Gongxi", winner, cityName));
    }

    void OnConfrimClick() { UIWindowMgr::close(); }

    void OpenMoreInfoMation() {
        // Only the city's id is handed on; the details window looks the city up again for itself
        // and does not depend on the pointer held here.
        if (city_) UIWindowMgr::open("UI_AllianceWar_BattleInfo", SiegeCityData(city_->Stat().id));
    }

    // Not owned. It is null until OnOpen has been given a city, so every use outside Init, which
    // OnOpen guards, has to test it.
    AllianceBattleCity* city_ = nullptr;
    Ref<UIText> gongXi_;
    Ref<Node> win_, lose_;
    WarOverSides sides_;
};
LEGIONS_COMPONENT(UI_DeclareWarOver);

// Places 1 to 3 are those of the fighters now at it; an index of 0 or 4 means he is not fighting.
bool isFighting(const AllianceBattleMember& member) {
    return member.FightIndex() >= 1 && member.FightIndex() <= 3;
}

// Full health alone is not enough, since a winner may have lost none: 100 of 100 with one win
// counts as having fought.
bool notFoughtYet(AllianceBattleMember& member) {
    return member.HPRemain() == member.HPMax() && member.WinTimes() == 0;
}

class AllianceWar_BattleInfo_Cell final : public Component {
public:
    void describe(Fields& f) override { card_.describe(f); }

    void Inital(const Member& member, bool isDef) {
        card_.show({.self = member->PlayerId().id == PlayerState::current().playerId(),
                    .id = member->PlayerId(),
                    .name = member->Name(),
                    .power = member->Power(),
                    .cheers = member->BuffedTimes(),
                    .mostCheers = AllianceBattleMember::BuffedTimesMax(),
                    .wins = member->WinTimes(),
                    .state = stateOf(*member),
                    .isDef = isDef});
    }

private:
    static std::optional<std::string> stateOf(AllianceBattleMember& member) {
        // The order of the tests decides where several hold. All the wins come before a place in
        // the fight, and the fight before waiting, since a fighter just placed still has full
        // health and no wins. Only one who waits gets no mark.
        if (member.WinTimes() == mostWins()) return "ui_alliancewar_fightInfo_win_three";
        if (isFighting(member)) return "ui_alliancewar_fightInfo_fighting";
        if (notFoughtYet(member)) return std::nullopt;
        return "ui_alliancewar_fightInfo_failed";
    }

    WarFighterCard card_;
};
LEGIONS_COMPONENT(AllianceWar_BattleInfo_Cell);

/// Fighting first in the order of their places, then those still waiting, those with all the wins they may have, and
/// the beaten; each group strongest first.
void ResortList(AllianceBattleBF::Members& members) {
    if (members.empty()) return;
    // Equal power is settled by the higher player id, so the order does not depend on how the list
    // came in. The groups below are filled in this order and keep it.
    stableSort(members, [](const Member& a, const Member& b) {
        if (a->Power() != b->Power()) return a->Power() > b->Power();
        return a->PlayerId().id > b->PlayerId().id;
    });
    AllianceBattleBF::Members fighting, waiting, allWon, finished;
    // The same tests in the same order as in stateOf, so that a fighter's group in the list agrees
    // with the mark on his cell. Change both together.
    for (const Member& member : members) {
        if (member->WinTimes() == mostWins()) {
            allWon.push_back(member);
        } else if (isFighting(*member)) {
            fighting.push_back(member);
        } else if (notFoughtYet(*member)) {
            waiting.push_back(member);
        } else {
            finished.push_back(member);
        }
    }
    // Only this group is ordered anew, by place; being stable, the sort leaves fighters of equal
    // place by power.
    stableSort(fighting, [](const Member& a, const Member& b) { return a->FightIndex() < b->FightIndex(); });
    // For example A (power 900, beaten), C (700, waiting), B (500, place 2) and D (300, place 1)
    // end up as D, B, C, A.
    members = std::move(fighting);
    for (const auto* group : {&waiting, &allWon, &finished})
        members.insert(members.end(), group->begin(), group->end());
}

class UI_AllianceWar_BattleInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Scroller_L", scrollerL_);
        f.field("m_Scroller_R", scrollerR_);
        f.field("m_Cell", cell_);
        f.field("m_DefenceName", defenceName_);
        f.field("m_OffenceName", offenceName_);
        f.method("OnOpen", &UI_AllianceWar_BattleInfo::OnOpen);
    }

private:
    void OnOpen(const SiegeCityData& data) {
        const AllianceBattleCity* city = PlayerState::current().feature<AllianceBattleState>().city(data.CityId);
        if (!city) return;
        defenceName_->setPlainText(city->AllianceName(defenceOf(*city)));
        offenceName_->setPlainText(city->AllianceName(offenceOf(*city)));
        // Taken by value, because ResortList reorders its argument in place and the city's own
        // lists are to keep their order. The member records themselves are shared, not copied.
        AllianceBattleBF::Members defenders = city->BF().DefMembers();
        AllianceBattleBF::Members attackers = city->BF().OffMembers();
        ResortList(defenders);
        ResortList(attackers);
        fillCells(*scrollerL_, *cell_, defenders,
                  [](AllianceWar_BattleInfo_Cell& cell, const Member& member) { cell.Inital(member, true); });
        fillCells(*scrollerR_, *cell_, attackers,
                  [](AllianceWar_BattleInfo_Cell& cell, const Member& member) { cell.Inital(member, false); });
    }

    Ref<Node> scrollerL_, scrollerR_;
    Ref<AllianceWar_BattleInfo_Cell> cell_;
    Ref<UIText> defenceName_, offenceName_;
};
LEGIONS_COMPONENT(UI_AllianceWar_BattleInfo);

}  // namespace
}  // namespace legions
