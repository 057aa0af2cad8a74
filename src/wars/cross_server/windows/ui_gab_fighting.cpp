// A round of a city of the cross-server field: the pairs of the player's alliance against the enemy, the time left to
// inspire a teammate, and the round's fights played back frame by frame on the heroes of both sides.

#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/runtime/time.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "player/cells/ui_item.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_power_show.h"
#include "tables/table_util.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/cross_server_refusals.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"
#include "wars/siege/windows/fight_replay.h"
#include "wars/siege/windows/fighting_hero_cell.h"
#include "wars/windows/fighting_parts.h"
#include "wars/windows/most_wins.h"

namespace legions {
namespace {

using Player = GlobalAllianceBattleCity::Player;
using HeroCell = UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell;

/// Replays of the cross-server cities are kept apart from those of the siege's.
constexpr uint32_t kReplayFields = 1000;

GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

// One player's card, used for both sides of a pair, with a panel for the time before the fight and
// one for its result. Initialize must come first, since the other methods read player_ without a
// test. The fields described as optional may be missing from a template, so each use of them is
// guarded.
class UI_GABFighting_Pair_MemberCell_PlayerInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("PlayerIconLoader", icon_);
        f.field("PlayerName", playerName_);
        f.field("CheerCountText", cheerCountText_);
        f.optional("CheerNeedItem", cheerNeedItem_);
        f.optional("CheerProgressbar", cheerProgressbar_);
        f.field("HPBar_Prepare", hpBar_);
        f.optional("HPBar_Result", hpBarResult_);
        f.field("HPTips_Prepare", hpTips_);
        f.optional("HPTips_Result", hpTipsResult_);
        f.field("PowerText", powerText_);
        f.optional("PowerText_Result", powerTextResult_);
        f.field("PreparePanel", preparePanel_);
        f.field("ResultPanel", resultPanel_);
        f.field("LoseIcon", loseIcon_);
        f.field("WinIcon", winIcon_);
        f.field("WinTimeText", winTimeText_);
    }

    void Initialize(const Player& player) {
        player_ = player;
        // Reads player_, so it must follow the assignment above. It leaves the hit points alone;
        // RefreshHP is called for those separately, here and in the cell's own update.
        EventUpdate();
        icon_->Initialize(player->playerInfo().raw());
        RefreshHP();
        playerName_->setPlainText(player->playerInfo().name());
        if (cheerNeedItem_) cheerNeedItem_->InitByRes(E_g_res_type::diamond, GlobalAllianceBattle::InspireConsume());
    }

    void EventUpdate() {
        const auto most =
            static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_max_bufftimes));
        // The bar and its text both tell the inspirations received.
        if (cheerProgressbar_) {
            // With 3 inspirations of 4 the bar fills to 0.75, and with 5 of 4 it stops at 1. A
            // limit of zero gives an empty bar instead of a division by zero.
            cheerProgressbar_->setFillAmount(most ? std::min(1.0f, float(player_->Buff()) / float(most)) : 0.0f);
            cheerCountText_->setPlainText(
                StringUtil::ToLocal("ui_alliancewar_fight_cheercount", player_->Buff(), most));
        }
        for (const Ref<UI_PowerShow>& power : {powerText_, powerTextResult_})
            if (power) power->Initialize(player_->playerInfo().power(), UI_PowerShow::DescType::FullPower);
        RefreshWinTime();
    }

    void RefreshWinTime() {
        winTimeText_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fight_wintime", player_->WinTimes()));
    }

    void RefreshHP() {
        const uint64_t most = player_->MaxHp();
        // 250 hit points of 1000 give 0.25. The share is capped at 1, and a maximum of zero leaves
        // the bar empty rather than dividing by it.
        const float share = most ? std::min(1.0f, float(player_->CurrentHp()) / float(most)) : 0.0f;
        const std::string tips = StringUtil::ToLocal("ui_alliancewar_fight_maxhp", player_->CurrentHp(), most);
        // The prepare and result panels each have their own bar and text. Both are filled
        // whichever panel is showing, so switching panels does not reveal an old value.
        for (const Ref<Node>& bar : {hpBar_, hpBarResult_})
            if (bar) bar->child("fill").get<Image>().setFillAmount(share);
        for (const Ref<UIText>& text : {hpTips_, hpTipsResult_})
            if (text) text->setPlainText(tips);
    }

    void ChangeStateToPrepare() {
        preparePanel_->setActive(true);
        resultPanel_->setActive(false);
    }

    void ChangeStateToResult(bool won) {
        resultPanel_->setActive(true);
        preparePanel_->setActive(false);
        // The win count is written again for the winner; a loser's text stays as it was last
        // drawn.
        if (won) RefreshWinTime();
        // The icon is held back from a winner who has reached the most wins. If mostWins() gives
        // 3, a first or second win shows it and the third does not.
        winIcon_->setActive(won && player_->WinTimes() < mostWins());
        loseIcon_->setActive(!won);
        RefreshHP();
    }

