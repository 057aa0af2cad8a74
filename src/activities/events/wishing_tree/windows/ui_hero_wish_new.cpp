// The wishing tree: four heroes of the player's own chosen under the tree, each making one of its hero slots beside
// the three fixed ones; every slot shows its reward and its chance. A single wish (free once a period) shakes the slot
// that won and drops its reward; a continuous wish runs over all slots, and a tap on the blocker skips to the rewards.
// The side list follows the server's luck rank.
#include <array>
#include <random>

#include "activities/events/open_box/windows/open_box_info_list_data.h"
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "activities/events/wishing_tree/windows/wish_luck_box.h"
#include "activities/events/wishing_tree/windows/wish_picker.h"
#include "activities/events/wishing_tree/windows/wish_window_parts.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rules/wishing_tree_rules.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanAdd = ActivityWishingTreeState::canAddHero;

constexpr size_t kHeroSlots = kWishingTreeHeroSlots;
constexpr size_t kSlots = kWishingTreeSlots;

// Looks up the current player's tree. The window does this once in OnOpen and keeps the pointer.
ActivityWishingTreeState& tree() {
    return PlayerState::current().feature<ActivityWishingTreeState>();
}

// Registered when the program loads, so that the function id opens this window without other code
// naming the class.
const FunctionRoute route(E_g_function::wishactivity, [] { UIWindowMgr::open("UI_HeroWish_New"); });

/// One reward slot of the tree.
class UI_HeroWish_New_TreeItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroWish_1", HeroWish_1);
        f.field("HeroWish_2", HeroWish_2);
        f.field("ProbabilityPne", ProbabilityPne);
        f.field("ProbabilityValue", ProbabilityValue);
        f.field("GreenUp", GreenUp);
        f.field("GreenNumValue", GreenNumValue);
        f.field("WhiteNumValue", WhiteNumValue);
        f.field("ItemCell", ItemCell);
    }

    /// A hero slot: its hero's reward, its count by the hero's stage, and its chance; it redraws whenever the tree
    /// changes.
    void Init(std::shared_ptr<ActivityWishingTreeIndex> slot, HeroPtr hero) {
        // The home position, to which the item returns after dropping out of the tree.
        position = node().localPosition();
        _treeIndex = slot;
        ShowOnSelectEffect();
        // The cell's own count is suppressed here, because the green or white label below carries
        // the number.
        if (slot->reward()) SetItem(*slot->reward(), true);
        ProbabilityPne->setActive(true);
        ProbabilityValue->setPlainText(StringUtil::ToPercent(slot->probability(), 1));
        GreenUp->setActive(false);
        // Both labels receive the same text, and one of them shows: green when the hero's stage
        // adds to the reward, white otherwise.
        const bool bonus = slot->isStageAddition();
        GreenNumValue->node().setActive(bonus);
        WhiteNumValue->node().setActive(!bonus);
        const std::string count = "x" + std::to_string(slot->rewardNum());
        GreenNumValue->setPlainText(count);
        WhiteNumValue->setPlainText(count);
        // The handler calls Init again, so without the clear each redraw would add another
        // handler. The handler also holds the slot that owns the event, a cycle that onDestroy
        // breaks by clearing it.
        slot->eventUpdate.clear();
        slot->eventUpdate.subscribe(this, [this, slot, hero] { Init(slot, hero); });
    }

    /// A fixed slot; its chance shows only once all four heroes are chosen.
    void Init(const ActivityWishingTreeIndex& slot, bool setProbability) {
        position = node().localPosition();
        ShowOnSelectEffect();
        if (slot.reward()) SetItem(*slot.reward(), false);
        // All labels go off first, so that a call without the chance also hides one shown earlier.
        for (Node* part : {ProbabilityPne.get(), GreenUp.get(), &GreenNumValue->node(), &WhiteNumValue->node()})
            part->setActive(false);
        if (!setProbability) return;
        ProbabilityPne->setActive(true);
        ProbabilityValue->setPlainText(StringUtil::ToPercent(slot.probability(), 1));
    }

    void ShowOnSelectEffect() { replay(*HeroWish_1); }

    /// Shakes, drops out of the tree, shows the reward and comes back.
    void ShowOnGetRewardEffect(const cs_rewards& reward, std::function<void()> done) {
        // A drop still running from an earlier win is stopped before the new one moves the same
        // node.
        se.kill();
        replay(*HeroWish_2);
        // The reward and `done` are copied into the callback, which runs after this method has
        // returned. `done` goes on to LootRwds, so the window's release is tied to the reward
        // display and not to the end of the drop.
        se =
            dropOutOfTheTree(*this, node(), position, [reward, done] { RwdUtil::LootRwds(reward, true, false, done); });
    }

    /// One jolt of a continuous wish.
    void appendJolt(Sequence& sequence, float seconds) {
        // The sequence belongs to the window, so the item is tested for having gone by the time
        // its jolt comes.
        sequence.appendCallback([self = keep(this)] {
            if (self) replay(*self->HeroWish_1);
        });
        sequence.append(tweenShake(node(), seconds, Shake{.strength = Vec3(10), .vibrato = 10, .randomness = 90}));
        // The pause is as long as the shake, so a jolt takes twice `seconds`: 0.1 gives 0.1 of
        // shaking and 0.1 of rest.
        sequence.appendInterval(seconds);
    }

