// A city's fight as it goes: both sides and who is left of them, the circle, the cheers, and three pairs of fighters
// whose fights are played back frame by frame once the server has fought them.

#include "alliance/state/alliance_home.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/siege/alliance_battle_state.h"
#include "wars/siege/siege_refusals.h"
#include "wars/siege/windows/fight_replay.h"
#include "wars/siege/windows/fighting_hero_cell.h"
#include "wars/siege/windows/siege_open_data.h"
#include "wars/windows/fighting_parts.h"
#include "wars/windows/most_wins.h"

namespace legions {
namespace {

using Member = std::shared_ptr<AllianceBattleMember>;
using HeroCell = UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell;
using BFStatus = cs_alliance_battle_bf_status;

// The pairs are made once, on opening. With fewer fighters the spare ones are hidden, and replay
// events of a fight past the last pair are dropped.
constexpr size_t kPairs = 3;

/// A fighter's card: his hit points, power, cheers and wins, and after a fight whether he won.
class UI_AllianceWar_Fighting_MemberCell_PlayerInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIconLoader", icon_);
        f.optional("CheerProgressbar", cheerProgressbar_);
        f.field("CheerCountText", cheerCountText_);
        f.field("PowerText", powerText_);
        f.optional("PowerText_Result", powerTextResult_);
        f.field("HPBarAttacker_Prepare", hpBarAttackerPrepare_);
        f.field("HPBarDefender_Prepare", hpBarDefenderPrepare_);
        f.field("HPTips_Prepare", hpTipsPrepare_);
        f.optional("HPBarAttacker_Result", hpBarAttackerResult_);
        f.optional("HPBarDefender_Result", hpBarDefenderResult_);
        f.optional("HPTips_Result", hpTipsResult_);
        f.field("PlayerName", playerName_);
        f.field("WinTimeText", winTimeText_);
        f.field("PreparePanel", preparePanel_);
        f.field("ResultPanel", resultPanel_);
        f.field("WinIcon", winIcon_);
        f.field("LoseIcon", loseIcon_);
        f.field("ButtonCheer", buttonCheer_);
        f.optional("CheerNeedItem", cheerNeedItem_);
    }

    // A card is filled again whenever the battle field changes, perhaps with another member. It
    // therefore lets go of the old member's event first; otherwise a change of a fighter no longer
    // shown would still refresh this card. `member` must not be null.
    void Initialize(const Member& member, bool isDef) {
        if (member_) member_->EventUpdate.unsubscribe(this);
        member_ = member;
        EventUpdate();
        member_->EventUpdate.subscribe(this, &UI_AllianceWar_Fighting_MemberCell_PlayerInfo::EventUpdate);
        icon_->Initialize(member_->PlayerId());
        RefreshHP();
        playerName_->setPlainText(member_->Name());
        // The preparing and the result half of the card have bars of their own. The result ones
        // are optional in the layout, hence the null checks here and in `RefreshHP`.
        for (const Ref<Node>& bar : {hpBarAttackerPrepare_, hpBarAttackerResult_})
            if (bar) bar->setActive(!isDef);
        for (const Ref<Node>& bar : {hpBarDefenderPrepare_, hpBarDefenderResult_})
            if (bar) bar->setActive(isDef);
        if (cheerNeedItem_) {
            const uint16_t drum = AllianceBattleMember::BuffNeedItemId();
            cheerNeedItem_->InitByItem(drum, PlayerState::current().feature<Items>().count(drum),
                                       AllianceBattleMember::BuffNeedItemCnt());
        }
    }

    /// Shown while the circle's cheering lasts.
    Node& cheerButton() const { return *buttonCheer_; }

    /// A garrison's members and the other side cannot be cheered.
    void showCheer(bool shown) {
        buttonCheer_->setActive(shown);
        if (cheerNeedItem_) cheerNeedItem_->setActive(shown);
    }

