/*
 * Shows one story battle with its stars, rewards, daily tries and costs, and starts a fight or
 * sweeps from there. OnOpen stores the battle's state, draws everything once and then subscribes
 * to the changes of the battle, the energy and the VIP level, which redraw the buttons. The daily
 * tries are instead read again in every update. A tap on a sweep button always goes to the state,
 * whose verdict either brings the rewards or is turned by allowsSweep into a message or a window
 * that helps.
 */
#include <algorithm>

#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "modes/modes_targets.h"
#include "modes/story/story_battle_state.h"
#include "modes/story/story_launch.h"
#include "modes/story/story_open_data.h"
#include "modes/story/sweep_report.h"
#include "player/activities/ui_double.h"
#include "player/cells/ui_item.h"
#include "player/energy/energy_state.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/items/item_hooks.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using E_CanBattle = StoryBattleState::E_CanBattle;
using E_CanSweep = StoryBattleState::E_CanSweep;

// The reward list scrolls only when it has more entries than this.
constexpr size_t kRewardsInView = 4;

// The double reward activity is a separate one for each kind of battle; whatever is neither elite
// nor hard counts as normal.
E_g_activity_type doubleActivityOf(const StoryBattleState& battle) {
    if (battle.isElite()) return E_g_activity_type::story_elite_double_activity;
    return battle.isHard() ? E_g_activity_type::story_hard_double_activity
                           : E_g_activity_type::story_normal_double_activity;
}

/// Whether the sweep went through; a refusal of its checks leads where the player can mend it, any other is told.
bool allowsSweep(const Verdict& verdict) {
    if (verdict.done()) return true;
    // The code of a refusal need not be one of the sweep checks. One that does not parse, or that
    // carries an error, is told as it stands and never reaches the switch.
    const auto check = parseEnum<E_CanSweep>(verdict.refusal().code());
    if (!check || verdict.refusal().error()) return tell(verdict.refusal()), false;
    switch (*check) {
        case E_CanSweep::none: return true;
        case E_CanSweep::notUnlockSweep: FuncUtil::FunctionIsCloseTip(E_g_function::story_battle_sweep, true); break;
        case E_CanSweep::notUnlockSweepMulti:
            FuncUtil::FunctionIsCloseTip(E_g_function::story_battle_sweep_multiple, false);
            break;
        case E_CanSweep::notEnoughEnergy: UIWindowMgr::open("UI_EnergyBuy"); break;
        // Checks without a remedy of their own are told like any other refusal.
        default: tell(verdict.refusal());
    }
    return false;
}

/// One story battle: what it brings and costs, and the buttons that fight or sweep it.
class UI_Story_Battle_Info final : public Component {
public:
    void describe(Fields& f) override {
        f.field("title", battleName_);
        f.field("BattleIcon", battleIcon_);
        f.field("stars", stars_);
        f.field("StarEmpty", starEmpty_);
        f.field("StarFull", starFull_);
        f.field("ItemGroup", itemGroup_);
        f.field("ItemCell", itemCell_);
        f.field("m_ScrollRect", scrollRect_);
        f.field("DailyTimes", dailyTimes_);
        f.field("DailyTimesLeft", dailyTimesLeft_);
        f.field("DailyTimesRight", dailyTimesRight_);
        f.field("m_PlayerExp", playerExp_);
        f.field("SweepOneNeedResNum", sweepOneNeedResNum_);
        f.field("SweepMoreText", sweepMoreText_);
        f.field("SweepMoreNeedResNum", sweepMoreNeedResNum_);
        f.field("BattleStartNeedResNum", battleStartNeedResNum_);
        f.field("StartBattleBtn", startBattleBtn_);
        f.field("OneSweepBtn", oneSweepBtn_);
        f.field("MoreSweepBtn", moreSweepBtn_);
        f.field("DescribeBtn", describeBtn_);
        f.field("Double", double_);
        f.method("OnOpen", &UI_Story_Battle_Info::OnOpen);
        f.method("BattleStartClick", &UI_Story_Battle_Info::BattleStartClick);
        f.method("SweepOneClick", &UI_Story_Battle_Info::SweepOneClick);
        f.method("SweepMoreClick", &UI_Story_Battle_Info::SweepMoreClick);
        f.method("OnDescribeBtnOnClick", &UI_Story_Battle_Info::OnDescribeBtnOnClick);
    }

private:
    void OnOpen(const StoryBattleInfoParam& param) {
        // Without a battle there is nothing to draw, and the window closes before anything is
        // subscribed.
        if (!param.state) return UIWindowMgr::close();
        state_ = param.state;
        double_->Initialized(doubleActivityOf(*state_));
        double_->setActive(true);
        battleName_->setText(state_->battleInfo().name);
        battleIcon_->SetPath("UI/BattleIcon/" + state_->battle().icon);
        startBattleBtn_->setName(forceGuide::getName_story_battle_start());
        // A daily maximum of 0 stands for a battle without a daily limit display, so the whole row
        // is hidden.
        dailyTimes_->setActive(state_->dailyTimesMax() != 0);
        describeBtn_->setActive(state_->isBoss());
        InitRewardItems(state_->rewardsInfo());
        // Needs state_, and comes before the subscriptions because these report later changes
        // only.
        StateUpdate();

        PlayerState& player = PlayerState::current();
        state_->eventUpdate.subscribe(this, [this](StoryBattleState&) { StateUpdate(); });
        // Energy and VIP level bear on what can be swept, so the buttons follow both; the stars
        // depend on the battle alone.
        player.feature<EnergyManager>().pveEnergy().eventEnergyUpdate.subscribe(this, [this](int) { InitButtons(); });
        player.playerInfo().eventUpdateVip.subscribe(this, &UI_Story_Battle_Info::InitButtons);
    }

