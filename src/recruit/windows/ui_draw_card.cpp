#include <algorithm>

#include "base/log.h"
#include "core/config/server_params.h"
#include "core/http/http_transfer.h"
#include "core/text/string_util.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas/image.h"
#include "platform/sdk/for_sdk.h"
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "recruit/hints/talent_hint.h"
#include "recruit/pools/card_set.h"
#include "recruit/pools/draw_coin_goods.h"
#include "recruit/recruit_targets.h"
#include "recruit/windows/draw_card_data.h"
#include "recruit/windows/pool_heroes.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Pool = E_g_card_set;
using CanDraw = CardSet::E_CanDraw;

const FunctionRoute drawReal(E_g_function::draw_diamondReal, [] {
    auto data = std::make_shared<DrawCardData>();
    data->isDiamondReal = true;
    UIWindowMgr::open("UI_DrawCard", data);
});
const FunctionRoute draw(E_g_function::draw_diamond,
                         [] { UIWindowMgr::open("UI_DrawCard", std::make_shared<DrawCardData>()); });

/// The built-in picture of each pool, shown while the limited pool has none of its own.
const char* pictureOf(Pool pool) {
    switch (pool) {
        case Pool::permanent: return "scene_day";
        case Pool::diamond_real: return "scene_dusk";
        default: return "scene_night";
    }
}

/// The one texture of the limited pool's downloaded picture, shared by every cell that shows it.
const std::shared_ptr<Texture>& poolTexture() {
    static const auto texture = std::make_shared<Texture>(Picture(glm::ivec2(384, 388)), "XXXXXXXDrawCardIcon");
    return texture;
}

/// Draws short of ten that bring a gold hero; a count from the server beyond the cycle reads as none short.
uint8_t drawsToGuarantee(uint8_t guarantee) {
    return static_cast<uint8_t>(CardSet::DrawMoreCnt - std::min<uint8_t>(guarantee, CardSet::DrawMoreCnt));
}

/// One pool: its picture, its prices and the two draws, with what to do when the currency runs short.
class UI_CardBag_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Title", title_);
        f.field("Bg", bg_);
        f.field("m_OpenCardBag", openPart_);
        f.field("m_CloseCardBag", closedPart_);
        f.field("Btn_Once", once_);
        f.field("Btn_Times", times_);
        f.field("Btn_Once_DrawTime", onceLabel_);
        f.field("Btn_Times_DrawTime", timesLabel_);
        f.field("Btn_Once_NeedRes", oncePrice_);
        f.field("Btn_Times_NeedRes", timesPrice_);
        f.field("Btn_Times_Activity_Free", freeBadge_);
        f.field("RedDot", redDot_);
        f.field("Desc", desc_);
        f.field("Desc1", desc1_);
        f.field("digits", digits_);
        f.field("ActiveTime", activeTime_);
        f.field("ActiveDesc", activeDesc_);
        f.field("Half", half_);
        f.field("HalfText", halfText_);
        f.field("BtnShowCards", showCards_);
        f.field("box", box_);
        f.field("realBox", realBox_);
        f.method("OnButton_Once", &UI_CardBag_Cell::OnButton_Once);
        f.method("OnButton_Times", &UI_CardBag_Cell::OnButton_Times);
        f.method("OnButtonShowCardList", &UI_CardBag_Cell::OnButtonShowCardList);
    }

    void Init(std::shared_ptr<CardSet> pool) {
        bagSta_ = std::move(pool);
        RefreshUI();
    }

    const CardSet& pool() const { return *bagSta_; }

    void RefreshUI() {
        const Pool type = bagSta_->Type();
        if (type == Pool::activity) {
            title_->setTranslateText("ui_realdraw_card_set_name_2");
        } else {
            title_->setText(bagSta_->Name());
        }
        showBuiltInPicture();
        if (type == Pool::activity) startRoutine(*this, SetActivityIcon());
        openPart_->setActive(bagSta_->IsStart());
        closedPart_->setActive(!bagSta_->IsStart());
        showCards_->setActive(bagSta_->isDiamondReal() && bagSta_->IsStart());
        box_->setActive(type == Pool::activity && ps().feature<Activities>().isRunning(E_g_activity_type::card_set));
        realBox_->setActive(type == Pool::diamond_real);
        activeDesc_->setActive(type == Pool::activity);
        once_->setName(type == Pool::activity ? "Btn_Once" : forceGuide::getName_Draw_OnceBtn());
        init_ButtonInfo();
        lateUpdate();
    }