    // Runs on the member's own event and once by hand from `Initialize`. Hit points are left out:
    // they are redrawn by `RefreshHP`, when the card is filled and when a result is shown.
    void EventUpdate() {
        const uint8_t most = AllianceBattleMember::BuffedTimesMax();
        if (cheerProgressbar_) {
            // The cast comes before the division, so 3 cheers of 10 fill 0.3 of the bar and not 0.
            // A maximum of zero leaves the bar empty instead of dividing by it.
            cheerProgressbar_->setFillAmount(most ? static_cast<float>(member_->BuffedTimes()) / most : 0.0f);
            cheerCountText_->setPlainText(
                StringUtil::ToLocal("ui_alliancewar_fight_cheercount", member_->BuffedTimes(), most));
        }
        for (const Ref<UI_PowerShow>& power : {powerText_, powerTextResult_})
            if (power) power->Initialize(member_->Power(), UI_PowerShow::DescType::FullPower);
        RefreshWinTime();
    }

    /// In whole points, though the sums are kept in the legions' raw unit.
    void RefreshHP() {
        // The share is taken from the raw sums and the text from whole points: 2048000 of 8192000
        // fills a quarter of the bar and reads 500 of 2000. Without a maximum the bar is empty,
        // and the clamp keeps a sum outside the range from leaving the bar's ends.
        const int64_t remain = member_->HPRemain();
        const int64_t most = member_->HPMax();
        const float share = most > 0 ? std::clamp(static_cast<float>(remain) / static_cast<float>(most), 0.f, 1.f) : 0;
        for (const Ref<Node>& bar :
             {hpBarAttackerPrepare_, hpBarDefenderPrepare_, hpBarAttackerResult_, hpBarDefenderResult_})
            if (bar) bar->child("fill").get<Image>().setFillAmount(share);
        const std::string tips =
            StringUtil::ToLocal("ui_alliancewar_fight_maxhp", wholePoints(remain), wholePoints(most));
        for (const Ref<UIText>& text : {hpTipsPrepare_, hpTipsResult_})
            if (text) text->setPlainText(tips);
    }

    // Kept apart from `EventUpdate` so that `ChangeStateToResult` can redraw the wins alone, after
    // it has raised them.
    void RefreshWinTime() {
        winTimeText_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fight_wintime", member_->WinTimes()));
    }

    void ChangeStateToPrepare() {
        preparePanel_->setActive(true);
        resultPanel_->setActive(false);
    }

    // Not a mere change of panels: each call with a win adds one to the member's count. Calling it
    // again for the same fight would count the win twice, so a caller must do it once for each
    // result.
    void ChangeStateToResult(bool won) {
        resultPanel_->setActive(true);
        preparePanel_->setActive(false);
        if (won) {
            // The win is written to the shared member and not to the card, so whatever reads that
            // member afterwards, `standing` for one, counts it too.
            member_->SetWinTimes(static_cast<uint8_t>(member_->WinTimes() + 1));
            RefreshWinTime();
        }
        // Reads the count already raised above. If `mostWins()` were 3, a win that makes 2 would
        // show the icon, while the one that makes 3 would show neither icon, since `loseIcon_`
        // follows `won` alone.
        winIcon_->setActive(won && member_->WinTimes() < mostWins());
        loseIcon_->setActive(!won);
        RefreshHP();
    }

private:
    // One whole point is 4096 raw. The division drops the fraction: 10000 raw reads as 2 and 4095
    // as 0, though the bar still shows a sliver for the latter.
    static int64_t wholePoints(int64_t raw) { return raw / 4096; }

    // The member is shared and may outlive the card, so its event must not keep a subscriber that
    // is gone.
    void onDestroy() override {
        if (member_) member_->EventUpdate.unsubscribe(this);
    }

