/*
 * Runs the climb tower's window. onCreate subscribes to the surprise events and sets up what lasts
 * for the window's life; each enable calls refresh, which redraws the floor, strip, rewards and
 * bar from ClimbState and asks for the ranking. Two parts follow the state by themselves:
 * pollSweeps redraws the sweep count every 0.3 seconds, and update looks at the timed offer each
 * frame. So a bought or used sweep needs no redraw call of its own. The click handlers test the
 * state first, then open a window, show a message or send a request.
 */
#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "modes/climb/climb_launch.h"
#include "modes/climb/climb_open_data.h"
#include "modes/climb/climb_shop_state.h"
#include "modes/climb/climb_state.h"
#include "modes/climb/windows/climb_challengers.h"
#include "modes/ranks/windows/rank_open_data.h"
#include "modes/story/story_open_data.h"
#include "player/activities/ui_double.h"
#include "player/cells/reward_cells.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/badges.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "player/widgets/ui_power_show.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Sweep = ClimbState::E_CanClimbSweep;

// Nothing in the code below refers to this object by name: constructing it at static
// initialisation is its whole use. The string must match the window's name exactly.
const FunctionRoute route(E_g_function::climb, "UI_Climb");

/// The key that marks an offer as popped up by itself already; it is a device's, not a player's.
constexpr std::string_view kOfferShown = "m_warsuperise";
// barWidth multiplies by this and refresh divides by it again, so both must use the same constant
// to give a fill between 0 and 1.
constexpr float kBarWidth = 1514;
constexpr int kTopThree = 3;

ClimbState& climb() {
    return PlayerState::current().feature<ClimbState>();
}

// Null stands for no offer to show. It decides the offer button, the popup and the question before
// a sweep, while the countdown in update reads climbRecommendEquip() instead.
std::shared_ptr<ClimbRecommendEquip> runningOffer() {
    return PlayerState::current().feature<ClimbRecommendEquipState>().running();
}

/// A place of the tower's ranking, with the floor reached.
class UI_Climb_SmallRankPlayer final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Rank", rank_);
        f.field("m_Name", name_);
        f.field("m_Floor", floor_);
        f.field("m_FloorName", floorName_);
    }

    void show(const cs_rank& entry) {
        rank_->Init(entry.rank);
        name_->setPlainText(entry.player_id.name);
        floor_->format("ui_climb_curInfo_index", entry.climb_num);
        // The floor number comes from the ranking, so it may have no row in the table. The number
        // is then still shown, with an empty name beside it.
        const g_climb* row = g_climb_k.find(entry.climb_num);
        floorName_->setText(row ? row->name : "");
    }

private:
    Ref<UI_ComTopRank> rank_;
    Ref<UIText> name_, floor_, floorName_;
};
LEGIONS_COMPONENT(UI_Climb_SmallRankPlayer);

/// The climb tower: the floor to fight, the strip of floors about it, the day's sweeps, the best climbers, the shop,
/// the timed offer and the surprises that wait.
class UI_Climb final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Resources", resources_);
        f.field("m_Double", double_);
        f.field("m_PlayerPower", playerPower_);
        f.field("m_HighestText", highestText_);
        f.field("m_FightBtn", fightBtn_);
        f.field("m_CurTitle", curTitle_);
        f.field("m_CurName", curName_);
        f.field("m_CurPower", curPower_);
        f.field("m_Portrait", portrait_);
        f.field("m_Challengers", challengers_);
        f.field("m_RewardGrid", rewardGrid_);
        f.field("m_RewardCell", rewardCell_);
        f.field("m_Bar", bar_);
        f.field("m_RankGrid", rankGrid_);
        f.field("m_RankCell", rankCell_);
        f.field("m_SurpriseBtn", surpriseBtn_);
        f.field("m_SweepBtn", sweepBtn_);
        f.field("m_SweepCaption", sweepCaption_);
        f.field("m_SweepCount", sweepCount_);
        f.field("m_BuyCaption", buyCaption_);
        f.field("m_BuyPrice", buyPrice_);
        f.field("m_OfferBtn", offerBtn_);
        f.field("m_OfferTime", offerTime_);
        f.field("m_RankBtn", rankBtn_);
        f.method("OnClickFight", &UI_Climb::OnClickFight);
        f.method("OnClickSweep", &UI_Climb::OnClickSweep);
        f.method("OnClickShop", &UI_Climb::OnClickShop);
        f.method("OnClickOffer", &UI_Climb::OnClickOffer);
        f.method("OnClickRank", &UI_Climb::OnClickRank);
        f.method("OnClickSurprise", &UI_Climb::OnClickSurprise);
    }