private:
    Player player_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> playerName_, cheerCountText_, hpTips_, hpTipsResult_, winTimeText_;
    Ref<Image> cheerProgressbar_;
    Ref<UIItem> cheerNeedItem_;
    Ref<Node> hpBar_, hpBarResult_, preparePanel_, resultPanel_, loseIcon_, winIcon_;
    Ref<UI_PowerShow> powerText_, powerTextResult_;
};
LEGIONS_COMPONENT(UI_GABFighting_Pair_MemberCell_PlayerInfo);

/// The heroes of one side of a fight, on three rows of five places, as the fight's record gives them.
class UI_GABFighting_Pair_MemberCell_LegionInfo final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroCell", heroCell_);
        f.field("Container", container_);
        f.field("NameText", nameText_);
    }

    // Takes the legions into the member before the cells are filled, because each cell is given
    // the address of an element. Addresses within the parameter would dangle once this call ends.
    void Initialize(const Player& player, std::vector<cs_battle_legion_info> legions) {
        legions_ = std::move(legions);
        grid_.reset(*container_, *heroCell_);
        // A legion whose place has no cell in the grid is passed over. The loop runs by reference,
        // so that the addresses point into legions_ and not at a copy.
        for (cs_battle_legion_info& legion : legions_)
            if (HeroCell* cell = grid_.at(GetIndex(legion.line, legion.line_row))) cell->Initialize(&legion);
        nameText_->setPlainText(player->playerInfo().name());
    }

    // Finds the cell by the same index as Initialize, so an event reaches the hero placed at that
    // line and row. An event for a place without a cell is dropped.
    void PlayEvent(const cs_battle_event& event) {
        if (HeroCell* cell = grid_.at(GetIndex(event.line, event.line_row))) cell->PlayEvent(event);
    }

private:
    static int GetIndex(int line, int row) { return row * FightingHeroGrid::LINECOUNT + line; }

    std::vector<cs_battle_legion_info> legions_;
    Ref<HeroCell> heroCell_;
    Ref<Node> container_;
    Ref<UIText> nameText_;
    FightingHeroGrid grid_;
};
LEGIONS_COMPONENT(UI_GABFighting_Pair_MemberCell_LegionInfo);