protected:
    void onDestroy() override {
        // Besides breaking the cycle, this keeps a later change of the slot from redrawing a
        // destroyed item.
        if (_treeIndex) _treeIndex->eventUpdate.clear();
    }

private:
    static void replay(Node& effect) {
        // An effect that is already active has to go off first to play again from its start.
        effect.setActive(false);
        effect.setActive(true);
    }

    /// The first cell of the bundle; `showNum` when the slot shows its own count in place of the cell's.
    void SetItem(const cs_rewards& reward, bool showNum) {
        const auto cells = RwdUtil::ToListingRwd(reward, true, true);
        // A bundle without cells leaves the item's cell as it was.
        if (cells.empty()) return;
        ListingRwd first = cells.front();
        // The count is cleared on a local copy, so the reward itself keeps its number.
        if (showNum) first.RwdCount = 0;
        ItemCell->InitByReward(first);
        ProbabilityPne->moveToLast();
        ItemCell->setActive(true);
    }

    Ref<Node> HeroWish_1, HeroWish_2, ProbabilityPne, GreenUp;
    Ref<UIText> ProbabilityValue, GreenNumValue, WhiteNumValue;
    Ref<UIItem> ItemCell;
    Vec3 position{0};
    std::shared_ptr<ActivityWishingTreeIndex> _treeIndex;
    Sequence se;
};
LEGIONS_COMPONENT(UI_HeroWish_New_TreeItem);

/// One of the four hero places under the tree.
class UI_HeroWish_New_SelectHeroItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroCell", HeroCell);
        f.field("TuPoLevel", TuPoLevel);
        f.field("NullHero", NullHero);
        f.method("OnClickSelectHero", &UI_HeroWish_New_SelectHeroItem::OnClickSelectHero);
    }

    // The number is zero-based, like CurrentIndex in the window. With no hero set yet, the call
    // draws the empty place.
    void Init(uint8_t number) {
        CurrentIndex = number;
        node().setName("HeroPlace_" + std::to_string(number));
        OnSelectDone();
    }

    void refrash() { OnSelectDone(); }

    // The window connects this to the tree item with the same number, which makes a chosen hero
    // redraw its slot.
    Event<std::shared_ptr<ActivityWishingTreeIndex>, HeroPtr> SetRewardOfHeroMap;
    Event<uint8_t> OpenSelectHero;
    // The window sets both the hero and the slot before calling refrash(). Without the slot, the
    // hero cell would show but the tree item would not be told.
    HeroPtr SelectedHero;
    std::shared_ptr<ActivityWishingTreeIndex> TreeIndex;

