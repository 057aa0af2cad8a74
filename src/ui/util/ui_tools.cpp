/*
 * Checks whether the player can pay, asks or refuses accordingly, and offers small helpers for
 * texts, geometry, assets and taps. The paths that let a payment go ahead end in payOrTell, which
 * runs the callback when the resource suffices and shows a tip when it does not. The code here
 * only compares amounts; taking the resource is left to the callback. A shortage of diamonds leads
 * to a question about real ones, and a shortage of those to a question about the store.
 */
#include "ui/util/ui_tools.h"

#include "base/failure.h"
#include "base/log.h"
#include "core/refusals/refusal.h"
#include "core/text/color_util.h"
#include "core/text/display_names.h"
#include "engine/templates/template.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/world/drawing/material.h"
#include "resources/asset_bundle_mgr.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/player_hooks.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Res = E_g_res_type;
using StringUtil::ToLocal;

bool canPay(Res type, uint32_t value) {
    return playerHooks::resourceValue(type) >= value;
}

void payOrTell(Res type, uint32_t value, const std::function<void()>& paid) {
    // Compares at the moment of the call, so an answer given late in a dialog is judged by what
    // the player has then.
    if (!canPay(type, value)) return UITools::NotEnoughTipsRes(type);
    if (paid) paid();
}

Ref<IHintHandler> hintHandlerOf(Node& node) {
    const Ref<IHintHandler> handler = node.find<IHintHandler>();
    // Callers must test the result, since a missing handler is only logged.
    if (!handler) logWarning("No IHintHandler");
    return handler;
}

}  // namespace

void UITools::NotEnoughTipsRes(Res resType) {
    const std::string name = ToLocal(g_res_type_k.at(resType).name);
    if (resType == Res::diamond_real) {
        const auto openStore = [](bool yes) {
            if (yes) playerHooks::openFunction(E_g_function::pay);
        };
        return UIDlgMgr::messageBoxYN(openStore, "ui_failTips_diamondNotEnough_askPay", true, {name});
    }
    FailTips(name);
    if (resType == Res::money) playerHooks::traceResource(resType);
}

void UITools::NotEnoughTipsRes(uint8_t resType) {
    NotEnoughTipsRes(static_cast<Res>(resType));
}

void UITools::NotEnoughTipsItem(uint32_t itemId) {
    // An id of 0 names no particular item, so the general word for an item is shown and the table
    // is not searched.
    FailTips(ToLocal(itemId == 0 ? "ui_com_itemName" : g_item_k.at(itemId).name));
}

void UITools::LockedTipsFunc(E_g_function function) {
    const std::string locked = "ui_functionNoOpen";
    refusalWordsFound(locked);
    UIDlgMgr::showMessage(locked, true, {ToLocal(StringUtil::FuncName(function))});
}

void UITools::LockedTipsFunc(uint8_t function) {
    LockedTipsFunc(static_cast<E_g_function>(function));
}

void UITools::FailTips(const std::string& name) {
    UIDlgMgr::showMessage("ui_failTips_common_NotEnoughRes", true, {name});
}

void UITools::TryCostByDiamondReal(std::function<void()> cb, DlgTypeWithIgnore viewType, Res needResType,
                                   uint32_t needResValue) {
    // Only diamonds can be replaced by real ones. For other resources the tip is all that happens,
    // and cb is dropped.
    if (needResType != Res::diamond) return NotEnoughTipsRes(needResType);
    const std::string price = std::to_string(needResValue) + RichTextUtil::GenerateCoinIconTag(Res::diamond_real);
    // The values are captured by copy because the answer may come after this call has returned.
    // The price is one for one: 30 missing diamonds cost 30 real ones.
    UIDlgMgr::messageBoxWithIgnore([=] { payOrTell(Res::diamond_real, needResValue, cb); }, viewType,
                                   "ui_messageBox_costDiamondReal", true, true, {price});
}

void UITools::ExecuteWhenAnyWindowClose(std::function<void()> action) {
    // Shared by all calls, which is why at most one action waits at a time.
    static Owner waiting;
    // Comes before the check for an empty action, so passing an empty one just cancels what was
    // waiting.
    waiting.cancelOwned();
    if (!UIWindowMgr::inst() || !action) return;
    UIWindowMgr::inst()->eventCloseWindow.subscribe(&waiting, [action = std::move(action)] {
        // Cancelling may destroy this lambda together with its captured action, so a local copy is
        // run. The cancelling comes first, so that the action can itself register a follow-up
        // without losing it.
        const auto once = action;
        waiting.cancelOwned();
        once();
    });
}