// Joins a player's card with the heroes of that player's side and listens to the player for
// changes. Initialize binds the player and must come before SetLegions, which passes fighter_ on
// to be read. The same cell is bound to another player when a new round reuses its pair.
class UI_GABFighting_Pair_MemberCell final
    : public FightingMemberCell<Player, UI_GABFighting_Pair_MemberCell_PlayerInfo,
                                UI_GABFighting_Pair_MemberCell_LegionInfo> {
public:
    void describe(Fields& f) override {
        describeCell(f);
        f.optional("BtnCheer", btnCheer_);
        f.method("Cheer", &UI_GABFighting_Pair_MemberCell::Cheer);
    }

    void Initialize(const Player& player) {
        // Cells are reused from round to round. Without this the former player would go on
        // redrawing the card, and a player bound twice would be subscribed twice.
        if (fighter_) fighter_->EventUpdate.unsubscribe(this);
        fighter_ = player;
        playerInfo_->Initialize(player);
        ShowTheEffect(false);
        fighter_->EventUpdate.subscribe(this, &UI_GABFighting_Pair_MemberCell::EventUpdatePlayer);
    }

    // Both calls are needed, as the card's EventUpdate does not redraw the hit points.
    void EventUpdatePlayer() {
        playerInfo_->EventUpdate();
        playerInfo_->RefreshHP();
    }

    void SetLegions(std::vector<cs_battle_legion_info> legions) { heroes_->Initialize(fighter_, std::move(legions)); }

    void ChangeStateToFighting() {
        if (!fighter_) return;
        showCard(false);
        ShowTheEffect(false);
    }

private:
    /// Paid in diamonds, real ones after a question when those run short; the question is the cheering's, and goes
    /// with it.
    void Cheer() {
        // Declared outside the condition so that it lives until Cheer returns, and so covers the
        // question asked at the end. A template without the button leaves it empty.
        std::optional<AskedOver> asked;
        if (btnCheer_) asked.emplace(*btnCheer_);
        const uint32_t cost = GlobalAllianceBattle::InspireConsume();
        // Having exactly the cost is enough: with a cost of 50, a balance of 50 sends the request
        // at once and 49 leads to the question.
        if (PlayerState::current().getResourceValue(E_g_res_type::diamond) >= cost) return RequestCheer();
        // The answer may come after this method has returned, so the callback holds the cell
        // through keep(this) and not a bare pointer. RequestCheer is then the common end of both
        // ways.
        UITools::TryCostByDiamondReal([self = keep(this)] { self->RequestCheer(); },
                                      DlgTypeWithIgnore::alliancewar_cheer_diamondReal, E_g_res_type::diamond, cost);
    }

    void RequestCheer() {
        if (!fighter_) return;
        // The effect and the message wait for a successful answer. The inspirations on the card
        // are not touched here; they are redrawn when the player's EventUpdate fires.
        battle().RequestInspire(fighter_->Id(), whileWaiting(onSuccess([self = keep(this)] {
                                    self->PlayCheerEffect();
                                    UIDlgMgr::showMessage("ui_failTips_alliancewar_cheersuccess");
                                })));
    }

    void onDestroy() override {
        // The player may outlive the cell, and its event must not call into a destroyed one.
        if (fighter_) fighter_->EventUpdate.unsubscribe(this);
    }

    Ref<Node> btnCheer_;
};
LEGIONS_COMPONENT(UI_GABFighting_Pair_MemberCell);

// Holds a teammate and an enemy in two cells of one kind. Sides here mean the player's alliance
// against the other; who attacks is kept apart in teammateAttacks, because the fight's record is
// written by attacker and defender.
class UI_GABFighting_Pair final : public FightingPair<UI_GABFighting_Pair_MemberCell> {
public:
    void describe(Fields& f) override { describePair(f, "TeammateCell"); }

    // Takes the teammate first, an order which CreatePairs sees to. Both cells have their players
    // before begin() is called.
    void Initialize(const Player& teammate, const Player& enemy) {
        enemyCell_->Initialize(enemy);
        ourCell_->Initialize(teammate);
        begin();
    }

    void ChangeStateToResult(bool teammateWon) { showResult(teammateWon); }

    void SetLegions(std::vector<cs_battle_legion_info> ours, std::vector<cs_battle_legion_info> theirs) {
        ourCell_->SetLegions(std::move(ours));
        enemyCell_->SetLegions(std::move(theirs));
    }

    UI_GABFighting_Pair_MemberCell& teammate() const { return *ourCell_; }
    UI_GABFighting_Pair_MemberCell& enemy() const { return *enemyCell_; }
    /// Whether the teammate attacks in the pair's fight.
    bool teammateAttacks = true;
};
LEGIONS_COMPONENT(UI_GABFighting_Pair);