    // Shared with the battle field's lists; null until the first `Initialize`, and the refreshing
    // methods rely on it being set.
    Member member_;
    Ref<UI_PlayerIcon> icon_;
    Ref<Image> cheerProgressbar_;
    Ref<UIText> cheerCountText_;
    Ref<UI_PowerShow> powerText_, powerTextResult_;
    Ref<Node> hpBarAttackerPrepare_, hpBarDefenderPrepare_, hpBarAttackerResult_, hpBarDefenderResult_;
    Ref<UIText> hpTipsPrepare_, hpTipsResult_;
    Ref<UIText> playerName_;
    Ref<UIText> winTimeText_;
    Ref<Node> preparePanel_, resultPanel_, winIcon_, loseIcon_, buttonCheer_;
    Ref<UIItem> cheerNeedItem_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Fighting_MemberCell_PlayerInfo);

/// A fighter's heroes on three rows of five places; the defender's rows are mirrored to face the attacker.
class UI_AllianceWar_Fighting_MemberCell_LegionInfo final : public Component {
public:
    static constexpr int LINECOUNT = FightingHeroGrid::LINECOUNT;

    void describe(Fields& f) override {
        f.field("HeroCell", heroCell_);
        f.field("Container", container_);
        f.field("NameText", nameText_);
    }

    // The side has to be stored before `UpdateCells`, because `GetIndex` mirrors the places by it.
    void Initialize(const Member& member, bool isDef) {
        member_ = member;
        isDef_ = isDef;
        UpdateCells();
        nameText_->setPlainText(member_->Name());
    }

    // An event names its hero by his place, line and row, and not by his identity. It must go
    // through the same `GetIndex` as the filling did, or a blow would land on another hero. Where
    // the grid gives no cell, the event is dropped.
    void PlayEvent(const cs_battle_event& event) {
        if (HeroCell* cell = grid_.at(GetIndex(event.line, event.line_row))) cell->PlayEvent(event);
    }

private:
    void UpdateCells() {
        grid_.reset(*container_, *heroCell_);
        // Taken by reference, since a cell keeps the address of the legion it is given and changes
        // its hit points while the replay runs. A copy made for the loop would be gone by the
        // first event. Places without a legion are not touched here.
        for (cs_battle_legion_info& legion : member_->BattleInfo().legions)
            if (HeroCell* cell = grid_.at(GetIndex(legion.line, legion.line_row))) cell->Initialize(&legion, isDef_);
    }

    int GetIndex(int line, int row) const { return row * LINECOUNT + (isDef_ ? LINECOUNT - 1 - line : line); }

    // Holding the member keeps alive the legions that the hero cells point into.
    Member member_;
    bool isDef_ = false;
    Ref<HeroCell> heroCell_;
    Ref<Node> container_;
    Ref<UIText> nameText_;
    FightingHeroGrid grid_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Fighting_MemberCell_LegionInfo);