private:
    void onCreate() override {
        // The add event hands over a ClimbEvent, which refreshSurprise does not take, hence the
        // lambda that drops it. Both events lead to the same full rebuild of the list.
        climb().eventClimbEventAdd.subscribe(this, [this](ClimbEvent&) { refreshSurprise(); });
        climb().eventClimbEventDelete.subscribe(this, &UI_Climb::refreshSurprise);
        double_->Initialized(E_g_activity_type::climb_double_activity);
        resources_->Add(E_g_res_type::money, false);
        resources_->Add(E_g_res_type::diamond, false);
        resources_->Add(E_g_res_type::diamond_real, true);
        resources_->Show();
        const PlayerState& player = PlayerState::current();
        playerPower_->Initialize(player.playerInfo().power(), UI_PowerShow::DescType::None);
        // Takes the highest id, not the number of rows. An empty table leaves maxIndex_ at -1,
        // which barWidth tests before dividing.
        for (const g_climb& row : g_climb_k) maxIndex_ = std::max<int>(maxIndex_, row.id);
    }

    void onEnable() override { refresh(); }

    void refresh() {
        const ClimbState& state = climb();
        // Set before anything else, since the title, stripFloors and barWidth below all read
        // curIndex_. Note the two similar getters: climbN() is the floor to fight, while climb_n()
        // feeds the highest-floor text and the strip's passed count.
        curIndex_ = state.climbN();
        highestText_->setText(state.climb_n());
        // With the tower finished there is nothing left to fight, so the button goes. The rest of
        // the window is still filled from climbInfo().
        fightBtn_->setActive(!state.isHeighest());
        const g_climb& row = state.climbInfo();
        curTitle_->format("ui_climb_curInfo_index", curIndex_);
        curName_->setText(row.name);
        // A floor whose battle id has no row shows a power of 0 instead of failing.
        const g_battle* battle = g_battle_k.find(row.battle_id);
        curPower_->Initialize(battle ? battle->power : 0, UI_PowerShow::DescType::None);
        portrait_->SetPath("UI/HeroPortrait_337424/" + row.icon);
        challengers_->Init(stripFloors(curIndex_), row, state.climb_n());
        showRewards(*rewardGrid_, *rewardCell_, row.rewards_id);
        // The bar's share of its track, as the full width of the tower's own art would be filled.
        bar_->setFillAmount(barWidth(state) / kBarWidth);
        requestTopThree();
        refreshSurprise();
        start(pollSweeps());
    }

    // Counts the floors below the current one against the highest id. On floor 51 of 100 that is
    // 50 / 100 * 1514 = 757, which refresh turns into a fill of 0.5. The current floor itself is
    // not counted, so the last floor, still unbeaten, gives 99 / 100; only isHeighest() fills the
    // bar.
    float barWidth(const ClimbState& state) const {
        if (state.isHeighest()) return kBarWidth;
        if (curIndex_ == 1 || maxIndex_ <= 0) return 0;
        return static_cast<float>(curIndex_ - 1) / static_cast<float>(maxIndex_) * kBarWidth;
    }

    void requestTopThree() {
        requestClimbRanks(1, whileWaiting([self = keep(this)](const Verdict& verdict, const cs_rank_list& list) {
                              if (verdict.refused()) return;
                              // The list arrives const, so a copy is sorted. Sorting must come
                              // before the cut: ranks received as 4, 1, 3, 2 give 1, 2, 3, where
                              // cutting first would lose rank 2. Equal ranks keep the order they
                              // came in. After a refusal the grid stays as it was.
                              std::vector<cs_rank> ranks = list.ranks;
                              stableSort(ranks, [](const cs_rank& a, const cs_rank& b) { return a.rank < b.rank; });
                              if (ranks.size() > kTopThree) ranks.resize(kTopThree);
                              fillCells(*self->rankGrid_, *self->rankCell_, ranks, &UI_Climb_SmallRankPlayer::show);
                          }));
    }

    void refreshSurprise() {
        // Rebuilt whole from events(), so it does not matter which event was added or deleted. The
        // order is that of events(), and OnClickSurprise opens the first.
        list_event_.clear();
        for (const auto& [guid, event] : climb().events()) list_event_.push_back(event);
        surpriseBtn_->setActive(!list_event_.empty());
    }

    Routine pollSweeps() {
        while (true) {
            // The wait comes before the first drawing, so the sweep texts keep their former look
            // for the first 0.3 seconds after a refresh. The loop has no exit of its own.
            co_await seconds(0.3);
            showSweeps();
        }
    }

    // Shows one of two faces. With sweeps left, say 3, the button carries its caption and the
    // count 3. With none left, it shows the purchases still open out of the day's total, such as
    // 2/5, and the price of the next one.
    void showSweeps() {
        const ClimbState& state = climb();
        const uint8_t left = state.sweepTimes();
        const uint8_t buys = state.buySweepTimes();
        sweepCaption_->setActive(left > 0);
        buyCaption_->setActive(left == 0);
        buyPrice_->setActive(left == 0);
        if (left > 0) {
            sweepCount_->setText(left);
        } else {
            const std::string count =
                buys > 0 ? fmt::format("<color=#226601>{}</color>", buys) : "<color=#cc3335>0</color>";
            buyCaption_->setMarkup(fmt::format("{} {}<size=20>/</size>{}", StringUtil::ToLocal("ui_climb_btn_buySweep"),
                                               count, state.buyAllSweepTimes()));
            buyPrice_->InitByRes(E_g_res_type::diamond, state.buySweepPrice());
        }
        // The button is grey only when both counts are 0: no sweep left and none to buy. With 0
        // left and 2 to buy it stays lit, as a tap then leads to a purchase.
        const bool enable = left != 0 || buys != 0;
        // This runs at every poll, so the grey state is touched only when it changes.
        // sweepButtonEnable_ starts as true, which takes the button to be lit in the layout.
        if (enable != sweepButtonEnable_) {
            sweepButtonEnable_ = enable;
            sweepBtn_->setGrey(!enable);
        }
    }

    void update() override {
        const auto offer = runningOffer();
        const auto& held = PlayerState::current().feature<ClimbRecommendEquipState>().climbRecommendEquip();
        if (held) offerTime_->setText(held->Timer().remainStr());
        offerBtn_->setActive(offer != nullptr);
        // The flag is stored before the window opens, so the following frames do not open it
        // again. It stays set while the offer runs, also across restarts, and is removed once no
        // offer runs, which lets the next offer pop up in its turn.
        if (offer && !Preferences::has(kOfferShown)) {
            Preferences::setInt(kOfferShown, 1);
            UIWindowMgr::open("UI_ClimbPush");
        } else if (!offer && Preferences::has(kOfferShown)) {
            Preferences::remove(kOfferShown);
        }
    }

    void OnClickFight() {
        // Tested again at the tap, since the state may have changed after refresh decided on the
        // button. Any answer but OK is dropped without a message.
        if (climb().canClimbBattleStart() != ClimbState::E_CanClimbBattleStart::OK) return;
        launchClimb(climb());
    }

    void OnClickSweep() {
        // Comes first because on floor 1 no floor has been beaten, and that has a message of its
        // own, whatever canClimbSweep() would answer.
        if (curIndex_ == 1) return UIDlgMgr::showMessage("ui_climb_fail_notClimbed");
        // One button serves both uses: it sweeps while sweeps are left and turns to buying when
        // they have run out. A purchase does not start a sweep; that takes another tap.
        switch (climb().canClimbSweep()) {
            case Sweep::CannotSweepClimb: return UIDlgMgr::showMessage("ui_climb_fail_cannotSweepClimb");
            case Sweep::OK: return askAboutTheOffer();
            case Sweep::NotEnoughTimes: return buySweep();
        }
    }

    /// A sweep may end the chance of the offer that a lost floor brought, so the player is asked first.
    void askAboutTheOffer() {
        if (!runningOffer()) return confirmSweep();
        // A yes leads on to the question in confirmSweep, so a player with a running offer may be
        // asked twice. A no ends it here with nothing sent.
        UIDlgMgr::messageBoxYN(whileAlive(this,
                                          [this](bool yes) {
                                              if (yes) confirmSweep();
                                          }),
                               "ui_climbpush_over");
    }

    void confirmSweep() {
        UIDlgMgr::messageBoxWithIgnore(
            whileAlive(this,
                       [] {
                           // The result callback does not use this window, so it captures nothing,
                           // and climb() is fetched afresh when the player agrees. UI_Sweep opens
                           // only after a success.
                           climb().ClimbSweep(whileWaiting(onSuccess([](const cs_rewards_sweep& sweeps) {
                               UIWindowMgr::open("UI_Sweep", Sweepdata(sweeps, SweepType::climb));
                           })));
                       }),
            DlgTypeWithIgnore::climb_sweep_tip, "ui_climb_sweep_tipContent", true, true, {1, climb().climbId()});
    }

    void buySweep() {
        const ClimbState& state = climb();
        // Told before any price is asked, so that no offer to pay comes for a purchase the day no longer allows.
        if (state.buySweepTimes() == 0) return UIDlgMgr::showMessage("ui_climb_fail_notEnoughTimes");
        // The success callback is empty on purpose of the polling: showSweeps picks up the new
        // count by itself.
        const auto buy = [] { climb().buyClimbSweepTimes(whileWaiting(onSuccess([] {}))); };
        // Enough of the resource buys at once. Otherwise the same buy function is handed to
        // TryCostByDiamondReal together with the type and the price, so both ways send the same
        // request.
        if (PlayerState::current().isEnoughResource(state.buySweepResType(), state.buySweepPrice())) return buy();
        UITools::TryCostByDiamondReal(buy, DlgTypeWithIgnore::climb_diamondReal, state.buySweepResType(),
                                      state.buySweepPrice());
    }

    void OnClickShop() { FuncUtil::OpenWindowByFunctionType(E_g_function::store_equip); }
    void OnClickOffer() { UIWindowMgr::open("UI_ClimbPush"); }
    void OnClickRank() { UIWindowMgr::open("UI_SmallRank", SmallRankParam(E_g_ranks_type::climb)); }

    void OnClickSurprise() {
        // The button is hidden when the list is empty, but front() on an empty vector is
        // undefined, so the handler checks for itself.
        if (list_event_.empty()) return;
        UIWindowMgr::open("UI_Surprise_SelectionDialog", ClimbEventData(list_event_.front()));
    }

    Ref<UI_PlayerState> resources_;
    Ref<UIDouble> double_;
    Ref<UI_PowerShow> playerPower_, curPower_;
    Ref<UIText> highestText_, curTitle_, curName_, sweepCount_, buyCaption_, offerTime_;
    Ref<Node> fightBtn_, rewardGrid_, rankGrid_, surpriseBtn_, sweepCaption_, offerBtn_, rankBtn_;
    Ref<Image> bar_;
    Ref<Graphic> sweepBtn_;
    Ref<GraphicLoader> portrait_;
    Ref<UI_Climb_ChallengerList> challengers_;
    Ref<UIItem> rewardCell_;
    Ref<UI_Climb_SmallRankPlayer> rankCell_;
    Ref<UI_ComRes> buyPrice_;

    std::vector<ClimbEvent> list_event_;
    uint8_t curIndex_ = 0;
    int maxIndex_ = -1;
    bool sweepButtonEnable_ = true;
};
LEGIONS_COMPONENT(UI_Climb);

}  // namespace
}  // namespace legions