    void update() override {
        // An update may come before OnOpen has set the state, or after it has closed the window
        // for want of one.
        if (!state_) return;
        // With 3 tries a day and 1 used, 2 are left. The lower bound keeps the display at 0 should
        // the count of used tries exceed the maximum.
        dailyTimesLeft_->setText(std::max(state_->dailyTimesMax() - state_->dailyTimes(), 0));
        dailyTimesRight_->setText(state_->dailyTimesMax());
    }

    void StateUpdate() {
        // The stars fill from the left: with 2 won, images 0 and 1 are full and the others empty.
        for (int i = 0; const Ref<Image>& star : stars_) star->setSprite(i++ < state_->star() ? starFull_ : starEmpty_);
        InitButtons();
    }

    void InitRewardItems(const cs_rewards& preview) {
        // Experience has a text of its own, which is why the loop below leaves it out of the list.
        playerExp_->setText(preview.player_exp);
        std::vector<ListingRwd> shown;
        for (const ListingRwd& entry : RwdUtil::ToListingRwd(preview, true, true)) {
            // Entries that compare equal are shown once, at the place of the first, so the order
            // of the preview is kept. Every entry is compared with all those shown so far, which
            // suits the short lists of one battle.
            const bool isShown =
                std::ranges::any_of(shown, [&](const ListingRwd& other) { return other.Equals(entry); });
            if (entry.RwdType != E_g_reward_type::player_exp && !isShown) shown.push_back(entry);
        }
        fillCells(*itemGroup_, *itemCell_, shown,
                  [](UIItem& cell, const ListingRwd& entry) { cell.InitByReward(entry); });
        scrollRect_->setVertical(shown.size() > kRewardsInView);
    }

    void InitButtons() {
        const int energy = state_->battle().need_energy;
        // Kept in a member so that the label, the cost and the later tap all work from the same
        // count until the next refresh.
        sweepMax_ = state_->sweepMax();
        // Greyed, they still take a tap, which tells why they are and sends nothing.
        oneSweepBtn_->ChangeState(state_->canSweep() == E_CanSweep::none);
        moreSweepBtn_->ChangeState(state_->canSweepMulti(sweepMax_) == E_CanSweep::none);
        sweepOneNeedResNum_->setText(energy);
        battleStartNeedResNum_->setText(energy);
        // The cost of the whole batch: 5 sweeps at 6 energy each show 30. When no sweep is
        // possible it shows 0.
        sweepMoreNeedResNum_->setText(sweepMax_ * energy);
        sweepMoreText_->format("ui_story_battle_sweepMulti", sweepMax_);
    }

    // The check runs again at the tap, since energy or level may have changed since the window was
    // drawn. Just the case none leads to a fight.
    void BattleStartClick() {
        switch (const E_CanBattle check = state_->canBattle()) {
            // The window is closed before the fight is launched with the state it showed.
            case E_CanBattle::none: UIWindowMgr::close(); return launchStoryBattle(state_);
            case E_CanBattle::notEnoughPlayerLvel:
                // The required level comes from the chapter and fills the message, after which the
                // window listing sources of experience opens.
                tell(Refusal(commonWords, check).with({state_->stage().need_player_level}));
                return ItemHooks::openSourceTrace(E_g_trace_type::player_exp, std::nullopt);
            case E_CanBattle::notEnoughEnergy: return UIWindowMgr::open("UI_EnergyBuy");
            default: tell(Refusal(commonWords, check));
        }
    }

    void SweepOneClick() {
        // The answer's closure captures nothing of this window, so it can still run when the
        // window has been closed in the meantime.
        state_->sweep(whileWaiting([](const Verdict& verdict, const cs_rewards_sweep& sweeps) {
            if (!allowsSweep(verdict)) return;
            // The sweep's rewards are combined into one set, so the player gets a single loot
            // display instead of one per entry.
            RwdUtil::LootRwds(RwdUtil::CombineCSRewards(sweeps.rewards_l), CheckAndOpenMysticStore);
        }));
    }

    void SweepMoreClick() {
        // The energy may have regrown since the button offered nothing.
        const int count = std::max(sweepMax_, 1);
        // Unlike a single sweep, a batch goes uncombined to the sweep window, which receives the
        // separate results.
        const auto play = [](const Verdict& verdict, const cs_rewards_sweep& sweeps) {
            if (allowsSweep(verdict)) UIWindowMgr::open("UI_Sweep", Sweepdata(sweeps, SweepType::Pve));
        };
        state_->sweepMulti(static_cast<uint8_t>(count), whileWaiting(play));
    }

    void OnDescribeBtnOnClick() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_story_battle_describeTitle", state_->battle().boss_describe));
    }

    Ref<UIText> battleName_, dailyTimesLeft_, dailyTimesRight_, playerExp_;
    Ref<UIText> sweepOneNeedResNum_, sweepMoreText_, sweepMoreNeedResNum_, battleStartNeedResNum_;
    Ref<ResourceLoader> battleIcon_;
    std::vector<Ref<Image>> stars_;
    std::shared_ptr<Sprite> starEmpty_, starFull_;
    Ref<Node> itemGroup_, dailyTimes_, startBattleBtn_, describeBtn_;
    Ref<UIItem> itemCell_;
    Ref<ScrollView> scrollRect_;
    Ref<UIComButton> oneSweepBtn_, moreSweepBtn_;
    Ref<UIDouble> double_;

    std::shared_ptr<StoryBattleState> state_;
    // The count last offered on the button; 0 when no sweep was possible.
    int sweepMax_ = 0;
};
LEGIONS_COMPONENT(UI_Story_Battle_Info);

}  // namespace
}  // namespace legions
