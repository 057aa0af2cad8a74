/*
 * Fills one group from the display table and keeps it up to date: the functions are collected and
 * sorted, each gets a seat, and those that are open get a button in it. All later work looks an
 * entry up in funcs by its function, and a flight keeps a pointer into funcs until it lands, so
 * the vector must not grow or be reordered after the filling. Folding switches seats and leaves
 * the buttons' own state alone.
 */
#include "town/main_screen/ui_func_btn_group.h"

#include "base/containers/sort.h"
#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "player/functions/ui_func_button.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr int kMostButtonsWithoutBackground = 6;
constexpr float kSeatOpeningSeconds = 0.7f;
/// The way to the world map is the largest thing on the main screen.
constexpr float kWorldMapScale = 1.35f;

bool isHidden(E_g_function func) {
    return func == E_g_function::friendinvite && TableUtil::GetGlobalVarInt(E_g_global_var::show_friend_invite) == 0;
}

// A function without a row in the fold table stays outside the fold.
bool isFoldable(E_g_function func) {
    const g_function_up_right_fold* row = g_function_up_right_fold_k.find(func);
    return row && row->fold == 1;
}

float scaleOf(E_g_function func) {
    return func == E_g_function::worldMap ? kWorldMapScale : 1;
}

}  // namespace

LEGIONS_COMPONENT(UI_FuncBtnGroup);

void UI_FuncBtnGroup::describe(Fields& f) {
    f.field("BtnContainer", BtnContainer);
    f.field("SeatTemplate", SeatTemplate);
    f.field("BtnTemplate", BtnTemplate);
    f.optional("BG", BG);
    f.optional("FoldBtnImage", FoldBtnImage);
    f.field("FoldImage", FoldImage);
    f.field("UnFoldImage", UnFoldImage);
    f.method("Fold", &UI_FuncBtnGroup::Fold);
}

void UI_FuncBtnGroup::Initialize(E_g_function_button_group group) {
    GenerateGroupFuncs(group);
    GenerateSeats();
    GenerateFuncButtons();
    refreshFoldButton();
}

void UI_FuncBtnGroup::GenerateGroupFuncs(E_g_function_button_group group) {
    for (const g_function_display& row : g_function_display_k) {
        const E_g_function func{row.id};
        // A function already in funcs is passed over, so one function never has two entries.
        if (row.group == idOf(group) && !isHidden(func) && !find(func)) funcs.push_back({func});
    }
}

void UI_FuncBtnGroup::GenerateSeats() {
    // Sorting comes before the copying, so the seats are created in display order. Functions of
    // equal order keep the order of the table.
    stableSort(funcs, [](const FuncBtnGroupData& a, const FuncBtnGroupData& b) {
        return g_function_display_k.at(a.Func).order < g_function_display_k.at(b.Func).order;
    });
    for (FuncBtnGroupData& entry : funcs) {
        entry.SeatTrans = SeatTemplate->copy(BtnContainer.get());
        // The seat takes the scale in its size, the button in its node: from a template of 100 by
        // 100 the world map gets a seat of 135 by 135, any other function one of 100 by 100.
        UiRect::of(*entry.SeatTrans).setSize(UiRect::of(*SeatTemplate).size() * scaleOf(entry.Func));
    }
}

bool UI_FuncBtnGroup::isPlaced(const FuncBtnGroupData& entry) const {
    const bool unlocked = !IsCheckUnlock() || FuncUtil::GetFuncUnlocked(entry.Func);
    return unlocked && !FuncUtil::IsFuncDisabled(entry.Func) && FunctionRoute::exists(entry.Func);
}

void UI_FuncBtnGroup::GenerateFuncButtons() {
    for (FuncBtnGroupData& entry : funcs) {
        if (isPlaced(entry)) showButton(entry);
    }
}

// Does nothing for a function of another group, for one whose button already shows, and for one
// that still fails isPlaced.
void UI_FuncBtnGroup::placeUnlocked(E_g_function func) {
    FuncBtnGroupData* entry = find(func);
    if (entry && !IsShowing(func) && isPlaced(*entry)) showButton(*entry);
}

// The button is made once and used again on later calls. It must exist before openSeat, because
// Fold passes over seats without one, and before refreshFoldButton, which looks for foldable
// buttons.
void UI_FuncBtnGroup::showButton(FuncBtnGroupData& funcData) {
    if (!funcData.FuncButton) funcData.FuncButton = copyOf(*BtnTemplate, funcData.SeatTrans.get());
    funcData.FuncButton->node().setLocalScale(Vec3(scaleOf(funcData.Func)));
    funcData.FuncButton->setActive(true);
    openSeat(funcData);
    InitializeFuncButton(funcData);
    refreshFoldButton();
}

void UI_FuncBtnGroup::openSeat(const FuncBtnGroupData& funcData) {
    // Fold is a toggle, so it may be called only while folded. It brings back the whole fold, not
    // just this seat.
    if (isFold && isFoldable(funcData.Func)) Fold();
    // Needed even after unfolding: the target of a flight may have no button yet, and Fold leaves
    // such a seat closed.
    funcData.SeatTrans->setActive(true);
}

void UI_FuncBtnGroup::InitializeFuncButton(FuncBtnGroupData& funcData) {
    funcData.FuncButton->Initialize(funcData.Func);
    // Counts the entries whose function is unlocked, whether or not a button shows: with six the
    // background stays off, with seven it comes on.
    const auto unlocked = std::ranges::count_if(funcs, FuncUtil::GetFuncUnlocked, &FuncBtnGroupData::Func);
    if (BG) BG->setActive(unlocked > kMostButtonsWithoutBackground);
}

