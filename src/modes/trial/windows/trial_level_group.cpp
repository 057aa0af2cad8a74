/*
 * Fills the panel that stands on an opened trial door and handles taps on its difficulties. Init
 * ties the group to one TrialState, fills and orders the cells, and drops in either the list or,
 * on a closed day, the panel with the open days. Each UI_Trial_Level redraws itself when the
 * player's level or the passed list changes, while the group keeps the count of attempts current.
 * A tap fights a difficulty that is not yet passed and sweeps one that is.
 */
#include "modes/trial/windows/trial_level_group.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "modes/modes_targets.h"
#include "modes/trial/trial_launch.h"
#include "modes/trial/trial_state.h"
#include "player/activities/ui_double.h"
#include "player/identity/player_info.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Type = E_g_trial_type;
using StringUtil::ToLocal;

/// Where a panel waits, above the screen, before it drops into its place.
constexpr float kOffScreen = 1500;

/// The height of the closed-day panel on its door.
constexpr float kClosedHeight = -59.2f;

struct Look {
    // The key of the title; with "_hint" added it is the key of the hint.
    const char* key;
    const char* icon;
    /// The panel's height on its door.
    float height;
};

Look lookOf(Type type) {
    switch (type) {
        case Type::hero: return {"ui_trial_hero", "itm_hero_equip_icon_102", -35.7f};
        case Type::money: return {"ui_trial_money", "res_money", -35};
        case Type::exp: break;
    }
    return {"ui_trial_exp", "expIcon", -28};
}

std::string redZero() {
    return "<color=#cc3335>0</color>";
}

}  // namespace

LEGIONS_COMPONENT(UI_Trial_LevelGroup);
LEGIONS_COMPONENT(UI_Trial_Level);

// Names only the first reward of the kind that the trial is about. A hero trial without items
// gives an empty text, a money trial without resources shows 0, and an exp trial can join two
// parts, heroes and items.
std::string bestRewardText(Type type, const TrialData& trial) {
    const cs_rewards best = trial.rewardsInfo();
    const std::string key = "ui_trial_final_reward_" + enumName(type);
    switch (type) {
        case Type::hero:
            if (best.items.empty()) return {};
            return ToLocal(key, ToLocal(RwdUtil::GetName(E_g_reward_type::item, best.items.front().id)),
                           best.items.front().count);
        case Type::money:
            return ToLocal(key, ToLocal(RwdUtil::GetName(E_g_reward_type::resource, 1)),
                           best.resources.empty() ? 0 : best.resources.front().value);
        case Type::exp: {
            std::string text;
            if (!best.heros.empty())
                text = ToLocal(key, StringUtil::GetHeroFullName(best.heros.front().id), best.heros.size());
            if (!best.items.empty()) {
                text += ToLocal(key, ToLocal(RwdUtil::GetName(E_g_reward_type::item, best.items.front().id)),
                                best.items.front().count);
            }
            return text;
        }
    }
    // Reached only by a value outside the enum, since each case above returns.
    return "???";
}

void UI_Trial_LevelGroup::describe(Fields& f) {
    f.field("m_Panel", panel_);
    f.field("m_ClosedPanel", closedPanel_);
    f.field("m_Grid", grid_);
    f.field("m_Title", title_);
    f.field("m_Hint", hint_);
    f.field("m_Times", times_);
    f.field("m_ClosedText", closedText_);
    f.field("m_Icon", icon_);
    f.field("m_Double", double_);
    f.field("m_Cell", cell_);
}

void UI_Trial_LevelGroup::HideAll() {
    panel_->setActive(false);
    closedPanel_->setActive(false);
}

void UI_Trial_LevelGroup::Init(Type type, Node& door) {
    type_ = type;
    // The group serves every door, so the panel of the door opened before must go first.
    HideAll();
    const Look look = lookOf(type);
    title_->setText(look.key);
    hint_->setText(std::string(look.key) + "_hint");
    icon_->setSprite(Sprite::named(look.icon));
    trialSta_ = &PlayerState::current().feature<TrialStates>().of(type);
    // A copy, so sorting it leaves the state's own list in the order of the table.
    levelDataL_ = trialSta_->trials();
    stableSort(levelDataL_, [](const auto& a, const auto& b) { return a->diff() < b->diff(); });
    // Cells are filled before they are ordered, because reorder reads the difficulty that each
    // active cell holds.
    fillCells();
    reorder();
    // The sign for the double activity is set up on the first opening only; the exchange clears
    // the flag in the same step.
    if (std::exchange(isFirstRun_, false)) double_->Initialized(E_g_activity_type::trial_double_activity);
    // The doors of this art stand side by side, so a panel stands on the middle of its open door; the other doors keep
    // their strips free to be tapped.
    const float x = centreOf(door);
    // The weekday decides only which panel drops in; the cells are filled on a closed day too.
    if (trialSta_->isOpenDay()) return arrive(*panel_, {x, look.height});
    showClosedDays();
    arrive(*closedPanel_, {x, kClosedHeight});
}

