// The season pass: the track of its levels with their normal and advance rewards, the level and its experience, and
// the ways to buy the pass and its box, to claim everything and to exchange surplus experience.

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/routines/routine.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tasks/resident/resident_page.h"
#include "tasks/season/amass_state.h"
#include "tasks/season/windows/amass_open_data.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/lists/dbcsrs.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanLevel = AmassLevel::E_CanGetLevelRewards;

const FunctionRoute route(E_g_function::amass, [] { UIWindowMgr::open("UI_Amass"); });

// Read anew at each call and possibly null, so callers test it before use.
std::shared_ptr<AmassSeason> currentSeason() {
    return AmassState::current().CurrentSeason();
}

/// Shows a reward set in the container, reusing the cells that it made before.
void InitRwd(Node& container, std::vector<Ref<UIItem>>& cells, UIItem& cellTemplate, uint32_t rewardsId) {
    // Cells are hidden, not destroyed. If the container held four rewards and now gets two, cells
    // 0 and 1 are switched on again and cells 2 and 3 stay hidden for a later, longer set.
    for (const Ref<UIItem>& cell : cells) cell->setActive(false);
    const auto entries = RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardsId), true, true);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index grows by one, so it can meet the size only when the kept cells have run out.
        // The new cell then lands exactly at index i, which makes the access below valid.
        if (i == cells.size()) cells.emplace_back(&addCell(container, cellTemplate));
        cells[i]->setActive(true);
        cells[i]->InitByReward(entries[i]);
    }
}

/// One level of the track: its normal reward above, the advance reward below.
class UI_Amass_LvRwdCell final : public DBCSRSCV {
public:
    void describe(Fields& f) override {
        DBCSRSCV::describe(f);
        f.field("LevelText", levelText_);
        f.field("NormalRwdContainer", normalRwdContainer_);
        f.field("BestRwdContainer", bestRwdContainer_);
        f.field("ItemCell", itemCell_);
        f.field("NormalRwdButton", normalRwdButton_);
        f.field("BestRwdButton", bestRwdButton_);
        f.field("NormalCanGetBG", normalCanGetBG_);
        f.field("BestCanGetBG", bestCanGetBG_);
        f.field("NormalDefaultBG", normalDefaultBG_);
        f.field("BestDefaultBG", bestDefaultBG_);
        f.field("NormalRwdShadow", normalRwdShadow_);
        f.field("BestRwdShadow", bestRwdShadow_);
        f.field("NormalGotIcon", normalGotIcon_);
        f.field("BestGotIcon", bestGotIcon_);
        f.field("AdvanceLockIcon", advanceLockIcon_);
        f.method("OnButtonGetNormalRwd", &UI_Amass_LvRwdCell::OnButtonGetNormalRwd);
        f.method("OnButtonGetBestRwd", &UI_Amass_LvRwdCell::OnButtonGetBestRwd);
    }

    // May run again on the same cell for another level. The old subscriptions must go before the
    // two pointers are replaced, because RemoveListen finds the former level and season through
    // them. Otherwise the former level would go on redrawing a cell that now shows a different
    // one. The direct call to EventUpdate draws the present state, since subscribing only covers
    // later changes.
    void Initialize(std::shared_ptr<AmassLevel> level, std::shared_ptr<AmassSeason> season) {
        RemoveListen();
        levelState_ = std::move(level);
        season_ = std::move(season);
        levelText_->setText(StringUtil::ToLocal("ui_common_level") + std::to_string(levelState_->Level()));
        InitRwd(*normalRwdContainer_, normalRwdCells_, *itemCell_, levelState_->RewardsIdNormal());
        InitRwd(*bestRwdContainer_, bestRwdCells_, *itemCell_, levelState_->RewardsIdAdvance());
        EventUpdate();
        levelState_->EventUpdate.subscribe(this, &UI_Amass_LvRwdCell::EventUpdate);
        season_->EventUpdate.subscribe(this, &UI_Amass_LvRwdCell::EventUpdate);
    }

private:
    // The level and the season are shared and can outlive the cell, so they must not keep a
    // handler that points to it.
    void onDestroy() override { RemoveListen(); }

    // Either pointer is null until the first Initialize, as in a cell that was only measured,
    // hence the tests.
    void RemoveListen() {
        if (levelState_) levelState_->EventUpdate.unsubscribe(this);
        if (season_) season_->EventUpdate.unsubscribe(this);
    }