private:
    void OnClickSelectHero() { OpenSelectHero.raise(CurrentIndex); }

    void OnSelectDone() {
        NullHero->setActive(!SelectedHero);
        HeroCell->setActive(SelectedHero != nullptr);
        // The stage label needs a hero, a slot and a stage other than 0. The slot is tested before
        // its stage is read.
        TuPoLevel->node().setActive(SelectedHero && TreeIndex && TreeIndex->heroStage() != 0);
        if (!SelectedHero) return;
        if (TreeIndex && TreeIndex->heroStage() != 0)
            TuPoLevel->setPlainText(StringUtil::ToLocal("UI_Mount_breach") + std::to_string(TreeIndex->heroStage()));
        HeroCell->InitByHero(SelectedHero->hero_id());
        if (TreeIndex) SetRewardOfHeroMap.raise(TreeIndex, SelectedHero);
    }

    Ref<UIItem> HeroCell;
    Ref<UIText> TuPoLevel;
    Ref<Node> NullHero;
    uint8_t CurrentIndex = 0;
};
LEGIONS_COMPONENT(UI_HeroWish_New_SelectHeroItem);

// OnOpen sorts the slot items and builds the hero places. A choice passes through onSelectDone to
// the tree, then to the place, whose event redraws the slot item. A wish waits for the server's
// answer, then block() covers the window for the animation and release() uncovers it.
// SetButtonState derives the buttons, prices and blocker from the tree and iswishing.
class UI_HeroWish_New final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("HeroSelectCell", HeroSelectCell);
        f.field("ResourcesState", ResourcesState);
        f.field("SelectHeroMask", SelectHeroMask);
        f.field("ItemMask", ItemMask);
        f.field("WishingMask", WishingMask);
        f.field("WishBtn", WishBtn);
        f.field("FreeText", FreeText);
        f.field("WishText", WishText);
        f.field("Res1", Res1);
        f.field("TenTimesWishBtn", TenTimesWishBtn);
        f.field("Res2", Res2);
        f.field("luckBoxScroller", luckBoxScroller);
        f.field("luckBoxItem", luckBoxItem);
        f.method("OnOpen", &UI_HeroWish_New::OnOpen);
        f.method("OnWishBtnOnClick", &UI_HeroWish_New::OnWishBtnOnClick);
        f.method("OnTenTimesWishBtn", &UI_HeroWish_New::OnTenTimesWishBtn);
        f.method("OnButtonExplain", &UI_HeroWish_New::OnButtonExplain);
        f.method("OnSkipWishing", &UI_HeroWish_New::OnSkipWishing);
    }