private:
    void showBuiltInPicture() {
        bg_->setColor(Color::white());
        bg_->setSprite(Sprite::named(pictureOf(bagSta_->Type())));
    }

    /// The limited pool's own picture, when its rotation names one; the built-in one while it comes, or if it fails.
    Routine SetActivityIcon() {
        const std::string url = bagSta_->IsStart() ? bagSta_->GetShowUrl() : std::string();
        if (url.empty()) co_return;
        const HttpTransfer transfer({.url = ServerParams::fileAddress(url)});
        co_await transfer;
        if (!transfer.response().ok()) co_return logWarning("the pool's picture did not come: {}", url);
        try {
            poolTexture()->setPicture(decodePicture(transfer.response().body));
        } catch (const PictureError& error) {
            co_return logWarning("the pool's picture is no picture: {}", error.what());
        }
        bg_->setSprite(std::make_shared<Sprite>(poolTexture()));
    }

    void init_ButtonInfo() {
        onceLabel_->setTranslate(false);
        timesLabel_->setTranslate(false);
        onceLabel_->setText(StringUtil::ToLocal("ui_drawCard_btn_desc_diamond", 1));
        timesLabel_->setText(StringUtil::ToLocal("ui_drawCard_btn_desc_diamond", CardSet::DrawMoreCnt));
        const bool free = bagSta_->FreeTimes() > 0;
        freeBadge_->setActive(free);
        oncePrice_->node().setActive(!free);
        oncePrice_->InitByRes(bagSta_->NeedResType_Once(), bagSta_->NeedResValue_Once());
    }

    void lateUpdate() override {
        if (!bagSta_) return;
        const Pool type = bagSta_->Type();
        const auto call = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<TalentHint>() : nullptr;
        redDot_->setActive(paysInSummons() && call && call->drawCardCall->IsHint);
        timesPrice_->InitByRes(bagSta_->NeedResType_Zehnmal(), bagSta_->NeedResValue_Zehnmal());
        showGuarantee(type == Pool::diamond_real);
        const bool running = type == Pool::activity && bagSta_->IsStart();
        activeTime_->node().setActive(running);
        half_->setActive(running && bagSta_->ActivityHalfTimesRemain() != 0);
        if (!running) return;
        const auto activity = ps().feature<Activities>().find(E_g_activity_type::card_set);
        activeTime_->setText(StringUtil::ToLocal("ui_drawCard_activity_remain", activity->EndTimer()->remainDayStr()));
        halfText_->setText(std::to_string(bagSta_->Stat().zehnmal_need_res_value));
    }

    /// Whether the ten-draw is paid in the royal pool's summons, whose stock the red dot tells.
    bool paysInSummons() const {
        const CardSet& royal = ps().feature<CardSetState>().at(Pool::diamond_real);
        return bagSta_->NeedResType_Zehnmal() == royal.NeedResType_Once();
    }

    void showGuarantee(bool shown) {
        const uint8_t left = drawsToGuarantee(ps().feature<CardSetState>().Ten_guarante());
        desc_->setActive(shown && left == 0);
        desc1_->setActive(shown && left != 0);
        if (shown && left != 0) digits_->setText(std::to_string(left));
    }

    void OnButton_Once() {
        switch (bagSta_->CanDraw(false, false)) {
            case CanDraw::OK: return OneApply();
            case CanDraw::NotEnoughRes: return lackForOne();
            default: logError("draw refused: {}", enumName(bagSta_->CanDraw(false, false)));
        }
    }

    void lackForOne() {
        switch (bagSta_->Type()) {
            case Pool::diamond_real:
                return UIUtil::TryCostRes(bagSta_->NeedResType_Once(), bagSta_->NeedResValue_Once(),
                                          E_g_res_type::diamond_real, CardSet::drawCoinOneNeedDiamondReal(),
                                          [self = keep(this)] { self->OneApply(); });
            case Pool::activity: return openPurchaseDialog(std::make_shared<DrawCoinGoods>(true), 1);
            default: UIDlgMgr::showMessage("ui_drawCard_not_enough_res");
        }
    }

    void OneApply() {
        ForSDK::extendInfoSubmit(SDKTrackEvent::DrawCard, {1});
        bagSta_->Draw(whileWaiting(onSuccess(
                          [self = keep(this)](const cs_rewards& rewards) { self->DrawCardCallBack(rewards); })),
                      false, false);
    }

    void OnButton_Times() {
        switch (bagSta_->CanDraw(true, false)) {
            case CanDraw::OK: return DrawMore();
            case CanDraw::NotEnoughRes: return lackForTen();
            default: logError("draw refused: {}", enumName(bagSta_->CanDraw(true, false)));
        }
    }

    void lackForTen() {
        const E_g_res_type currency = bagSta_->NeedResType_Zehnmal();
        switch (bagSta_->Type()) {
            case Pool::diamond_real:
                if (currency == E_g_res_type::diamondReal_draw_coin)
                    return openPurchaseDialog(std::make_shared<DrawCoinGoods>(false), 1);
                break;
            case Pool::activity:
                if (currency == E_g_res_type::piece_coin)
                    return openPurchaseDialog(std::make_shared<DrawCoinGoods>(true), CardSet::DrawMoreCnt);
                break;
            default: return UIDlgMgr::showMessage("ui_drawCard_not_enough_res");
        }
        UIUtil::TryCostRes(currency, bagSta_->NeedResValue_Zehnmal(), [self = keep(this)] { self->DrawMore(); });
    }

    void DrawMore() {
        bagSta_->Draw(whileWaiting(onSuccess(
                          [self = keep(this)](const cs_rewards& rewards) { self->DrawCardCallBack(rewards); })),
                      true, false);
    }

    void DrawCardCallBack(const cs_rewards& rewards) {
        if (RwdUtil::IsEmpty(rewards)) {
            if (isDebugBuild()) logWarning("奖励道具为空");
            return init_ButtonInfo();
        }
        Loots loots;
        loots.InitBy_DrawCard(rewards);
        RwdUtil::LootRwds(std::move(loots));
        init_ButtonInfo();
    }

    void OnButtonShowCardList() {
        if (!bagSta_ || !bagSta_->isDiamondReal() || !bagSta_->IsStart()) return;
        openPoolHeroes(*bagSta_, true, bagSta_->Type());
    }

    Ref<UIText> title_, onceLabel_, timesLabel_, digits_, activeTime_, halfText_;
    Ref<Image> bg_;
    Ref<Node> openPart_, closedPart_, once_, times_, freeBadge_, redDot_, desc_, desc1_, activeDesc_, half_, showCards_,
        box_, realBox_;
    Ref<UI_ComRes> oncePrice_, timesPrice_;
    std::shared_ptr<CardSet> bagSta_;
};
LEGIONS_COMPONENT(UI_CardBag_Cell);

