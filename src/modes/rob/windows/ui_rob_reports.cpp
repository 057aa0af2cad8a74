// The history of robberies made by and against the player, and the two protections against being robbed.
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "core/time/server_time_stamp.h"
#include "modes/rob/rob_state.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

RobState& robState() {
    return PlayerState::current().feature<RobState>();
}

// One line of the history. The robber flag and the win flag are both seen from the player's side,
// and together they pick one of four result labels.
class UI_Rob_Reports_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Icon_Win", iconWin_);
        f.field("m_Icon_Lose", iconLose_);
        f.field("m_Icon_Def", iconDef_);
        f.field("m_Icon_Atk", iconAtk_);
        f.field("m_PlayerName", playerName_);
        f.field("m_PlayerLevel", playerLevel_);
        f.field("m_Power", power_);
        f.field("m_HisTime_Value", hisTimeValue_);
        f.field("m_Dfn_Win_Obj", dfnWin_);
        f.field("m_Dfb_Lose_Obj", dfnLose_);
        f.field("m_atk_Win_Obj", atkWin_);
        f.field("m_atk_Lose_Obj", atkLose_);
    }

    void init(const cs_rob_report& report) {
        playerName_->setPlainText(report.target_player_id.name);
        playerLevel_->format("UI_Rob_Reports_PlayerLevel", report.target_player_id.level);
        power_->Initialize(report.target_player_id.power, UI_PowerShow::DescType::Power);
        hisTimeValue_->setPlainText(ServerTimeStamp(report.ts).passedStr());
        iconAtk_->setActive(report.is_robber);
        iconDef_->setActive(!report.is_robber);
        iconWin_->setActive(report.is_win);
        iconLose_->setActive(!report.is_win);
        // All four labels go off before one goes on, so a cell filled a second time does not keep
        // its former result.
        for (const Ref<UIText>& label : {dfnWin_, dfnLose_, atkWin_, atkLose_}) label->setActive(false);
        const Ref<UIText>& shown =
            report.is_robber ? (report.is_win ? atkWin_ : atkLose_) : (report.is_win ? dfnWin_ : dfnLose_);
        shown->setActive(true);
        // The two flags are equal for a won attack and for a lost defence. In the other two cases
        // the label keeps the text it already has.
        if (report.is_robber == report.is_win) {
            // A piece changed hands: the robber got it, or the defender lost it.
            const std::string key = report.is_robber ? "ui_rob_reports_got" : "ui_rob_reports_lose";
            // An item id of 0 names no piece, so it has to be caught before the table lookup. The
            // key then becomes, for a won attack, "ui_rob_reports_got_special".
            if (report.piece_item_id == 0) return shown->setText(key + "_special");
            shown->format(key, StringUtil::ToLocal(g_item_k.at(report.piece_item_id).name));
        }
    }

private:
    Ref<Node> iconWin_, iconLose_, iconDef_, iconAtk_;
    Ref<UIText> playerName_, playerLevel_, hisTimeValue_, dfnWin_, dfnLose_, atkWin_, atkLose_;
    Ref<UI_PowerShow> power_;
};
LEGIONS_COMPONENT(UI_Rob_Reports_One);

// Shows the whole history once, when the window is created; reports that arrive while it is open
// are not added to it.
class UI_Rob_Reports final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Empty", empty_);
        f.field("m_Grid", grid_);
        f.field("m_Report", report_);
    }

private:
    void onCreate() override {
        // This is the state's own list and not a copy, so the sort reorders it for everyone who
        // reads it. A report that comes later is put at the end again, which is why each opening
        // sorts anew.
        std::vector<cs_rob_report>& reports = robState().robReports();
        stableSort(reports, [](const cs_rob_report& one, const cs_rob_report& other) { return one.ts > other.ts; });
        empty_->setActive(reports.empty());
        fillCells(*grid_, *report_, reports, &UI_Rob_Reports_One::init);
    }

    Ref<Node> empty_, grid_;
    Ref<UI_Rob_Reports_One> report_;
};
LEGIONS_COMPONENT(UI_Rob_Reports);