// Counts those who can still fight: fewer wins than the most, and hit points left. If mostWins()
// gives 3, players with 3 wins and 50 hit points, 1 win and none, and 0 wins and 80 count as 1.
size_t standing(const GlobalAllianceBattleCity::PlayerList& players) {
    return static_cast<size_t>(std::ranges::count_if(
        players, [](const Player& player) { return player->WinTimes() < mostWins() && player->CurrentHp() != 0; }));
}

// Follows one city through its rounds. A new round pairs the players and shows them preparing; the
// start of the fight hands the recorded legions to the pairs; update then advances the replay and
// turns each pair to its result when its fight has run out. The whole rests on one index: match,
// fight, result and pair with the same number belong together. OnOpen enters at whichever stage
// the city is in and calls the same handlers as the events do.
class UI_GABFighting final : public Component {
public:
    void describe(Fields& f) override {
        f.field("AttackerAllianceMemberCount", attackerCount_);
        f.field("AttackerAllianceName", attackerName_);
        f.field("DefenderAllianceMemberCount", defenderCount_);
        f.field("DefenderAllianceName", defenderName_);
        f.field("CircleText", circleText_);
        f.field("CheerTipsPanel", cheerTipsPanel_);
        f.field("CheerTips", cheerTips_);
        f.field("PairsContainer", pairsContainer_);
        f.field("PairCell", pairCell_);
        f.field("RemainBuffTimePanel", remainBuffTimePanel_);
        f.field("RemainBuffTimeText", remainBuffTimeText_);
        f.field("BtnLookDetails", btnLookDetails_);
        f.method("OnOpen", &UI_GABFighting::OnOpen);
        f.method("OnButtonLookDetails", &UI_GABFighting::OnButtonLookDetails);
    }

private:
    void OnOpen(const CrossServerCityData& data) {
        city_ = data.City;
        field_ = battle().sharedField();
        // Leaves before anything is subscribed. onDestroy makes the same test, so it does not
        // touch a city or field that was never there.
        if (!city_ || !field_) return;
        showIfItLeads(*btnLookDetails_, Assets::find<Template>("UI_GAB_BattleInfo") != nullptr);
        // The player's own alliance is put in the defender's texts whoever attacks in the single
        // fights; RefreshPlayerCount keeps to the same sides.
        if (const GlobalAllianceBrief* ours = field_->OurAlliance()) defenderName_->setPlainText(ours->Name());
        if (const GlobalAllianceBrief* theirs = field_->EnemyAlliance()) attackerName_->setPlainText(theirs->Name());
        // The replay is told apart by city and round. The offset is added to the city's id, so
        // city 7 goes under 1007.
        replay_.show(kReplayFields + city_->CityId(), city_->Round());
        if (city_->Status() == cs_gab_city_status::fight) {
            // On opening in the middle of a fight no pairs exist yet, and BeginFightEvent fills
            // those it finds without making new ones.
            CreatePairs();
            BeginFightEvent();
        } else if (city_->Status() == cs_gab_city_status::ready) {
            NewRoundEvent();
        }
        EventUpdateCheer();
        RefreshPlayerCount();
        // The player may have no entry on the field. When there is one it is kept in self_, so
        // that onDestroy unsubscribes from the same object it was subscribed to.
        if (const Player self = field_->Self()) {
            self_ = self;
            self->EventUpdate.subscribe(this, &UI_GABFighting::EventUpdateCheer);
        }
        city_->BeginFightEvent.subscribe(this, &UI_GABFighting::BeginFightEvent);
        city_->NewRoundEvent.subscribe(this, &UI_GABFighting::NewRoundEvent);
        // Who came or went does not matter to these three handlers: they count the lists afresh
        // instead of adjusting a number.
        city_->NewPlayerEvent.subscribe(this, [this](const Player&) { RefreshPlayerCount(); });
        city_->PlayerQuitEvent.subscribe(this, [this](const Player&) { RefreshPlayerCount(); });
        field_->PlayerUpdateEvent.subscribe(this, [this](const Player&) { RefreshPlayerCount(); });
    }