/// One fighter of a pair, with his side's panel and border.
class UI_AllianceWar_Fighting_MemberCell final
    : public FightingMemberCell<Member, UI_AllianceWar_Fighting_MemberCell_PlayerInfo,
                                UI_AllianceWar_Fighting_MemberCell_LegionInfo> {
public:
    void describe(Fields& f) override {
        f.field("AttackerPanel", attackerPanel_);
        f.field("DefenderPanel", defenderPanel_);
        f.field("AttackerPlayerIconBorder", attackerBorder_);
        f.field("DefenderPlayerIconBorder", defenderBorder_);
        describeCell(f);
        f.method("Cheer", &UI_AllianceWar_Fighting_MemberCell::Cheer);
    }

    // The two flags are independent: `isDef` picks the panel, border and bars of the side,
    // `isEnemy` only takes the cheering away. The heroes are not filled here; that waits for
    // `ChangeStateToFighting`, which uses the member and side stored now.
    void Initialize(const Member& member, bool isDef, bool isEnemy) {
        fighter_ = member;
        isDef_ = isDef;
        playerInfo_->Initialize(member, isDef);
        playerInfo_->showCheer(!isEnemy);
        attackerPanel_->setActive(!isDef);
        attackerBorder_->setActive(!isDef);
        defenderPanel_->setActive(isDef);
        defenderBorder_->setActive(isDef);
        ShowTheEffect(false);
    }

    void ChangeStateToFighting() {
        // A cell that was never given a fighter has nothing to lay out and stays as it is. This
        // can be so for a pair that has been hidden since the window opened.
        if (!fighter_) return;
        heroes_->Initialize(fighter_, isDef_);
        playerInfo_->setActive(false);
        heroes_->setActive(true);
        // The borders are not part of the card that was just hidden, so they are put out
        // separately; `showCard` brings the right one back.
        attackerBorder_->setActive(false);
        defenderBorder_->setActive(false);
        ShowTheEffect(false);
    }

private:
    // Adds the borders to what the base does with the card. They are set by the side alone,
    // whatever `shown` says.
    void showCard(bool shown) override {
        FightingMemberCell::showCard(shown);
        attackerBorder_->setActive(!isDef_);
        defenderBorder_->setActive(isDef_);
    }

    /// Pays with the war drum, else with diamonds after a question, else with real ones after another. The questions
    /// are the cheering's, and go with it.
    void Cheer() {
        // Must be made before the check and stay in scope through it, because `CheerCheckItem` may
        // open the first question within this call.
        const AskedOver asked(playerInfo_->cheerButton());
        CheerCheckItem();
    }

    // The first of three steps, each leading to the next only when its own means fall short. All
    // of them end in `RequestCheer`, which is not told what the player agreed to pay with. Holding
    // exactly the needed number of drums is enough, and then nothing is asked.
    void CheerCheckItem() {
        const uint16_t drum = AllianceBattleMember::BuffNeedItemId();
        if (PlayerState::current().feature<Items>().count(drum) >= AllianceBattleMember::BuffNeedItemCnt())
            return RequestCheer();
        const std::string question =
            StringUtil::ToLocal("ui_alliancewar_cheernotenoughtitemtips", StringUtil::ToLocal(g_item_k.at(drum).name),
                                std::to_string(AllianceBattleMember::BuffNeedDiamond()) +
                                    RichTextUtil::GenerateCoinIconTag(E_g_res_type::diamond));
        // The answer comes after this method has returned, so the callback holds the cell through
        // `keep` instead of a bare `this`. The same goes for the other callbacks of the cheer.
        UIDlgMgr::messageBoxWithIgnore([self = keep(this)] { self->CheerCheckDiamond(); },
                                       DlgTypeWithIgnore::alliancewar_cheer_notEnoughItem, question, false);
    }

    // Reached through the first question. The diamonds are counted now and not when the question
    // was put: at a cost of 50, a player with 50 goes straight to the request, and one with 49 is
    // led on to real diamonds.
    void CheerCheckDiamond() {
        const uint32_t cost = AllianceBattleMember::BuffNeedDiamond();
        if (PlayerState::current().getResourceValue(E_g_res_type::diamond) >= cost) return RequestCheer();
        UITools::TryCostByDiamondReal([self = keep(this)] { self->RequestCheer(); },
                                      DlgTypeWithIgnore::alliancewar_cheer_diamondReal, E_g_res_type::diamond, cost);
    }

    /// A refusal is told: the player agreed to pay, and must hear why nothing came of it.
    void RequestCheer() {
        if (!fighter_) return;
        // The effect and the message wait for success. The cheer count on the card is not changed
        // here; it follows the member's own event.
        fighter_->AllianceBattleBuff(PlayerState::current(), whileWaiting(onSuccess([self = keep(this)] {
                                         self->PlayCheerEffect();
                                         UIDlgMgr::showMessage("ui_failTips_alliancewar_cheersuccess");
                                     })));
    }

    // Set by `Initialize` and read later, when the state changes and the heroes or the borders
    // have to be laid out for the side.
    bool isDef_ = false;
    Ref<Node> attackerPanel_, defenderPanel_, attackerBorder_, defenderBorder_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Fighting_MemberCell);

/// The enemy on one side, one of the player's alliance on the other.
class UI_AllianceWar_Fighting_Pair final : public FightingPair<UI_AllianceWar_Fighting_MemberCell> {
public:
    void describe(Fields& f) override { describePair(f, "OurCell"); }