/// The pools of one kind side by side: the standing one, or the royal and the limited one.
class UI_DrawCard final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("currencies", currencies_);
        f.field("cell", cell_);
        f.method("OnOpen", &UI_DrawCard::OnOpen);
    }

private:
    void OnOpen(const DrawCardData& data) {
        isDrawCardReal_ = data.isDiamondReal;
        showCurrencies();
        showTitle();
        const std::vector<Pool> pools =
            isDrawCardReal_ ? std::vector{Pool::diamond_real, Pool::activity} : std::vector{Pool::permanent};
        std::vector<std::shared_ptr<CardSet>> shown;
        for (const Pool pool : pools) shown.push_back(ps().feature<CardSetState>().cardSetDict().at(pool));
        cells_ = fillCells(*cell_->node().parent(), *cell_, shown, &UI_CardBag_Cell::Init);
        startRoutine(*this, watch());
    }

    void showCurrencies() {
        using Res = E_g_res_type;
        if (isDrawCardReal_) {
            currencies_->Add(Res::diamondReal_draw_coin, false);
            currencies_->Add(Res::piece_coin, false);
        } else {
            currencies_->Add(Res::permanent_draw_coin, false);
            currencies_->Add(Res::recruit_coin, true);
        }
        currencies_->Add(Res::diamond_real, true);
        currencies_->Show();
    }

    void showTitle() {
        auto& window = node().get<UI_FullScreenWindow>();
        window.SetTitle(isDrawCardReal_ ? E_g_function::draw_diamondReal : E_g_function::draw_diamond);
        window.InitHelpButton(true, isDrawCardReal_
                                        ? HelpText{"ui_draw_diamondReal_help_title", "ui_draw_diamondReal_help_content"}
                                        : HelpText{"ui_draw_diamond_help_title", "ui_draw_diamond_help_content"});
    }

    /// A free draw that comes back with the day, or the limited pool opening or closing, changes the cell.
    Routine watch() {
        std::optional<uint8_t> freeTimes;
        std::optional<bool> isOpen;
        for (const Ref<UI_CardBag_Cell>& cell : cells_) remember(cell->pool(), freeTimes, isOpen);
        while (true) {
            co_await seconds(0.5);
            for (const Ref<UI_CardBag_Cell>& cell : cells_) {
                if (!cell) continue;
                const CardSet& pool = cell->pool();
                const bool changed = pool.Type() == Pool::permanent  ? differs(freeTimes, pool.FreeTimes())
                                     : pool.Type() == Pool::activity ? differs(isOpen, pool.IsStart())
                                                                     : false;
                if (changed) cell->RefreshUI();
            }
        }
    }

    /// From the opening on, so that a change in the first half second counts too.
    static void remember(const CardSet& pool, std::optional<uint8_t>& freeTimes, std::optional<bool>& isOpen) {
        if (pool.Type() == Pool::permanent) freeTimes = pool.FreeTimes();
        if (pool.Type() == Pool::activity) isOpen = pool.IsStart();
    }

    template <class T>
    static bool differs(std::optional<T>& remembered, T now) {
        const bool changed = remembered && *remembered != now;
        remembered = now;
        return changed;
    }

    Ref<UI_PlayerState> currencies_;
    Ref<UI_CardBag_Cell> cell_;
    std::vector<Ref<UI_CardBag_Cell>> cells_;
    bool isDrawCardReal_ = false;
};
LEGIONS_COMPONENT(UI_DrawCard);

}  // namespace
}  // namespace legions