    void onDestroy() override {
        if (!city_ || !field_) return;
        if (self_) self_->EventUpdate.unsubscribe(this);
        for (auto* event : {&city_->BeginFightEvent, &city_->NewRoundEvent}) event->unsubscribe(this);
        city_->NewPlayerEvent.unsubscribe(this);
        city_->PlayerQuitEvent.unsubscribe(this);
        field_->PlayerUpdateEvent.unsubscribe(this);
    }

    // Pairs are added when there are more matches than before and are not removed when there are
    // fewer. With 5 pairs and 3 matches the last two are hidden and wait for a later round.
    void CreatePairs() {
        const std::vector<cs_gab_city_match>& matches = city_->Matches();
        while (pairs_.size() < matches.size()) pairs_.emplace_back(&addCell(*pairsContainer_, *pairCell_));
        for (size_t i = 0; i < pairs_.size(); ++i) {
            const bool shown = i < matches.size();
            pairs_[i]->setActive(shown);
            if (!shown) continue;
            Player first = field_->player(matches[i].player1);
            Player second = field_->player(matches[i].player2);
            // A pair whose player is not found is hidden but keeps its slot. Leaving it out would
            // shift the pairs after it away from their fights and results.
            if (!first || !second) {
                pairs_[i]->setActive(false);
                continue;
            }
            // A match may name its players in either order. If player1 is of the other alliance
            // the two change places, so that Initialize gets the teammate first.
            if (first->GlobalAllianceGuId() != field_->SelfAllianceGlobalGuId()) std::swap(first, second);
            pairs_[i]->Initialize(first, second);
        }
    }

    void NewRoundEvent() {
        replay_.restart(kReplayFields + city_->CityId(), city_->Round());
        // Must come before the loop below, which walks the pairs by whether they are shown.
        CreatePairs();
        RefreshCircle();
        for (const Ref<UI_GABFighting_Pair>& pair : pairs_)
            if (pair->node().activeSelf()) {
                pair->ChangeStateToPrepare();
                pair->PlayPrepareAnim();
            }
    }

    void RefreshCircle() {
        cheerTipsPanel_->setActive(city_->Status() == cs_gab_city_status::ready);
        circleText_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fight_circletips", city_->Round()));
    }

    bool IsTeammate(const cs_battle_player_info& side) const {
        // A record may name a player who is not on the field, so the id is looked for before the
        // player is fetched. Such a side counts as not a teammate.
        const Player player = field_->Players().contains(side.player_id) ? field_->player(side.player_id) : nullptr;
        return player && player->GlobalAllianceGuId() == field_->SelfAllianceGlobalGuId();
    }

    void BeginFightEvent() {
        RefreshCircle();
        // Names the round to the replay before its results are gathered, so that update advances
        // the right one.
        replay_.show(kReplayFields + city_->CityId(), city_->Round());
        const std::vector<cs_gab_fight_data>& fights = city_->FightData();
        // Kept apart once a round, for the replay walks them every frame.
        results_.clear();
        for (const cs_gab_fight_data& each : fights) results_.push_back(each.result);
        // Stops at the shorter of the two lists, as fights and pairs need not be equal in number.
        for (size_t i = 0; i < fights.size() && i < pairs_.size(); ++i) {
            const cs_battle_player_info& attacker = fights[i].battle_field.off_player;
            const cs_battle_player_info& defender = fights[i].battle_field.def_player;
            UI_GABFighting_Pair& pair = *pairs_[i];
            // Turns the record's attacker and defender into ours and theirs. If our player is the
            // record's def_player this is false, and the defender's legions go to the teammate's
            // cell.
            pair.teammateAttacks = IsTeammate(attacker);
            pair.teammateAttacks ? pair.SetLegions(attacker.legions, defender.legions)
                                 : pair.SetLegions(defender.legions, attacker.legions);
            pair.ChangeStateToFighting();
            pair.PlayFightingAnim();
        }
    }

