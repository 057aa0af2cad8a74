// The pay box's page of the events: one chest or ten for their price, the single one free at times, what a chest can
// give, the run's time left and the lucky openings of the whole server as they happen. A paid opening bursts the chest
// open; a tap on it shows the loot.
#include "activities/events/open_box/open_box_texts.h"
#include "activities/events/open_box/open_pay_box_state.h"
#include "activities/events/open_box/windows/open_box_info_list_data.h"
#include "activities/events/show_reward.h"
#include "activities/hub/hub_page.h"
#include "core/text/string_util.h"
#include "engine/text/markup.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::open_pay_box, "UI_OpenBox");

/// From this many rows on, the lucky list moves to show the newest.
constexpr size_t kRowsBeforeMoving = 7;

OpenPayBoxState& box() {
    return PlayerState::current().feature<OpenPayBoxState>();
}

const g_open_pay_box* priceRow(uint8_t chests) {
    return g_open_pay_box_k.find(chests);
}

/// A lucky opening: who, and what when the server names a prize.
class UI_OpenBoxLuck final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Name", name_);
        f.field("Res", res_);
    }

    void init(const cs_open_pay_box_msg& message) {
        name_->setMarkup(StringUtil::ToLocal("ui_openboxcongrats", escapeMarkup(message.playerName)));
        if (message.reward_type != 0)
            res_->setMarkup(StringUtil::ToLocal("ui_openboxcongrats1") + " " +
                            OpenBoxTexts::prize(message.reward_type, message.itemId, message.sum));
    }

private:
    Ref<UIText> name_, res_;
};
LEGIONS_COMPONENT(UI_OpenBoxLuck);

/// The chest bursting open; a tap runs what was left for it.
class UI_OpenboxEvent final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Mask", mask_);
        f.method("OnClick", &UI_OpenboxEvent::OnClick);
    }

    void cb(std::function<void()> action) { p_ = std::move(action); }

private:
    void OnClick() {
        if (!p_) return;
        auto action = std::exchange(p_, {});
        action();
        mask_->setActive(false);
    }

    Ref<Node> mask_;
    std::function<void()> p_;
};
LEGIONS_COMPONENT(UI_OpenboxEvent);

class UI_OpenBox final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("CellHeight", CellHeight);
        f.field("Spacing", Spacing);
        f.field("Item", item_);
        f.field("time", time_);
        f.field("Gratis", gratis_);
        f.field("One", one_);
        f.field("Items", items_);
        f.field("Load1", load1_);
        f.field("Load2", load2_);
        f.field("luck", luck_);
        f.field("Luck", luckList_);
        f.field("Mask", mask_);
        f.field("effect", effect_);
        f.field("Box", box_);
        f.field("FreeDesc", freeDesc_);
        f.field("FreeObject", freeObject_);
        f.method("OnClick1", &UI_OpenBox::OnClick1);
        f.method("OnClick10", &UI_OpenBox::OnClick10);
        f.method("OnClickRule", &UI_OpenBox::OnClickRule);
        f.method("OnClickMyList", &UI_OpenBox::OnClickMyList);
    }

private:
    void onCreate() override {
        box().update_open_pay_box_msg_event.subscribe(this, &UI_OpenBox::updateLucklist);
        if (const g_open_pay_box* ten = priceRow(10)) load2_->InitByRes(ten->resources_type, ten->sum);
        showPrizes();
    }

    /// What a chest can give, without counts.
    void showPrizes() {
        for (const ListingRwd& prize :
             RwdUtil::ToListingRwd(show_reward(E_g_show_rewards_type::open_pay_box), true, true)) {
            UIItem& cell = copyOf(*item_, items_.get());
            cell.setActive(true);
            cell.InitByReward(prize.RwdType, prize.TemplateId);
        }
    }

    void onEnable() override {
        box().Request_Open_Pay_Box_Msg(onSuccess([self = keep(this)](const cs_open_pay_box_msg_list& list) {
            if (self) self->rebuildLucklist(list.msgL);
        }));
    }

    void rebuildLucklist(const std::vector<cs_open_pay_box_msg>& messages) {
        ObjectUtil::Clear(*luckList_, true);
        lucklist.clear();
        for (const auto& message : messages) addRow(message);
        updateTf();
    }

    void updateLucklist(const cs_open_pay_box_msg& message) {
        addRow(message);
        updateTf();
    }

    void addRow(const cs_open_pay_box_msg& message) {
        UI_OpenBoxLuck& row = copyOf(*luck_, luckList_.get());
        row.setActive(true);
        row.init(message);
        lucklist.emplace_back(&row);
    }

    /// From the seventh row on, the list's top stands its own height above the view's foot, so that the newest
    /// openings show at the bottom; the template hangs the list from its top and the view from its foot for this.
    void updateTf() {
        const size_t rows = lucklist.size();
        if (rows < kRowsBeforeMoving) return;
        const auto n = static_cast<float>(rows);
        luckList_->setLocalPosition({0, CellHeight * n - Spacing * (n - 1) + 0.2f, 0});
    }

    void update() override {
        OpenPayBoxState& state = box();
        if (const auto& end = state.Open_pay_box_is_openEndTimer()) time_->setText(end->remainDayStr());
        const bool free = state.open_pay_box_is_free();
        load1_->node().setActive(!free);
        one_->node().setActive(!free);
        gratis_->node().setActive(free);
        freeObject_->setActive(false);
        if (free) return;
        if (const g_open_pay_box* one = priceRow(1)) load1_->InitByRes(one->resources_type, one->sum);
        freeObject_->setActive(OpenPayBoxState::Is_open_free_time());
        freeDesc_->setText(state.Free_timer().remainDayStr());
    }

    void OnClick1() { apply(1); }
    void OnClick10() { apply(10); }

    void apply(uint8_t chests) {
        box().Buy_Pay_Box(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& reward) {
                              // Without the page there is no chest to burst; the loot shows all the same.
                              if (!self) return RwdUtil::LootRwds(reward, true, false);
                              self->burst(reward);
                          })),
                          chests);
    }

    void burst(const cs_rewards& reward) {
        box_->setActive(false);
        effect_->setActive(true);
        mask_->setActive(true);
        effect_->cb([self = keep(this), reward] {
            RwdUtil::LootRwds(reward, true, false);
            if (!self) return;
            self->effect_->setActive(false);
            self->mask_->setActive(false);
            self->box_->setActive(true);
        });
    }

    void OnClickRule() { UIWindowMgr::open("UI_Rule", Ruledata("ui_openboxruletitle", "ui_openboxrulecontent")); }

    void OnClickMyList() {
        box().Request_Open_Pay_Box_Msg(whileWaiting(onSuccess([](const cs_open_pay_box_msg_list& list) {
            UIWindowMgr::open("UI_OpenBoxInfoList", UI_OpenBoxInfoListOpenData(list));
        })));
    }

    float CellHeight = 30;
    float Spacing = 0;
    Ref<UIItem> item_;
    Ref<UIText> time_, gratis_, one_, freeDesc_;
    Ref<Node> items_, luckList_, mask_, box_, freeObject_;
    Ref<UI_ComRes> load1_, load2_;
    Ref<UI_OpenBoxLuck> luck_;
    Ref<UI_OpenboxEvent> effect_;
    std::vector<Ref<UI_OpenBoxLuck>> lucklist;
};
LEGIONS_COMPONENT(UI_OpenBox);

}  // namespace
}  // namespace legions
