// The wishing tree's older window: four hero places with a plus each, the wish with its price, the rule and the luck
// rank. Its heroes go onto the tree's own slots, so that its price and its wish are the tree's; a won slot's reward
// cell shakes and drops before the reward shows.
#include <array>

#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "activities/events/wishing_tree/windows/wish_luck_box.h"
#include "activities/events/wishing_tree/windows/wish_picker.h"
#include "activities/events/wishing_tree/windows/wish_window_parts.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanAdd = ActivityWishingTreeState::canAddHero;

// Wish() requires this many filled places and heroids has this size. The literal 3 in OnSelectDone
// stands for the same number, so the two must change together.
constexpr size_t kPlaces = 4;

/// One hero place: a plus until a hero is chosen, then the hero's cell.
class UI_HeroWish_AddHero final : public Component {
public:
    void describe(Fields& f) override {
        f.field("cellParent", cellParent);
        f.field("btnPlus", btnPlus);
        f.method("ChoseHero", &UI_HeroWish_AddHero::ChoseHero);
    }

    // The place is zero-based. heroClick carries it unchanged, and the window adds one when it
    // needs the tree's slot number.
    void Init(int place) {
        index = place;
        node().setName("AddHero_" + std::to_string(place));
    }

    /// Shows the hero, making the cell on the first choice; true when the place was empty.
    bool show(const UIItem& prfab, uint16_t heroId) {
        // The cell is made once and refilled afterwards, so a changed hero returns false.
        // UI_HeroWish counts its filled places by this result.
        const bool first = !heroItem;
        if (first) {
            heroItem = &copyOf(prfab, cellParent.get());
            heroItem->setActive(true);
            heroItem->node().setLocalPosition({0, 0, 0});
            // Alpha 0 hides the plus while its node stays active.
            btnPlus->setColor({1, 1, 1, 0});
        }
        heroItem->InitByHero(heroId);
        return first;
    }

    Event<int> heroClick;

private:
    void ChoseHero() { heroClick.raise(index); }

    Ref<UIItem> heroItem;
    Ref<Node> cellParent;
    Ref<Image> btnPlus;
    int index = 0;
};
LEGIONS_COMPONENT(UI_HeroWish_AddHero);

// Choices and wishes run in callbacks. A plus raises ChoseHero, the picker answers into
// OnSelectDone, and the fourth filled place builds the reward cells. Wish() asks the server,
// ShakeAndDrop plays the answer, and release() ends the wish.
class UI_HeroWish final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("resourceState", resourceState);
        f.field("prfab", prfab);
        f.field("priceLoader", priceLoader);
        f.field("luckBoxItem", luckBoxItem);
        f.field("luckBoxScroller", luckBoxScroller);
        f.field("block", block);
        f.field("cellList", cellList);
        f.field("uI_HeroWish_AddHeroes", uI_HeroWish_AddHeroes);
        f.field("wishtext", wishtext);
        f.method("OnOpen", &UI_HeroWish::OnOpen);
        f.method("Wish", &UI_HeroWish::Wish);
        f.method("OnButtonExplain", &UI_HeroWish::OnButtonExplain);
    }