/// One protection: its token used if held, else bought.
class UI_Rob_BuyProtect_OneItem final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_ItemIcon", itemIcon_);
        f.field("m_ItemName", itemName_);
        f.field("m_ItemDesc", itemDesc_);
        f.field("m_ItemDesc_Duration", itemDescDuration_);
        f.field("m_btn_Use", btnUse_);
        f.field("m_BtnUseResIcon", btnUseResIcon_);
        f.field("m_BtnUseResValue", btnUseResValue_);
        f.field("m_Btn_Buy", btnBuy_);
        f.field("m_BtnBuyRes", btnBuyRes_);
        f.method("OnButtonBuyAndUse", &UI_Rob_BuyProtect_OneItem::OnButtonBuyAndUse);
    }

    void init(const g_rob_anti& row) {
        // The row is kept before the item is looked up. If the item has no row, an error is logged
        // and the rest of the cell stays unfilled.
        sta_ = &row;
        const g_item* item = g_item_k.find(row.item_id);
        if (!item) return logError("no item {} for the protection {}", row.item_id, row.id);
        itemIcon_->InitByItem(item->id);
        itemName_->setText(item->name);
        itemDesc_->setText(row.desc);
        itemDescDuration_->format("ui_rob_protect_hours", row.time);
        const bool isHaveItem = PlayerState::current().feature<Items>().count(row.item_id) != 0;
        // Exactly one of the two buttons shows. This is only the look at filling time;
        // `OnButtonBuyAndUse` counts the items again when pressed.
        btnUse_->setActive(isHaveItem);
        btnBuy_->setActive(!isHaveItem);
        btnBuyRes_->InitByRes(E_g_res_type(row.price_type), row.price_value);
        // Using one held takes one of them.
        btnUseResIcon_->Setting().HideCount = true;
        btnUseResIcon_->InitByItem(item->id);
        btnUseResValue_->setPlainText("1");
    }

private:
    // Runs the purchase in steps: the means to pay, then the cap on hours, then the question about
    // a protection already recorded, and last the request. A held token or enough of the price
    // goes straight to the second step.
    void OnButtonBuyAndUse() {
        const PlayerState& player = PlayerState::current();
        const auto priceType = E_g_res_type(sta_->price_type);
        if (player.feature<Items>().count(sta_->item_id) != 0 || player.isEnoughResource(priceType, sta_->price_value))
            return checkTime(sta_->id);
        // Without token or price, the way on leads through the offer to pay in real diamonds. The
        // callback keeps only the id, so it does not depend on this cell still being there.
        UITools::TryCostByDiamondReal([id = sta_->id] { checkTime(id); }, DlgTypeWithIgnore::buyRob_diamondReal,
                                      priceType, sta_->price_value);
    }

    static void checkTime(uint8_t id) {
        RobState& state = robState();
        // Hours past the cap are told before the player is asked to add them; the request checks again.
        if (!allowed(state.mayBuyAnti(id))) return;
        // An end of 0 means nothing to add to, so the purchase goes ahead at once. Any other
        // recorded end asks the player first.
        if (state.ts_antiEnd() == 0) return buy(id);
        UIDlgMgr::messageBoxYN(
            [id](bool yes) {
                if (yes) buy(id);
            },
            "ui_rob_onAnTi");
    }

    // Closing is tied to success, so a refused purchase leaves the window open for another try.
    static void buy(uint8_t id) {
        robState().requestBuyAndUsePropert(whileWaiting(onSuccess([] { UIWindowMgr::close(); })), id);
    }

    Ref<UIItem> itemIcon_, btnUseResIcon_;
    Ref<UIText> itemName_, itemDesc_, itemDescDuration_, btnUseResValue_;
    Ref<Node> btnUse_, btnBuy_;
    Ref<UI_ComRes> btnBuyRes_;
    // Points at a table row that the cell does not own. It is null until `init` has run, and the
    // button reads it without a test, so `init` must come first.
    const g_rob_anti* sta_ = nullptr;
};
LEGIONS_COMPONENT(UI_Rob_BuyProtect_OneItem);

// Offers exactly two protections, the short one and then the long one, and both rows must be in
// the table.
class UI_Rob_BuyProtect final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Grid_Item", gridItem_);
        f.field("m_Offer", offer_);
    }

private:
    void onCreate() override {
        // The list holds pointers to table rows, so what each cell keeps in `sta_` outlives this
        // local vector.
        const std::vector<const g_rob_anti*> rows{&g_rob_anti_k.at(E_g_rob_anti::shortTime),
                                                  &g_rob_anti_k.at(E_g_rob_anti::longTime)};
        fillCells(*gridItem_, *offer_, rows,
                  [](UI_Rob_BuyProtect_OneItem& cell, const g_rob_anti* row) { cell.init(*row); });
    }

    Ref<Node> gridItem_;
    Ref<UI_Rob_BuyProtect_OneItem> offer_;
};
LEGIONS_COMPONENT(UI_Rob_BuyProtect);

}  // namespace
}  // namespace legions