const UI_FuncBtnGroup::FuncBtnGroupData* UI_FuncBtnGroup::find(E_g_function func) const {
    const auto found = std::ranges::find(funcs, func, &FuncBtnGroupData::Func);
    return found == funcs.end() ? nullptr : &*found;
}

UI_FuncBtnGroup::FuncBtnGroupData* UI_FuncBtnGroup::find(E_g_function func) {
    return const_cast<FuncBtnGroupData*>(std::as_const(*this).find(func));
}

// Asks the button's own flag, not the seat's, so a button folded away still counts as showing.
bool UI_FuncBtnGroup::IsShowing(E_g_function targetFunc) const {
    const FuncBtnGroupData* entry = find(targetFunc);
    return entry && entry->FuncButton && entry->FuncButton->node().activeSelf();
}

// Unlike placeUnlocked this does not ask isPlaced, so the caller decides whether the function may
// have a button.
void UI_FuncBtnGroup::ShowFuncBtn(E_g_function targetFunc) {
    FuncBtnGroupData* entry = find(targetFunc);
    if (!entry) return logError("key {0} not found", enumName(targetFunc));
    if (!IsShowing(targetFunc)) showButton(*entry);
}

// The middle is the mean of two opposite corners: (2, 4) and (6, 10) give (4, 7). A function that
// is not in the group gets the middle of the whole container.
Vec2 UI_FuncBtnGroup::GetFuncRootBtnWorldPos(E_g_function func) const {
    const FuncBtnGroupData* entry = find(func);
    const auto corners = UiRect::of(entry ? *entry->SeatTrans : *BtnContainer).worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

void UI_FuncBtnGroup::Fold() {
    isFold = !isFold;
    for (const FuncBtnGroupData& entry : funcs) {
        // A seat without a button is left as it is; otherwise unfolding would open gaps for locked
        // functions.
        if (entry.FuncButton && isFoldable(entry.Func)) entry.SeatTrans->setActive(!isFold);
    }
    refreshFoldButton();
}

void UI_FuncBtnGroup::refreshFoldButton() {
    if (!FoldBtnImage) return;
    // The picture shows what the next tap will do, not the present state.
    FoldBtnImage->setSprite(isFold ? UnFoldImage : FoldImage);
    // The parent is switched, so the whole control goes away while no foldable function has a
    // button.
    FoldBtnImage->node().parent()->setActive(std::ranges::any_of(
        funcs, [](const FuncBtnGroupData& entry) { return entry.FuncButton && isFoldable(entry.Func); }));
}

void UI_FuncBtnGroup::FlyToFuncButton(Node& flyItem, E_g_function flyFunc, std::function<void()> callback,
                                      float duration, float delay, Ease tweenEase) {
    const E_g_function targetFunc = FuncUtil::GetFuncRoot(flyFunc);
    FuncBtnGroupData* target = find(targetFunc);
    if (!target || !FunctionRoute::exists(targetFunc)) {
        flyItem.destroy();
        // The callback runs on this path too, so a caller that waits for the landing goes on.
        if (callback) callback();
        return;
    }
    openSeat(*target);
    // Read after the seat is opened and before PrepareTargetSeat shrinks it to nothing.
    const Vec2 destination = GetFuncRootBtnWorldPos(targetFunc);
    PrepareTargetSeat(*target, flyFunc);
    tweenPosition(flyItem, Vec3(destination, 0), duration)
        .delay(delay)
        .ease(tweenEase)
        .ownedBy(*this)
        .onComplete([this, &flyItem, target, callback = std::move(callback)] {
            flyItem.destroy();
            // The button may have been there before the flight or been placed during it; only a
            // seat still empty gets one now.
            if (!target->FuncButton) showButton(*target);
            target->FuncButton->Shine(callback);
        });
}

/// An empty seat grows from nothing, pushing its neighbours apart.
void UI_FuncBtnGroup::PrepareTargetSeat(FuncBtnGroupData& target, E_g_function flyFunc) {
    // A seat that holds a button keeps its size.
    if (target.FuncButton) return;
    // An item that stands for a descendant should find its ancestor's button in place. When it
    // does not, this is only logged, and the flight goes on.
    if (flyFunc != target.Func) logError("目标按钮不存在呢。{}\t{}", enumName(flyFunc), enumName(target.Func));
    UiRect& seat = UiRect::of(*target.SeatTrans);
    // The full size is read here as the tween's goal, so the seat may be set to zero only
    // afterwards; the other way round it would grow from zero to zero.
    tweenValue(seat, Vec2(0), seat.size(), kSeatOpeningSeconds, [&seat](Vec2 size) { seat.setSize(size); });
    seat.setSize(Vec2(0));
}

std::vector<Rect> UI_FuncBtnGroup::shownButtonBounds() const {
    std::vector<Rect> bounds;
    if (!BtnContainer || !BtnContainer->activeInTree()) return bounds;
    // Goes by the container's children and not by funcs, so folded and closed seats drop out
    // through their own flag.
    for (const Node* seat : BtnContainer->children()) {
        if (!seat->activeSelf()) continue;
        if (const Ref<UiRect> rect = seat->find<UiRect>()) bounds.push_back(rect->worldBounds());
    }
    return bounds;
}

}  // namespace legions