    // Members come in by side, but the cells are kept by allegiance, so they are crossed over
    // here. When the player's alliance defends, its cell takes the defender and the enemy's the
    // attacker; otherwise the reverse. `ourIsDef_` has to be stored first, since `attackerCell`
    // and `defenderCell` choose by it.
    void Initialize(const Member& defender, const Member& attacker, bool ourIsDef) {
        ourIsDef_ = ourIsDef;
        enemyCell_->Initialize(ourIsDef ? attacker : defender, !ourIsDef, true);
        ourCell_->Initialize(ourIsDef ? defender : attacker, ourIsDef, false);
        // The attacker stands on the left, under his alliance's name, whichever side the player's alliance takes.
        attackerCell().node().setSiblingIndex(0);
        defenderCell().node().moveToLast();
        begin();
    }

    // Turns the winner's side into won or lost for the player's alliance. If it attacks and the
    // defender won, false == true gives a loss; if it attacks and the defender lost, false ==
    // false gives a win.
    void ChangeStateToResult(bool defenderWon) { showResult(ourIsDef_ == defenderWon); }

    // These two lead back from side to cell, for the replay, whose events know only defender and
    // attacker. They are right only after `Initialize`.
    UI_AllianceWar_Fighting_MemberCell& defenderCell() const { return ourIsDef_ ? *ourCell_ : *enemyCell_; }
    UI_AllianceWar_Fighting_MemberCell& attackerCell() const { return ourIsDef_ ? *enemyCell_ : *ourCell_; }

private:
    bool ourIsDef_ = false;
};
LEGIONS_COMPONENT(UI_AllianceWar_Fighting_Pair);

// A fight index of 0 means that the member does not fight now. The others are sorted by it, so
// that the same position in both sides' lists makes a pair: indices 3, 0, 1 leave two fighters, 1
// and then 3. Equal indices keep the order of the list.
std::vector<Member> fightersOf(const AllianceBattleBF::Members& side) {
    std::vector<Member> fighting;
    for (const Member& member : side)
        if (member->FightIndex() != 0) fighting.push_back(member);
    stableSort(fighting, [](const Member& a, const Member& b) { return a->FightIndex() < b->FightIndex(); });
    return fighting;
}

// A member is out by either road, having won as often as he may or having no hit points left. If
// `mostWins()` were 3, then of one with 3 wins, one with no hit points and one with 2 wins and
// some left, only the last counts.
size_t standing(const AllianceBattleBF::Members& side) {
    return static_cast<size_t>(std::ranges::count_if(
        side, [](const Member& member) { return member->WinTimes() < mostWins() && member->HPRemain() != 0; }));
}

// Two things drive the window. Changes of the battle field come through `EventUpdateBFInfo`, which
// fills the pairs anew and sets them to preparing or fighting; in between, `update` runs the
// cheering's clock or the replay and turns pairs to their result. The pairs, the fighters' lists
// and the fights' results are matched by position alone, so their order must agree.
class UI_AllianceWar_Fighting final : public Component {
public:
    void describe(Fields& f) override {
        f.field("DefenderAllianceName", defenderAllianceName_);
        f.field("DefenderAllianceMemberCount", defenderAllianceMemberCount_);
        f.field("AttackerAllianceName", attackerAllianceName_);
        f.field("AttackerAllianceMemberCount", attackerAllianceMemberCount_);
        f.field("CircleText", circleText_);
        f.field("RemainBuffTimePanel", remainBuffTimePanel_);
        f.field("RemainBuffTimeText", remainBuffTimeText_);
        f.field("CheerTipsPanel", cheerTipsPanel_);
        f.field("CheerTIps", cheerTips_);
        f.field("PairCell", pairCell_);
        f.field("PairContainer", pairContainer_);
        // `OnOpen` and `OnButtonLookDetails` are registered under these names and called by
        // nothing in this class, so the strings have to stay as whoever calls them expects.
        f.method("OnOpen", &UI_AllianceWar_Fighting::OnOpen);
        f.method("OnButtonLookDetails", &UI_AllianceWar_Fighting::OnButtonLookDetails);
    }

private:
    static AllianceBattleState& siege() { return PlayerState::current().feature<AllianceBattleState>(); }
    AllianceBattleBF& field() const { return city_->BF(); }