    // Shows the player's own inspirations against the limit, with 0 when the player has no entry
    // on the field.
    void EventUpdateCheer() {
        const Player self = field_->Self();
        cheerTips_->setPlainText(StringUtil::ToLocal("ui_alliancewar_fighting_bottomcheertips",
                                                     self ? self->InspireTimes() : 0,
                                                     GlobalAllianceBattle::InspireLimit()));
    }

    void RefreshPlayerCount() {
        defenderCount_->setPlainText(
            StringUtil::ToLocal("ui_alliancewar_fight_membercount", standing(city_->OurPlayers())));
        attackerCount_->setPlainText(
            StringUtil::ToLocal("ui_alliancewar_fight_membercount", standing(city_->EnemyPlayers())));
    }

    void update() override {
        if (!city_) return;
        const bool ready = city_->Status() == cs_gab_city_status::ready;
        // Set each frame from the status, so the panel goes away by itself when the preparation
        // ends. While the city is ready the countdown is all there is to do here.
        remainBuffTimePanel_->setActive(ready);
        if (ready) return remainBuffTimeText_->setPlainText(city_->Timer().remainStr());
        if (city_->Status() != cs_gab_city_status::fight) return;
        const std::vector<cs_battle_result>& results = results_;
        replay_.advance(Time::delta(), results, [this](size_t fight, bool defender, const cs_battle_event& event) {
            // The replay goes through all the results it is given, and there may be more of them
            // than pairs.
            if (fight >= pairs_.size()) return;
            UI_GABFighting_Pair& pair = *pairs_[fight];
            // The teammate is meant when exactly one of the two is true. If the teammate attacks,
            // an attacker's event (defender false) is ours and a defender's is the enemy's; if the
            // teammate defends, it is the other way round.
            const bool teammates = pair.teammateAttacks != defender;
            (teammates ? pair.teammate() : pair.enemy()).PlayEvent(event);
        });
        for (size_t i = 0; i < results.size() && i < pairs_.size(); ++i) {
            // The result waits until the playback has reached the fight's length. With a
            // frame_count of 300 the pair goes on fighting at frame 299 and may turn at 300, so
            // short fights end before long ones.
            if (replay_.frame() < static_cast<int32_t>(results[i].frame_count)) continue;
            // This loop runs every frame of the fight, so without the test a finished pair would
            // be turned to its result again and again.
            if (pairs_[i]->state() == UI_GABFighting_Pair::State::Result) continue;
            const cs_battle_result_type type = results[i].type;
            // The type is told from the attacker's side, so off_win is our victory when the
            // teammate attacks and def_win when he defends. Anything else counts as not won.
            const bool won = pairs_[i]->teammateAttacks ? type == cs_battle_result_type::off_win
                                                        : type == cs_battle_result_type::def_win;
            pairs_[i]->ChangeStateToResult(won);
        }
    }

    void OnButtonLookDetails() {
        if (city_) UIWindowMgr::open("UI_GAB_BattleInfo", CrossServerCityData(*city_));
    }

    GlobalAllianceBattleCity* city_ = nullptr;
    // Shared, so that the field remains for as long as the window reads from it and has handlers
    // on it.
    std::shared_ptr<GlobalAllianceBattleField> field_;
    Player self_;
    FightReplay replay_;
    std::vector<cs_battle_result> results_;
    // Index i stands for match i of the round. It may be longer than the list of matches, with the
    // rest hidden.
    std::vector<Ref<UI_GABFighting_Pair>> pairs_;
    Ref<UI_GABFighting_Pair> pairCell_;
    Ref<Node> pairsContainer_, cheerTipsPanel_, remainBuffTimePanel_, btnLookDetails_;
    Ref<UIText> attackerCount_, attackerName_, defenderCount_, defenderName_, circleText_, cheerTips_,
        remainBuffTimeText_;
};
LEGIONS_COMPONENT(UI_GABFighting);

}  // namespace
}  // namespace legions