// Door and group have their own local spaces, so the door's middle goes through screen
// coordinates. The result is the distance from the middle of this node: a local x of 420 in an
// area centred on 100 gives 320. If the point can't be converted, the panel stands in the middle.
float UI_Trial_LevelGroup::centreOf(Node& door) {
    const UiRect& doorRect = UiRect::of(door);
    // The layout is settled first, since a door that has not been laid out yet would give an old
    // rectangle.
    Layout::settle(doorRect);
    const Vec2 centre = doorRect.localToScreen(doorRect.rect().center());
    const UiRect& area = UiRect::of(node());
    const std::optional<Vec2> local = area.screenToLocal(centre);
    return local ? local->x - area.rect().center().x : 0;
}

// Cells are kept and used again, and added only when there are too few. After a type with five
// difficulties, one with three fills the first three cells and hides the other two.
void UI_Trial_LevelGroup::fillCells() {
    for (size_t i = 0; i < levelDataL_.size(); ++i) {
        if (i == list_.size()) list_.push_back(addCell(*grid_, *cell_));
        list_[i]->setActive(true);
        list_[i]->Init(levelDataL_[i]);
    }
    for (size_t i = levelDataL_.size(); i < list_.size(); ++i) list_[i]->setActive(false);
}

void UI_Trial_LevelGroup::arrive(Node& panel, Vec2 place) {
    UiRect& rect = UiRect::of(panel);
    rect.setAnchoredPosition({place.x, kOffScreen});
    panel.setLocalScale(Vec3(1));
    panel.setActive(true);
    // A tween left from an earlier opening would go on pulling at the position and scale just set.
    killTweens(panel);
    // The panel falls while shrinking to 0.85, is squashed wide and flat on landing, and springs
    // back to full size, 0.42 seconds in all.
    Sequence(panel)
        .append(tweenAnchoredPosition(rect, place, 0.12f).ease(Ease::InQuint))
        .join(tweenScale(panel, Vec3(0.85f), 0.12f))
        .append(tweenScale(panel, {1.35f, 0.35f, 1}, 0.1f))
        .append(tweenScale(panel, Vec3(1), 0.2f))
        .appendCallback(whileAlive(this, [this] {
            // The front of the list is the lowest difficulty, because reorder moves only the nodes
            // and leaves list_ sorted. Its button gets the name that the forced guide uses once
            // the panel has come to rest; whileAlive drops the call if the group is gone by then.
            if (!list_.empty() && list_.front()) {
                list_.front()->button().setName(forceGuide::getName_Trial_BattleStartBtn(1));
            }
        }));
}

void UI_Trial_LevelGroup::showClosedDays() {
    closedText_->setText(trialSta_->openDaysText());
}

void UI_Trial_LevelGroup::update() {
    // There is no state to count from until Init has run.
    if (!trialSta_) return;
    // The difference is an int, so more attempts than the limit give a negative number and show as
    // the red 0 instead of wrapping round. With 2 of 2 used the text is a red 0 over 2.
    const int left = trialSta_->maxTimes() - trialSta_->times();
    times_->setMarkup(
        fmt::format("{}<size=16>/</size>{}", left > 0 ? std::to_string(left) : redZero(), trialSta_->maxTimes()));
}

void UI_Trial_LevelGroup::onEnable() {
    // A new pass redraws its cell but does not move it, so the order is brought up to date when
    // the group is shown again.
    if (trialSta_) reorder();
}