    // The order matters. The pairs must exist and the replay must know its circle before the first
    // refresh, which is made by hand because the subscriptions only tell of later changes. For an
    // unknown city nothing is made or subscribed, and `onDestroy` then has nothing to undo.
    void OnOpen(const SiegeCityData& data) {
        city_ = siege().city(data.CityId);
        if (!city_) return;
        const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
        // False as well for a player without an alliance; the attackers then take the places of
        // his own side.
        ourIsDef_ = alliance && city_->Def().id == alliance->guid();
        defenderAllianceName_->setPlainText(city_->AllianceName(city_->Def()));
        attackerAllianceName_->setPlainText(city_->AllianceName(city_->Off()));
        for (size_t i = 0; i < kPairs; ++i) pairs_.emplace_back(&addCell(*pairContainer_, *pairCell_));
        replay_.show(city_->Id(), field().Circle());
        EventUpdateBFInfo();
        OnCheerStateUpdate();
        field().EventUpdateInfo.subscribe(this, &UI_AllianceWar_Fighting::EventUpdateBFInfo);
        city_->EventUpdateInfo.subscribe(this, &UI_AllianceWar_Fighting::EventUpdateInfo);
        siege().OnCheerStateUpdate.subscribe(this, &UI_AllianceWar_Fighting::OnCheerStateUpdate);
    }

    // The field, the city and the siege state are not the window's own, so each of the three
    // subscriptions made in `OnOpen` has to be taken back here.
    void onDestroy() override {
        if (!city_) return;
        field().EventUpdateInfo.unsubscribe(this);
        city_->EventUpdateInfo.unsubscribe(this);
        siege().OnCheerStateUpdate.unsubscribe(this);
    }