private:
    ActivityWishingTreeState& wish() { return ps().feature<ActivityWishingTreeState>(); }

    void OnOpen() {
        showTreeCurrency(*resourceState);
        InitalEmptyCell();
        // OnOpen can run again on the same window, so the flag prevents a second subscription. It
        // also tells onDestroy whether there is one to remove.
        if (!isListeningRankRefresh) {
            isListeningRankRefresh = true;
            wish().eventRankUpdate.subscribe(this, &UI_HeroWish::RefreshRank);
        }
        for (size_t i = 0; i < uI_HeroWish_AddHeroes.size(); ++i) {
            uI_HeroWish_AddHeroes[i]->Init(static_cast<int>(i));
            // Using replace leaves one handler on the place after a repeated OnOpen, so a click
            // opens one picker.
            uI_HeroWish_AddHeroes[i]->heroClick.replace(this, &UI_HeroWish::ChoseHero);
        }
        InitalLuckyBox();
        RefreshRank();
        Refershtext();
    }

    void InitalEmptyCell() {
        for (const auto& item : itemList)
            if (item) item->node().destroy();
        itemList.clear();
    }

    void InitalLuckyBox() { showLuckRanks(*luckBoxScroller, *luckBoxItem); }

    void RefreshRank() {
        // Rank updates are held back while the won cell drops. release() reloads the list
        // afterwards, so nothing that arrived in between is lost.
        if (!isWishing) reloadLuckRanks(*luckBoxScroller);
    }

    void Refershtext() {
        const bool free = wish().IsFree();
        priceLoader->node().setActive(!free);
        priceLoader->InitByRes(ActivityWishingTreeState::ResType(), wish().getResNum());
        wishtext->setText(free ? "ui_herowish_btn_free" : "ui_herowish_btn");
    }

    void lateUpdate() override {
        // freeShown_ holds the previous frame's answer. If IsFree() goes true, true, false, the
        // third frame still refreshes because freeShown_ is true, which brings the price back. The
        // fourth frame does nothing.
        if (wish().IsFree() || freeShown_) Refershtext();
        freeShown_ = wish().IsFree();
    }

    void ChoseHero(int place) {
        // The picker hands back just a hero, so the place it was opened for has to be remembered
        // here.
        currIndex = place;
        TemplateIds taken;
        // An id of 0 marks an empty place. The list also holds the hero now standing at the place
        // being changed.
        for (uint16_t id : heroids)
            if (id != 0) taken.push_back(id);
        UIWindowMgr::open("UI_HeroSelect", wishPickerOptions(std::move(taken), [self = keep(this)](HeroPtr hero) {
                              if (self) self->OnSelectDone(std::move(hero));
                          }));
    }

    void OnSelectDone(HeroPtr hero) {
        // No hero, or a place outside the list, leaves the window and the tree as they were.
        if (!hero || currIndex < 0 || static_cast<size_t>(currIndex) >= uI_HeroWish_AddHeroes.size()) return;
        // Places count from 0 and the tree's slots from 1, so place 2 fills slot 3.
        const auto slot = static_cast<uint8_t>(currIndex + 1);
        // The hero goes onto the tree's slot as well, so that the price and the wish follow this window's choice.
        if (!allowed(wish().IsCanAddHero(slot, hero), CanAdd::OK, addHeroWords)) return;
        wish().AddHero(slot, hero);
        // The count rises once per place. Filling places 0, 1 and 2 and then changing place 1
        // leaves it at 3.
        if (uI_HeroWish_AddHeroes[currIndex]->show(*prfab, hero->hero_id())) ++count;
        heroids[currIndex] = hero->hero_id();
        Refershtext();
        // From the fourth filled place on, a replacement also rebuilds all cells. AddHero must
        // have run before this, because InitRewards reads the rewards from the tree's slots.
        if (count > 3) InitRewards();
    }

    /// A reward cell on each place of the tree, in slot order, for the drop of the one that is won.
    void InitRewards() {
        InitalEmptyCell();
        size_t at = 0;
        for (const auto& [index, slot] : wish().indexDict()) {
            if (at >= cellList.size()) break;
            UIItem& cell = copyOf(*prfab, cellList[at++].get());
            const auto shown =
                slot->reward() ? RwdUtil::ToListingRwd(*slot->reward(), true, true) : std::vector<ListingRwd>{};
            // A slot with no reward to show still gets a cell, though a hidden one. Skipping it
            // would shift the later cells and break the match between itemList and the server's
            // index.
            cell.setActive(!shown.empty());
            if (!shown.empty()) cell.InitByReward(shown.front());
            cell.node().setLocalPosition({0, 0, 0});
            itemList.emplace_back(&cell);
        }
    }

    void Wish() {
        if (count < kPlaces) return UIDlgMgr::showMessage("ui_herowish_please_select_wishing_4hero");
        if (!allowedToWish(wish().IsCanWishing())) return;
        // The waiting screen holds the window until the answer; a lost one leaves nothing else up.
        wish().Wishing(
            whileWaiting([self = keep(this)](const Verdict& verdict, const cs_activity_wishing_tree_reward& won) {
                // The answer may come after the window is gone. A granted reward is then shown
                // without the animation, and a refusal is dropped silently.
                if (!self) {
                    if (verdict.done()) RwdUtil::LootRwds(won.reward, true, false);
                    return;
                }
                if (!allowed(verdict)) return self->release();
                // The server's index counts from 1 and itemList from 0. Index 0 becomes -1, which
                // ShakeAndDrop handles by showing the reward directly.
                self->ShakeAndDrop(won.index - 1, won.reward);
            }));
    }

    void release() {
        // The flag must fall first, since RefreshRank returns early while it is set.
        isWishing = false;
        RefreshRank();
    }

    void ShakeAndDrop(int place, const cs_rewards& reward) {
        se.kill(true);
        // Without a cell to animate, the player still gets to see the reward, and the window is
        // released at once.
        if (place < 0 || static_cast<size_t>(place) >= itemList.size() || !itemList[place]) {
            RwdUtil::LootRwds(reward, true, false);
            return release();
        }
        isWishing = true;
        block->setActive(true);
        Node& item = itemList[place]->node();
        // The effect belongs to the place in cellList, not to the reward cell. Switching it off
        // and on restarts it when it was already active from an earlier win.
        if (const Ref<Node> effect = cellList[place]->findDescendant("HeroWish_2")) {
            effect->setActive(false);
            effect->setActive(true);
            effect->moveToLast();
        }
        // The reward is captured by value because the drop outlasts the server's answer it came
        // from. The zero position is the one InitRewards gave the cell. The blocker comes down at
        // the end of the sequence.
        se = dropOutOfTheTree(*this, item, {0, 0, 0}, [reward] {
                 RwdUtil::LootRwds(reward, true, false);
             }).appendCallback([this] {
            block->setActive(false);
            release();
        });
    }

    void OnButtonExplain() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_herowish_explain_title", "ui_herowish_explain_content"));
    }

    /// The tree's slots held this window's heroes. After a logout there is no tree left to empty.
    void onDestroy() override {
        // The rank event belongs to the player's state, not to this window, so the subscription
        // has to be removed here while a player exists.
        const auto player = GameMgr::findPlayerState();
        if (!player) return;
        auto& state = player->feature<ActivityWishingTreeState>();
        state.CloseUI();
        if (isListeningRankRefresh) state.eventRankUpdate.unsubscribe(this);
    }

    Ref<UI_PlayerState> resourceState;
    Ref<UIItem> prfab;
    Ref<UI_ComRes> priceLoader;
    Ref<UI_HeroWish_LuckBox> luckBoxItem;
    Ref<RecycleScroller> luckBoxScroller;
    Ref<Node> block;
    std::vector<Ref<Node>> cellList;
    // Runs parallel to cellList: entry n is the reward cell on place n, for slot n + 1.
    std::vector<Ref<UIItem>> itemList;
    std::vector<Ref<UI_HeroWish_AddHero>> uI_HeroWish_AddHeroes;
    Ref<UIText> wishtext;
    bool isListeningRankRefresh = false;
    bool isWishing = false;
    bool freeShown_ = false;
    // Number of places that have received a hero, not the number of choices made.
    size_t count = 0;
    // Stays -1 until a place is clicked, and OnSelectDone rejects that value.
    int currIndex = -1;
    std::array<uint16_t, kPlaces> heroids{};
    Sequence se;
};
LEGIONS_COMPONENT(UI_HeroWish);

}  // namespace
}  // namespace legions