    // Redraws all that depends on claims and on the pass. The button and the bright background
    // show together when a side can be claimed, and the default background and the shadow show in
    // every other case, whether the reward is claimed, locked or not reached. A level with an
    // empty reward set offers no claim even when the level itself would allow one. The lock
    // depends on the season alone, which is one reason why the cell listens to the season as well
    // as to its level.
    void EventUpdate() {
        const bool normal =
            levelState_->CanGetLevelRewards(false) == CanLevel::OK && !RwdUtil::IsEmpty(levelState_->NormalRwd());
        const bool best =
            levelState_->CanGetLevelRewards(true) == CanLevel::OK && !RwdUtil::IsEmpty(levelState_->AdvanceRwd());
        normalRwdButton_->setActive(normal);
        normalCanGetBG_->setActive(normal);
        normalDefaultBG_->setActive(!normal);
        normalRwdShadow_->setActive(!normal);
        bestRwdButton_->setActive(best);
        bestCanGetBG_->setActive(best);
        bestDefaultBG_->setActive(!best);
        bestRwdShadow_->setActive(!best);
        advanceLockIcon_->setActive(!season_->BoughtAdvance());
        normalGotIcon_->setActive(levelState_->GotRewardsNormal());
        bestGotIcon_->setActive(levelState_->GotRewardsAdvance());
    }

    void OnButtonGetNormalRwd() { RequestGetRwd(false); }
    void OnButtonGetBestRwd() { RequestGetRwd(true); }

    // The callback only shows the loot. The cell's own look changes through EventUpdate, when the
    // level or the season reports a change.
    void RequestGetRwd(bool isAdvance) { levelState_->GetLevelRewards(isAdvance, whileWaiting(onSuccess(showLoot))); }

    Ref<UIText> levelText_;
    Ref<Node> normalRwdContainer_, bestRwdContainer_, normalRwdButton_, bestRwdButton_, normalCanGetBG_, bestCanGetBG_,
        normalDefaultBG_, bestDefaultBG_, normalRwdShadow_, bestRwdShadow_, normalGotIcon_, bestGotIcon_,
        advanceLockIcon_;
    Ref<UIItem> itemCell_;
    std::vector<Ref<UIItem>> normalRwdCells_, bestRwdCells_;
    std::shared_ptr<AmassLevel> levelState_;
    std::shared_ptr<AmassSeason> season_;
};
LEGIONS_COMPONENT(UI_Amass_LvRwdCell);

/// The first level worth claiming below the current one, or the current one.
uint16_t firstToClaim(const AmassSeason& season) {
    // Stopping at the current level relies on the levels coming in ascending order. With the
    // season at level 8, no pass, and the normal rewards claimed up to level 4, the answer is 5 if
    // that level's normal reward is not empty. Unclaimed advance rewards count only once the pass
    // is bought, and empty reward sets are passed over.
    for (const auto& [number, level] : season.Levels()) {
        if (number >= season.Level()) break;
        if (!level->GotRewardsNormal() && !RwdUtil::IsEmpty(level->NormalRwd())) return number;
        if (season.BoughtAdvance() && !level->GotRewardsAdvance() && !RwdUtil::IsEmpty(level->AdvanceRwd()))
            return number;
    }
    // Reached when nothing below is left to claim. The current level itself is not examined, and
    // its number need not be a key of the level map, so the caller has to handle a number that it
    // cannot find.
    return season.Level();
}

// The window binds itself to the season that runs when it opens. OnOpen fills the scroller, which
// asks for its cells through GetCellView, and then subscribes to the season, whose events redraw
// the header and the buttons through UpdateInfo and RefreshGetAllView. The claim and exchange
// requests only show their loot when they succeed. The update method watches for the season's end
// or replacement and closes everything then.
class UI_Amass final : public UtilBehaviour, public IDBCSRSHandler {
public:
    void describe(Fields& f) override {
        f.field("Scroller", scroller_);
        f.field("LvRwdCell", lvRwdCell_);
        f.field("ExpProgressBar", expProgressBar_);
        f.field("ExpText", expText_);
        f.field("SeasonRemainTimeText", seasonRemainTimeText_);
        f.field("LevelText", levelText_);
        f.field("ButtonAdvanceText", buttonAdvanceText_);
        f.field("ButtonBuyAdvanceBox", buttonBuyAdvanceBox_);
        f.field("ButtonAdvance", buttonAdvance_);
        f.field("BottomAdvanceTips", bottomAdvanceTips_);
        f.field("BestTitleLockPanel", bestTitleLockPanel_);
        f.field("HighlightFrame", highlightFrame_);
        f.field("Saoguang", saoguang_);
        f.field("HeroImage", heroImage_);
        f.field("HeroCounttext", heroCounttext_);
        f.field("BtnGetAll", btnGetAll_);
        f.field("BtnExchange", btnExchange_);
        f.field("Step1Time", Step1Time);
        f.method("OnOpen", &UI_Amass::OnOpen);
        f.method("OnButtonAdvance", &UI_Amass::OnButtonAdvance);
        f.method("OnButtonBuyAdvanceBox", &UI_Amass::OnButtonBuyAdvanceBox);
        f.method("OnButtonGetAll", &UI_Amass::OnButtonGetAll);
        f.method("EventButtonExchange", &UI_Amass::EventButtonExchange);
        f.method("OnButtonGoLvUp", &UI_Amass::OnButtonGoLvUp);
    }