    // The cheers are counted for each circle, so the line is renewed when the battle field changes
    // and not only when a cheer is given.
    void OnCheerStateUpdate() {
        cheerTips_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fighting_bottomcheertips",
                                                     siege().BuffTimes(field().Circle()), siege().BuffTimesMax()));
    }

    void EventUpdateBFInfo() {
        OnCheerStateUpdate();
        UpdateRemainMemberNum();
        // Has to come before the states are set below: filling a cell hands it the fighter whose
        // heroes `ChangeStateToFighting` lays out.
        UpdatePairs();
        circleText_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fight_circletips", field().Circle()));
        // Only two looks are told apart: every status other than `buff` shows the pairs fighting.
        const bool cheering = field().Status() == BFStatus::buff;
        cheerTipsPanel_->setActive(cheering);
        if (cheering) {
            for (const Ref<UI_AllianceWar_Fighting_Pair>& pair : pairs_) {
                pair->ChangeStateToPrepare();
                pair->PlayPrepareAnim();
            }
            // Sets the stored position back to -1, so that the coming fights are played from frame
            // 0.
            replay_.restart(city_->Id(), field().Circle());
        } else {
            for (const Ref<UI_AllianceWar_Fighting_Pair>& pair : pairs_) {
                pair->ChangeStateToFighting();
                pair->PlayFightingAnim();
            }
            // Unlike `restart`, this keeps the stored position: a window opened again after frame
            // 40 goes on with 41. Only the time gathered towards the next frame is dropped.
            replay_.show(city_->Id(), field().Circle());
        }
    }

    // Of all the city's changes only the end of its war matters here. The other windows are closed
    // first, as closing them afterwards would take the new one along.
    void EventUpdateInfo() {
        if (city_->Status() != cs_alliance_battle_city_status::none) return;
        UIWindowMgr::closeAll();
        UIWindowMgr::open("UI_AllianceOver", DeclareWarOverOpenData(*city_));
    }

    void UpdateRemainMemberNum() {
        defenderAllianceMemberCount_->setPlainText(
            StringUtil::ToLocal("ui_alliancewar_fight_membercount", standing(field().DefMembers())));
        attackerAllianceMemberCount_->setPlainText(
            StringUtil::ToLocal("ui_alliancewar_fight_membercount", standing(field().OffMembers())));
    }

    void UpdatePairs() {
        const std::vector<Member> defenders = fightersOf(field().DefMembers());
        const std::vector<Member> attackers = fightersOf(field().OffMembers());
        for (size_t i = 0; i < pairs_.size(); ++i) {
            // A pair needs a fighter on both sides. Three defenders against two attackers fill two
            // pairs, and the third is hidden.
            const bool paired = i < defenders.size() && i < attackers.size();
            pairs_[i]->setActive(paired);
            if (paired) pairs_[i]->Initialize(defenders[i], attackers[i], ourIsDef_);
        }
    }

    void update() override {
        const std::vector<cs_battle_result>* results = field().Results() ? &*field().Results() : nullptr;
        if (!city_ || !field().Timer() || (results && replay_.ended(*results))) return;
        const bool cheering = field().Status() == BFStatus::buff;
        remainBuffTimePanel_->setActive(cheering);
        // While the cheering lasts only its clock moves; the replay waits.
        if (cheering) return remainBuffTimeText_->setPlainText(field().Timer()->remainStr());
        // The replay needs both the acting phase and the results, which may not have come yet.
        if (field().Status() != BFStatus::acting || !results) return;
        // A fight's place in the results is also its pair's. Events of a fight beyond the pairs
        // are passed over, yet its frames still count towards the end of the replay.
        replay_.advance(Time::delta(), *results, [this](size_t fight, bool defender, const cs_battle_event& event) {
            if (fight >= pairs_.size()) return;
            (defender ? pairs_[fight]->defenderCell() : pairs_[fight]->attackerCell()).PlayEvent(event);
        });
        // Has to follow `advance` in the same call. Once the last frame has been played, the next
        // `update` returns early, and the longest fight's result would never be shown.
        showDecided(*results);
    }

    /// Each pair shows its fight's winner once the replay has reached the frame that decided it.
    void showDecided(const std::vector<cs_battle_result>& results) {
        // Fights end at their own frames: of two with 30 and 45, the first pair shows its winner
        // at frame 30 while the second fights on to 45.
        for (size_t i = 0; i < results.size() && i < pairs_.size(); ++i) {
            if (replay_.frame() < static_cast<int32_t>(results[i].frame_count)) continue;
            // This is reached again on later frames, and showing a result adds a win, so a pair
            // that already shows one must be left alone.
            if (pairs_[i]->state() == UI_AllianceWar_Fighting_Pair::State::Result) continue;
            // Any result type other than `def_win` counts as the attacker's victory.
            pairs_[i]->ChangeStateToResult(results[i].type == cs_battle_result_type::def_win);
        }
    }

    void OnButtonLookDetails() {
        if (city_) UIWindowMgr::open("UI_AllianceWar_BattleInfo", SiegeCityData(city_->Id()));
    }

    // Points into the siege state, which owns the city; null when the opening data named a city
    // that the state does not have.
    AllianceBattleCity* city_ = nullptr;
    bool ourIsDef_ = false;
    // Only the key and the leftover time live here. The position itself outlasts the window, which
    // lets a reopened one continue.
    FightReplay replay_;
    std::vector<Ref<UI_AllianceWar_Fighting_Pair>> pairs_;
    Ref<UIText> defenderAllianceName_, defenderAllianceMemberCount_, attackerAllianceName_,
        attackerAllianceMemberCount_, circleText_, remainBuffTimeText_, cheerTips_;
    Ref<Node> remainBuffTimePanel_, cheerTipsPanel_;
    // The pattern from which `OnOpen` makes the pairs; it is not one of `pairs_` itself.
    Ref<UI_AllianceWar_Fighting_Pair> pairCell_;
    Ref<Node> pairContainer_;
};
LEGIONS_COMPONENT(UI_AllianceWar_Fighting);

}  // namespace
}  // namespace legions
