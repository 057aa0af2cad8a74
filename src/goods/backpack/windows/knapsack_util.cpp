/*
 * Sells extra bag capacity in stages. The dialog picks a count and passes it to a callback, which
 * compares the price with what the player holds and either buys at once or goes through the
 * real-diamond question. The request then reports success and runs the caller's function. The bag
 * is looked up by its type at each stage, so no reference to it is held while the dialog is open.
 */
#include "goods/backpack/windows/knapsack_util.h"

#include "player/items/knapsack.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using BagType = E_g_knapsack_expansion;

const Knapsack& bagOf(BagType type) {
    return *PlayerState::current().feature<Knapsacks>().at(type);
}

// Any type other than hero and equip falls through to the magic_weapon question, so a further kind
// of bag would need its own case here.
DlgTypeWithIgnore realDiamondQuestion(BagType type) {
    if (type == BagType::hero) return DlgTypeWithIgnore::knapsackExpansion_diamondReal_hero;
    return type == BagType::equip ? DlgTypeWithIgnore::knapsackExpansion_diamondReal_equip
                                  : DlgTypeWithIgnore::knapsackExpansion_diamondReal_magic_weapon;
}

void RequestExpansion(BagType type, uint32_t count, const std::function<void()>& expanded) {
    // The closure holds copies of the type and the function, because the answer may come after
    // this function has returned. An empty `expanded` is allowed.
    bagOf(type).RequestAddCapacity(count, whileWaiting(onSuccess([type, expanded] {
                                       UIDlgMgr::showMessage("ui_knapsackexpansionsuccess_" + enumName(type));
                                       if (expanded) expanded();
                                   })));
}

void AskRequestExpansion(BagType type, uint32_t count, const std::function<void()>& expanded) {
    const uint32_t price = bagOf(type).Consume(count);
    // Captured by value for the same reason: the question below may run it later, when these
    // locals are gone.
    const auto buy = [=] { RequestExpansion(type, count, expanded); };
    if (PlayerState::IsEnoughResource(Knapsack::ConsumeType(), price)) return buy();
    UITools::TryCostByDiamondReal(buy, realDiamondQuestion(type), Knapsack::ConsumeType(), price);
}

class UI_KnapsackBuy final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Tittle", title_);
        f.field("Desc", desc_);
        f.field("CountChg", countChg_);
        f.field("ReceiveEnergy", gain_);
        f.field("Cost", cost_);
        f.method("OnOpen", &UI_KnapsackBuy::OnOpen);
        f.method("buy", &UI_KnapsackBuy::buy);
    }

private:
    void OnOpen(const KnapsackBuyData& data) {
        // Stored before the picker is set up, because refresh reads the bag's type from it.
        data_ = data;
        title_->setText("ui_knapsackexpansion_title_" + enumName(data.Type));
        desc_->setText("ui_knapsackexpansion_ask_" + enumName(data.Type));
        countChg_->pickUpTo(bagOf(data.Type).CanAddNum(), [this](uint32_t count) { refresh(count); });
    }

    void refresh(uint32_t count) {
        const Knapsack& bag = bagOf(data_.Type);
        // The gain is the count times the capacity of one expansion: if one adds 5 places, a count
        // of 3 shows 15. The price is asked for the whole count, not multiplied here.
        gain_->format("UI_Knapsack_context1", count * bag.CanAddCapacity());
        cost_->InitByRes(Knapsack::ConsumeType(), bag.Consume(count));
    }

    void buy() {
        // Closing comes first, or it would cancel a window that the callback opens.
        UIWindowMgr::close();
        if (data_.CallBack) data_.CallBack(countChg_->CurNum());
    }

    Ref<UIText> title_, desc_, gain_;
    Ref<UIComNumChg> countChg_;
    Ref<UI_ComRes> cost_;
    KnapsackBuyData data_;
};
LEGIONS_COMPONENT(UI_KnapsackBuy);

}  // namespace

void KnapsackUtil::Expansionknapsack(BagType type, std::function<void()> expanded) {
    // A bag that cannot grow is answered with a message, so the dialog does not open with nothing
    // to pick.
    if (!bagOf(type).IsCanAdd()) return UIDlgMgr::showMessage("ui_failTips_knapsackexpansion_alreadyfull");
    KnapsackBuyData data;
    data.Type = type;
    data.CallBack = [type, expanded = std::move(expanded)](uint32_t count) {
        AskRequestExpansion(type, count, expanded);
    };
    UIWindowMgr::open("UI_KnapsackBuy", std::move(data));
}

}  // namespace legions