    /// Every level's cell is as wide as the template, so a cell that is only measured is left unfilled.
    DBCSRSCV& GetCellView(int index, bool isPrepare) override {
        // The cell is asked for on both paths, but only a cell that will be shown is filled and
        // subscribed to its level.
        UI_Amass_LvRwdCell& cell = scroller_->GetCellView(*lvRwdCell_);
        if (isPrepare) return cell;
        // The scroller counts positions from 0, while the season's map is keyed by level number,
        // so levels_ translates one into the other. An index outside the list throws here.
        const uint16_t level = levels_.at(static_cast<size_t>(index));
        cell.Initialize(season_->Levels().at(level), season_);
        cell.node().setName("level_" + std::to_string(level));
        return cell;
    }

    // Seconds for which the purchase effect stands before it starts to fade.
    float Step1Time = 5;

private:
    void OnOpen() {
        season_ = currentSeason();
        // Without a season the window stays unfilled, and the next update closes it.
        if (!season_) return;
        heroImage_->setSprite(Sprite::named(g_hero_k.at(static_cast<uint16_t>(season_->HeroCountId())).icon));
        askHeroCount();
        // The positions in levels_ must match the indices given to AddCell below, so this list is
        // filled before the scroller is asked to work with it.
        for (const auto& [number, level] : season_->Levels()) levels_.push_back(number);
        scroller_->Initialize(*this, ScrollerMovement::Horizontal);
        for (int i = 0; i < static_cast<int>(levels_.size()); ++i) scroller_->AddCell(i);
        season_->EventUpdate.subscribe(this, &UI_Amass::UpdateInfo);
        season_->EventCanGetAllStateChangeed.subscribe(this, &UI_Amass::RefreshGetAllView);
        // Has to be set before UpdateInfo runs. If it were still false for a player who already
        // owns the pass, each opening of the window would play the purchase effect.
        bought_ = season_->BoughtAdvance();
        UpdateInfo();
        // The scroller moves by position, so the level number is looked up in levels_ first. If
        // the number is not in the list, the scroller stays where it is. This comes after AddCell,
        // because the target cell must exist by then.
        const auto start = std::ranges::find(levels_, firstToClaim(*season_));
        if (start != levels_.end()) scroller_->Location(static_cast<int>(start - levels_.begin()), false);
    }

    /// A refusal lowers the waiting screen too, and leaves the count out.
    void askHeroCount() {
        // Hidden until the answer comes, so that no text from the layout passes for a real count.
        heroCounttext_->setActive(false);
        // The window can be closed before the answer arrives, so self is tested before it is used.
        season_->GetHeroCount(whileWaiting([self = keep(this)](const Verdict& verdict, uint32_t count) {
            if (self && verdict.done()) self->HeroCounts(count);
        }));
    }

    void HeroCounts(uint32_t count) {
        heroCounttext_->setActive(true);
        heroCounttext_->setText(StringUtil::ToLocal("ui_amass_global_reward_number", count));
    }

    void update() override {
        const std::shared_ptr<AmassSeason> running = currentSeason();
        // The comparison is by identity: a new season that has replaced the one shown closes the
        // windows as surely as no season at all. The null test comes first because the timer is
        // read through the pointer.
        if (!running || running != season_ || running->EndTimer().isTimeout()) return UIWindowMgr::closeAll();
        seasonRemainTimeText_->setText(running->EndTimer().remainDayStr());
    }

    // Runs once from OnOpen and then at each EventUpdate of the season, so it must set every
    // element both ways and not rely on what was shown before.
    void UpdateInfo() {
        const bool bought = season_->BoughtAdvance();
        bestTitleLockPanel_->setActive(!bought);
        buttonAdvance_->setActive(!bought);
        // The two purchase buttons take turns. Without the pass only the pass is offered, with the
        // pass but not the box only the box, and with both neither.
        buttonBuyAdvanceBox_->setActive(bought && !season_->BoughtAdvanceBox());
        buttonAdvanceText_->setText(bought ? "ui_amass_btnadvance_bought" : "ui_amass_btnadvance");
        levelText_->setText(std::to_string(season_->Level()));
        // The table may have no row for this season and level. The need then counts as 0, which
        // the bar below treats as full.
        const g_amass_level* row = g_amass_level_k.find(season_->SeasonId(), season_->Level());
        const uint32_t need = row ? row->need_exp : 0;
        // The zero test avoids a division by zero. With 150 of 200 the bar fills to 0.75, and with
        // 250 of 200 it stops at 1, while the text beneath still reads 250/200.
        expProgressBar_->setFillAmount(need == 0 ? 1 : std::min(1.0f, static_cast<float>(season_->Exp()) / need));
        expText_->setText(fmt::format("{}/{}", season_->Exp(), need));
        bottomAdvanceTips_->setText(bought ? "ui_amass_bottom_advanceNBTips" : "ui_amass_bottom_advanceNBTips_bought");
        RefreshGetAllView();
        btnExchange_->setActive(season_->canExchangeItem() == AmassSeason::E_CanExchangeItem::ok);
        // The pass counts as bought only when the server says so, whatever became of the order.
        if (bought && !std::exchange(bought_, true)) BoughtEvent();
    }