private:
    void OnOpen() {
        _treeState = &tree();
        // A wrong number of children is logged and the window still opens. The later loops and
        // lookups check their bounds for that reason.
        if (ItemMask->children().size() != kSlots) logError("界面初始化错误");
        // The order of the children in the layout decides their role. With four hero slots and
        // seven children, 0 to 3 become hero items and 4 to 6 fixed ones.
        for (Node* child : ItemMask->children()) {
            auto& slot = child->get<UI_HeroWish_New_TreeItem>();
            (HeroMapItemList.size() < kHeroSlots ? HeroMapItemList : NormalItemList).emplace_back(&slot);
        }
        showTreeCurrency(*ResourcesState);
        Init();
    }

    void Init() {
        // The second bound keeps HeroMapItemList[number] valid when the layout has too few items.
        for (uint8_t number = 0; number < kHeroSlots && number < HeroMapItemList.size(); ++number) {
            UI_HeroWish_New_SelectHeroItem& cell = copyOf(*HeroSelectCell, SelectHeroMask.get());
            cell.setActive(true);
            cell.Init(number);
            // The subscription is made in the name of the tree item, and the captured reference is
            // tested before use, so the item may be gone when the event comes.
            cell.SetRewardOfHeroMap.subscribe(HeroMapItemList[number].get(),
                                              [item = HeroMapItemList[number]](auto slot, HeroPtr hero) {
                                                  if (item) item->Init(std::move(slot), std::move(hero));
                                              });
            cell.OpenSelectHero.subscribe(this, &UI_HeroWish_New::OnClickOpenHeroSelect);
            HeroSelectCellList.emplace_back(&cell);
        }
        isFree = _treeState->IsFree();
        iswishing = false;
        SetButtonState();
        InitNormalRewards(false);
        InitalLuckyBox();
        RefreshRank();
        // What follows runs once per window. Code that must run on each Init belongs above this
        // line.
        if (isListeningRankRefresh) return;
        isListeningRankRefresh = true;
        _treeState->eventRankUpdate.subscribe(this, &UI_HeroWish_New::RefreshRank);
        ps().eventPlayerCoinUpdate.subscribe(this, &UI_HeroWish_New::SetButtonState);
    }

    void SetButtonState() {
        // This means four chosen heroes, not enough currency. Both wish buttons follow it, and so
        // do the price displays.
        const bool enough = isEnough();
        // The price is in what the tree charges, which need not be real diamonds.
        const auto currency = ActivityWishingTreeState::ResType();
        WishBtn->ChangeState(enough);
        Res1->InitByRes(currency, _treeState->getResNum());
        const bool free = _treeState->IsFree();
        // The single price hides for a free wish. The continuous price below ignores the free wish
        // and needs just the four heroes.
        Res1->node().setActive(!free && enough);
        FreeText->node().setActive(free);
        WishText->node().setActive(!free);
        Res2->InitByRes(currency, _treeState->getContinuityResNum());
        TenTimesWishBtn->ChangeState(enough);
        Res2->node().setActive(enough);
        WishingMask->setActive(iswishing);
        // A coin update in the middle of a continuous wish keeps its skip.
        if (!iswishing) skip_ = {};
    }

    bool isEnough() const {
        size_t chosen = 0;
        // Counts from the tree's slots, not from the window's own list. Fixed slots are left out,
        // and a hero id of 0 means an empty slot.
        for (const auto& [index, slot] : _treeState->indexDict())
            if (!slot->indexTypeIsBaice() && slot->heroId() != 0) ++chosen;
        return chosen > 3;
    }

    void InitNormalRewards(bool setProbability) {
        size_t at = 0;
        for (const auto& [index, slot] : _treeState->indexDict()) {
            // `at` counts fixed slots alone, so the first fixed slot of the dictionary goes to the
            // first item of NormalItemList, whatever its slot number is.
            if (!slot->indexTypeIsBaice()) continue;
            if (at < NormalItemList.size()) NormalItemList[at]->Init(*slot, setProbability);
            ++at;
        }
    }

    void InitalLuckyBox() { showLuckRanks(*luckBoxScroller, *luckBoxItem); }

    void RefreshRank() { reloadLuckRanks(*luckBoxScroller); }

    void OnClickOpenHeroSelect(uint8_t number) {
        CurrentIndex = number;
        // Places still empty are left out, so the loop below can read each hero's id without a
        // test.
        const std::vector<HeroPtr> chosen = chosenHeroes();
        TemplateIds taken;
        for (const HeroPtr& hero : chosen) taken.push_back(hero->hero_id());
        HeroWishSelectOptions options(SeraphHeroList(chosen));
        options.BaseOptions = wishPickerOptions(std::move(taken), [self = keep(this)](HeroPtr hero) {
            if (self) self->onSelectDone(std::move(hero));
        });
        UIWindowMgr::open("UI_HeroSelect", std::move(options));
    }

    std::vector<HeroPtr> chosenHeroes() const {
        std::vector<HeroPtr> heroes;
        for (const HeroPtr& hero : onSelectHeroStates)
            if (hero) heroes.push_back(hero);
        return heroes;
    }

    void onSelectDone(HeroPtr hero) {
        // Two bounds are needed: the cell list can be shorter than kHeroSlots when the layout
        // lacks items, and onSelectHeroStates has exactly kHeroSlots entries.
        if (!hero || CurrentIndex >= HeroSelectCellList.size() || CurrentIndex >= kHeroSlots) return;
        const auto slot = static_cast<uint8_t>(CurrentIndex + 1);
        if (!allowed(_treeState->IsCanAddHero(slot, hero), CanAdd::OK, addHeroWords)) return;
        // The tree takes the hero before the cell is touched, because the redraw below reads the
        // slot's reward, stage and chance. A refusal above leaves both tree and window unchanged.
        _treeState->AddHero(slot, hero);
        onSelectHeroStates[CurrentIndex] = hero;
        UI_HeroWish_New_SelectHeroItem& cell = *HeroSelectCellList[CurrentIndex];
        cell.SelectedHero = hero;
        cell.TreeIndex = _treeState->indexDict().at(slot);
        // Raises SetRewardOfHeroMap, so the slot item is drawn and subscribed to its slot here.
        cell.refrash();
        SetButtonState();
        // The fixed slots' chances appear with the fourth hero and are read again after each later
        // change.
        InitNormalRewards(isEnough());
    }

    /// The slot items, hero slots first, in slot order.
    std::vector<Ref<UI_HeroWish_New_TreeItem>> allItems() const {
        // This order has to match the server's numbering, because dropReward uses the won index as
        // a position in the list.
        std::vector<Ref<UI_HeroWish_New_TreeItem>> items = HeroMapItemList;
        items.insert(items.end(), NormalItemList.begin(), NormalItemList.end());
        return items;
    }

    /// Until the answer comes the waiting screen blocks the window; the blocker takes over for the animation only, so
    /// that a lost answer cannot leave it up.
    void block() {
        iswishing = true;
        WishingMask->setActive(true);
    }

    void release() {
        // iswishing must be false before the call, which then takes the blocker down and empties
        // skip_.
        iswishing = false;
        SetButtonState();
    }

    void OnWishBtnOnClick() {
        if (!allowedToWish(_treeState->IsCanWishing())) return;
        _treeState->Wishing(
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_activity_wishing_tree_reward& won) {
                // A refusal needs no release, since block() has not run yet.
                if (!allowed(verdict)) return;
                if (!self) return RwdUtil::LootRwds(won.reward, true, false);
                self->dropReward(won);
            }));
    }

    void dropReward(const cs_activity_wishing_tree_reward& won) {
        block();
        const auto items = allItems();
        // Indexes count from 1: with four hero items, index 5 gives position 4, the first fixed
        // item. Index 0 would wrap to a huge number and is also tested by name below.
        const size_t at = won.index - 1u;
        auto done = [self = keep(this)] {
            if (self) self->release();
        };
        // With no item to animate the reward shows at once. `done` still goes along, because
        // block() has already covered the window.
        if (won.index == 0 || at >= items.size() || !items[at]) return RwdUtil::LootRwds(won.reward, true, false, done);
        items[at]->ShowOnGetRewardEffect(won.reward, done);
    }

    void OnTenTimesWishBtn() {
        if (!allowedToWish(_treeState->IsCanContinuityWishing())) return;
        _treeState->continuityWishing(
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_activity_wishing_tree_reward_list& list) {
                if (!allowed(verdict)) return;
                std::vector<cs_rewards> bundles;
                for (const auto& won : list.reward_list) bundles.push_back(won.reward);
                // The bundles of all wins are merged, so the player sees one reward display
                // instead of one per win. This happens before the window is tested, as both paths
                // use the result.
                const cs_rewards all = RwdUtil::CombineCSRewards(bundles);
                if (!self) return RwdUtil::LootRwds(all, true, false);
                self->OnGetRewardTenWishCB(all);
            }));
    }

    void OnGetRewardTenWishCB(const cs_rewards& all) {
        block();
        // Shuffled once, so the four passes below visit the items in the same order.
        const auto items = RandomSort(allItems());
        // Shared by the end of the sequence and by the skip, so it owns copies of the rewards and
        // of the window reference.
        auto show = [self = keep(this), all] {
            RwdUtil::LootRwds(all, true, false, [self] {
                if (self) self->release();
            });
        };
        se.kill();
        se = Sequence(*this);
        float step = 0.2f;
        for (int pass = 1; pass <= 4; ++pass) {
            for (const auto& item : items) {
                // The step carries over from pass to pass, so the run speeds up. With seven items,
                // pass 1 goes from 0.195 to 0.165, pass 2 from 0.155 to 0.095, and pass 3 from
                // 0.08 down to the floor of 0.02 at its fifth item. Pass 4 stays at 0.02. The
                // floor keeps the duration from reaching zero or below.
                step = std::max(step - static_cast<float>(pass) * 0.005f, 0.02f);
                if (item) item->appendJolt(se, step);
            }
        }
        se.appendInterval(0.5f).appendCallback(show);
        skip_ = [self = keep(this), show] {
            if (!self) return;
            // The sequence ends with the same `show`, so it has to be stopped first or the rewards
            // would appear twice.
            self->se.kill();
            show();
        };
    }

    /// A tap on the blocker during a continuous wish shows its rewards at once.
    void OnSkipWishing() {
        // The exchange empties skip_ before the call, so a second tap does nothing. It also keeps
        // the running function alive in a local, since release() may clear skip_. During a single
        // wish skip_ is empty and a tap has no effect.
        if (auto skip = std::exchange(skip_, {})) skip();
    }

    /// Each element goes in at a random place of those made so far, so the first always ends last.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> sorted;
        std::random_device device;
        std::mt19937 random(device());
        for (const T& element : list) {
            // The highest place is that of the present last element, never the end. For A, B, C: A
            // gives [A], B must go to 0 and gives [B, A], and C goes to 0 or 1, giving [C, B, A]
            // or [B, C, A].
            const size_t limit = sorted.empty() ? 0 : sorted.size() - 1;
            const size_t at = std::uniform_int_distribution<size_t>(0, limit)(random);
            sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), element);
        }
        return sorted;
    }

    void OnButtonExplain() {
        UIWindowMgr::open("UI_OpenBoxInfoList", UI_OpenBoxInfoListOpenData(_treeState->wishingRecord()));
    }

    void update() override {
        // The pointer is null before OnOpen and after closeSelf, and there is nothing to watch in
        // either case.
        if (!_treeState) return;
        if (!isFree && _treeState->IsFree()) {
            isFree = true;
            SetButtonState();
        }
        // closeSelf sets _treeState to null, so no use of it may be added after this call.
        if (!_treeState->IsVaild()) closeSelf();
    }

    /// Closes this window, with any opened over it, and never another one.
    void closeSelf() {
        const auto stack = UIWindowMgr::inst()->getTopWindowStack();
        const Node& self = node();
        // When this window is not in the stack, closing the top would hit a stranger. _treeState
        // stays set in that case, so update() tries again on the next frame.
        if (std::ranges::none_of(stack, [&](const Ref<Node>& window) { return window && self.isWithin(*window); }))
            return;
        // Set before closing, so that a further update() does not close a second window.
        _treeState = nullptr;
        // This first removes what lies above, so that the plain close() after it hits this window.
        UIWindowMgr::closeUntilSelf(self);
        UIWindowMgr::close();
    }

    /// The next opening starts with empty hero slots. After a logout there is no tree left to empty.
    void onDestroy() override {
        // The player is looked up afresh because _treeState may be null after closeSelf, or may
        // point to a state that went away with a logout.
        const auto player = GameMgr::findPlayerState();
        if (!player) return;
        auto& state = player->feature<ActivityWishingTreeState>();
        state.CloseUI();
        // CloseUI runs even if the window was never fully opened, while the unsubscribing needs
        // the subscriptions made in Init.
        if (!isListeningRankRefresh) return;
        state.eventRankUpdate.unsubscribe(this);
        player->eventPlayerCoinUpdate.unsubscribe(this);
    }

    Ref<UI_HeroWish_New_SelectHeroItem> HeroSelectCell;
    Ref<UI_PlayerState> ResourcesState;
    Ref<Node> SelectHeroMask, ItemMask, WishingMask;
    Ref<UIComButton> WishBtn, TenTimesWishBtn;
    Ref<UIText> FreeText, WishText;
    Ref<UI_ComRes> Res1, Res2;
    Ref<RecycleScroller> luckBoxScroller;
    Ref<UI_HeroWish_LuckBox> luckBoxItem;
    std::vector<Ref<UI_HeroWish_New_TreeItem>> HeroMapItemList, NormalItemList;
    std::vector<Ref<UI_HeroWish_New_SelectHeroItem>> HeroSelectCellList;
    /// The hero chosen at each picker cell.
    std::array<HeroPtr, kHeroSlots> onSelectHeroStates;
    // Not owned; the state belongs to the player.
    ActivityWishingTreeState* _treeState = nullptr;
    bool iswishing = false;
    bool isFree = false;
    bool isListeningRankRefresh = false;
    uint8_t CurrentIndex = 0;
    Sequence se;
    // Set during a continuous wish alone. SetButtonState empties it once iswishing is false, which
    // also frees the reward copy it holds.
    std::function<void()> skip_;
};
LEGIONS_COMPONENT(UI_HeroWish_New);

}  // namespace
}  // namespace legions