void UITools::convertResourceCnt(UIText& cnt, UIText& retract, uint32_t count, const std::string& color) {
    const auto coloured = [&](const std::string& text) {
        return color.empty() ? text : ColorUtil::FillStrColor(text, color);
    };
    const StringUtil::Abbreviated shown = StringUtil::abbreviate(count);
    cnt.setText(coloured(std::to_string(shown.number)));
    // Without a unit the text is emptied, with no colour tags around nothing.
    retract.setText(shown.unit.empty() ? "" : coloured(shown.unit));
}

Vec3 UITools::GetScale(const Node& ancestor, const Node& child) {
    // The loop below stops only at the ancestor; from a node outside it, the walk would run past
    // the root to a null parent.
    if (!child.isWithin(ancestor)) fail("{} does not lie within {}", child.path(), ancestor.path());
    Vec3 scale(1);
    // Multiplies the scales from the child up, leaving out the ancestor's own: 0.5 on the child
    // and 3 on the node between give 1.5.
    for (const Node* node = &child; node != &ancestor; node = node->parent()) scale *= node->localScale();
    return scale;
}

Vec2 UITools::GetSizeDelta(const Node& ancestor, Node& child) {
    return UiRect::of(child).size() * Vec2(GetScale(ancestor, child));
}

Vec3 UITools::GetPosition(const Node& ancestor, Node& child) {
    // The way from the centre to the pivot. For a size of 100 by 40 and a pivot at 0, 0 it is -50,
    // -20, and subtracting it moves the position to the centre.
    const Vec2 toCentre = GetSizeDelta(ancestor, child) * (UiRect::of(child).pivot() - 0.5f);
    return ancestor.toLocal(child.position()) - Vec3(toCentre, 0);
}

std::shared_ptr<Material> UITools::ResourcesLoadRawDatabase(const std::string& modelName, const std::string& material) {
    return AssetBundleMgr::Load<Material>("Raw/" + modelName + "/Materials/" + material);
}

std::shared_ptr<Template> UITools::ResourcesLoadModelDatabase(const std::string& model) {
    return AssetBundleMgr::Load<Template>("Model/" + model);
}

void UIUtil::TryCostRes(Res type, uint32_t costValue, std::function<void()> continueCallback) {
    // Diamonds take the way with a fallback. It comes back here with real diamonds, which go
    // straight to payOrTell, so the calls end.
    if (type == Res::diamond) return TryCostDiamond(costValue, std::move(continueCallback));
    payOrTell(type, costValue, continueCallback);
}

void UIUtil::TryCostDiamond(uint32_t costValue, std::function<void()> continueCallback) {
    TryCostRes(Res::diamond, costValue, Res::diamond_real, costValue, std::move(continueCallback));
}

void UIUtil::TryCostRes(Res firstType, uint32_t firstValue, Res secondType, uint32_t secondValue,
                        std::function<void()> continueCallback) {
    if (canPay(firstType, firstValue)) return payOrTell(firstType, firstValue, continueCallback);
    const auto answered = [=](bool yes) {
        // Goes through the single-resource overload, which checks the second resource too and, if
        // that is diamonds, offers real ones in turn. On a no, nothing runs.
        if (yes) TryCostRes(secondType, secondValue, continueCallback);
    };
    UIDlgMgr::messageBoxYN(
        answered, "ui_costres_notenough", true,
        {RichTextUtil::GenerateCoinIconTag(firstType), secondValue, RichTextUtil::GenerateCoinIconTag(secondType)});
}

void UIUtil::EventPointerClick(Node& node, std::function<void()> action) {
    TapArea::ensure(node);
    // Replaces the action instead of adding one, so a cell that is set up again does not run its
    // old action as well.
    node.getOrAdd<UIClickable>().EventPointerClick.replace(&node, std::move(action));
}

void UIUtil::HS_ListenHint(Node& node, std::shared_ptr<HintSystem> hintSystem) {
    // A null hint leaves the node's present one in place; ending that takes HS_RemoveHint.
    if (!hintSystem) return;
    if (const auto handler = hintHandlerOf(node)) handler->ListenHint(std::move(hintSystem));
}

void UIUtil::HS_RemoveHint(Node& node) {
    if (const auto handler = hintHandlerOf(node)) handler->RemoveListenHint();
}

}  // namespace legions