    // Touches only the button that claims everything. It has an event of its own and is also
    // called from UpdateInfo. The pass decides whether the button is seen, and canOneKeyRewards
    // decides which state it shows.
    void RefreshGetAllView() {
        btnGetAll_->setActive(season_->BoughtAdvance());
        btnGetAll_->ChangeState(season_->canOneKeyRewards() == AmassSeason::E_CanOneKeyRewards::ok);
    }

    void OnButtonGetAll() { season_->OneKeyRewards(whileWaiting(onSuccess(showLoot))); }

    void EventButtonExchange() { season_->ExchangeItem(whileWaiting(onSuccess(showLoot))); }

    void OnButtonGoLvUp() { UIWindowMgr::open("UI_Routine", ResidentData(E_g_activity_type::amass_activity)); }
    void OnButtonAdvance() { UIWindowMgr::open("UI_Amass_AdvanceBox", AmassAdvanceBoxData()); }
    void OnButtonBuyAdvanceBox() { UIWindowMgr::open("UI_AmassHelpGift"); }

    // Only starts the routine. UpdateInfo returns at once, and the effect runs on over the
    // following frames.
    void BoughtEvent() { start(DoPlayEffect()); }

    /// The effect stands for a while, fades, and a light sweeps the frame of the advance row. It plays to its end
    /// whatever the pass does meanwhile.
    Routine DoPlayEffect() {
        // A child of this window's node, unlike the second effect, which goes into a container of
        // the window manager and so has to be tracked in effect_.
        Node& effect2D = Template::loadAsset("UI/Amass/Effect2D")->instantiate(&node());
        effect2D.setName("BoughtEffect");
        // Without the manager or its container this part of the effect is left out and effect_
        // stays null, hence the tests before it is destroyed.
        if (const Ref<UIWindowMgr> windows = UIWindowMgr::inst(); windows && windows->AmassEffectContainer)
            effect_ = &Template::loadAsset("UI/Amass/Effect")->instantiate(windows->AmassEffectContainer.get());
        UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "longjiao");
        co_await seconds(Step1Time);
        // Waiting for the fade matters, because destroying the node earlier would cut it off.
        co_await tweenAlpha(effect2D.get<AlphaGroup>(), 0, 1);
        effect2D.destroy();
        if (effect_) effect_->destroy();
        highlightFrame_->setActive(true);
        saoguang_->setActive(true);
        // The frame starts transparent so that it can fade in. There is no wait between switching
        // it on and this line, so it is not drawn at full strength first. With Step1Time at 5 the
        // whole routine takes about 8 seconds: 5 standing, 1 fading, then 0.5 in, 1 held and 0.5
        // out.
        highlightFrame_->setColor(highlightFrame_->color().withAlpha(0));
        co_await tweenAlpha(*highlightFrame_, 1, 0.5f);
        co_await seconds(1);
        co_await tweenAlpha(*highlightFrame_, 0, 0.5f);
        highlightFrame_->setActive(false);
        saoguang_->setActive(false);
    }

    /// The light over the screen lives outside the window.
    void onDestroy() override {
        // Closing the window in the middle of the effect leaves the routine no chance to remove
        // this node, so it is removed here.
        if (effect_) effect_->destroy();
    }

    Ref<DBCSRS> scroller_;
    Ref<UI_Amass_LvRwdCell> lvRwdCell_;
    Ref<Image> expProgressBar_, heroImage_, highlightFrame_;
    Ref<UIText> expText_, seasonRemainTimeText_, levelText_, buttonAdvanceText_, bottomAdvanceTips_, heroCounttext_;
    Ref<Node> buttonBuyAdvanceBox_, buttonAdvance_, bestTitleLockPanel_, saoguang_, btnExchange_, effect_;
    Ref<UIComButton> btnGetAll_;
    // The season that was current at opening. It is not exchanged for a newer one while the window
    // lives.
    std::shared_ptr<AmassSeason> season_;
    // Level numbers in map order; the index here is the cell's position in the scroller.
    std::vector<uint16_t> levels_;
    // Whether the pass was already known as bought. It goes from false to true once, which lets
    // the effect play a single time per window.
    bool bought_ = false;
};
LEGIONS_COMPONENT(UI_Amass);

}  // namespace
}  // namespace legions