/// The highest difficulty passed first, then those not passed in order, then the other passed ones.
void UI_Trial_LevelGroup::reorder() {
    // The number of passes serves as the highest difficulty passed. With 1 and 2 of four passed,
    // the order is 2, 3, 4, 1; with none passed, it stays 1 to 4.
    const uint8_t highest = trialSta_->recordIndex();
    std::vector<Ref<UI_Trial_Level>> order;
    for (const auto& cell : list_) {
        // Hidden cells may still hold a difficulty of another type and must not take part.
        if (cell && cell->node().activeSelf()) order.push_back(cell);
    }
    const auto rank = [highest](const Ref<UI_Trial_Level>& cell) {
        const TrialData& trial = cell->trialData();
        if (trial.isPassed() && trial.diff() == highest) return 0;
        return trial.isPassed() ? 2 : 1;
    };
    stableSort(order, [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // Moving each node to the end in turn leaves the nodes in exactly this order.
    for (const auto& cell : order) cell->node().moveToLast();
}

void UI_Trial_Level::describe(Fields& f) {
    f.field("m_Marker", marker_);
    f.field("m_Button", button_);
    f.field("m_ButtonLook", buttonLook_);
    f.field("m_DiffPicture", diffPicture_);
    f.field("m_SideBar", sideBar_);
    f.field("m_Title", title_);
    f.field("m_Text", text_);
    f.field("m_Caption", caption_);
    f.method("OnClick", &UI_Trial_Level::OnClick);
}

void UI_Trial_Level::onCreate() {
    // A new level can open a difficulty while the panel is on screen.
    PlayerState::current().playerInfo().eventUpdateLevel.subscribe(this, &UI_Trial_Level::Refresh);
}

void UI_Trial_Level::Init(std::shared_ptr<TrialData> trial) {
    trialData_ = std::move(trial);
    TrialState& state = trialData_->trialState();
    // A cell that is used again for another type must stop listening to the old one. For the same
    // state the subscription stays, so a pass does not refresh the cell twice.
    if (trialSta_ != &state) {
        stateListening_.cancelOwned();
        state.event_updatePassedIndex.subscribe(&stateListening_, [this] { Refresh(); });
        trialSta_ = &state;
    }
    diffPicture_->setSprite(Sprite::named("instance_balltext0" + std::to_string(trialData_->diff())));
    title_->setText("ui_trial_tips_needDiff_" + std::to_string(trialData_->diff()));
    Refresh();
}

void UI_Trial_Level::Refresh() {
    // The level event is subscribed in onCreate, so it can come before Init has given the cell a
    // difficulty.
    if (!trialData_) return;
    const TrialData& trial = *trialData_;
    const auto type = E_g_trial_type(trial.trialInfo().type);
    const bool reachable = trial.isPassedLast();
    // Only lasting conditions grey out the cell. Attempts used up or a closed day leave the button
    // active, and the tap then tells the reason.
    const bool available = reachable && trial.isEnoughLevel();
    // The lower difficulty is told before the level when both are missing. There is one to name
    // here, since isPassedLast is true when the table has none below.
    if (!reachable) {
        text_->setText(ToLocal("ui_trial_tips_openCondition_pass_last",
                               ToLocal("ui_trial_tips_needDiff_" + std::to_string(trial.diff() - 1))));
    } else if (!available) {
        text_->setText(ToLocal("ui_trial_tips_openCondition_need_level", trial.trialInfo().need_player_level));
    } else {
        text_->setText(bestRewardText(type, trial));
    }
    marker_->setActive(available);
    button_->get<Button>().setInteractable(available);
    buttonLook_->setGrey(!available);
    sideBar_->setSprite(Sprite::named(available ? "richang_selectbar_" + enumName(type) : "richang_selectbar_grey"));
    // The caption follows what the tap will do: sweep a passed difficulty, or fight one that is
    // not.
    caption_->setText(trial.isPassed() ? "ui_trial_go1" : "ui_trial_go");
}

void UI_Trial_Level::OnClick() {
    if (!trialData_) return;
    const TrialData& trial = *trialData_;
    // Checks all but the line-up, which canStart tests when the battle is begun from the formation
    // screen.
    if (!allowed(trial.isLock(), TrialData::E_CanStart::OK, commonWords)) return;
    if (!trial.isPassed()) return launchTrial(trialData_);
    sweep();
}

void UI_Trial_Level::sweep() {
    // Only a success hands out rewards. The callback captures nothing of the cell, so the panel
    // may be closed before the answer comes.
    trialData_->TrialSweep(whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards); })));
}

}  // namespace legions
