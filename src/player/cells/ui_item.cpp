/*
 * Turns the many ways to name a reward into one ItemInitData and has the display on the same node
 * draw it. The InitBy calls end in Initialize, while followThing goes to fill directly with its
 * own follow function. fill resets the cell and stores what Appear and the pointer handlers use
 * later. Listening needs both a follow function and the Listen setting.
 */
#include "player/cells/ui_item.h"

#include "core/text/string_util.h"
#include "player/cells/item_initializers.h"
#include "player/items/item_needs.h"
#include "player/rewards/rwd_util.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UIItem);

UIItemDisplay& UIItem::Display() const {
    // Looked up on first use and kept; the node must carry a display, since the result is used
    // unchecked.
    if (!display_) display_ = node().get<UIItemDisplay>();
    return *display_;
}

void UIItem::Initialize(const ItemInitData& data) {
    fill(data, data.Type == E_g_reward_type::item ? std::function<void()>([this] { followItem(); }) : nullptr);
}

void UIItem::fill(const ItemInitData& data, std::function<void()> follow) {
    UIItemDisplay& display = Display();
    // Comes before SetTrace, which reads the setting. It stays on for later fillings.
    if (data.NeedCount != 0 && canBeTraced(data.Type)) Setting().NeedTrace = true;
    // The reset drops the old handlers, so it must run before SetTips adds the new ones.
    display.ResetToDefault();
    TryClear();
    data_ = data;
    follow_ = std::move(follow);
    MarkBeReady();
    TryListen();
    display.SetTips(data.Type, data.Id);
    display.SetTrace(data.Type, data.Id);
    drawReward(display, data);
}

void UIItem::Appear() {
    EventBehaviour::Appear();
    if (follow_ && Setting().Listen) follow_();
}

void UIItem::followItem() {
    // An item without a table row keeps the count it was filled with.
    if (!g_item_k.contains(data_->Id)) return;
    ItemState& state = *PlayerState::current().feature<Items>().at(data_->Id);
    const auto showCount = [this](ItemState& item) { Display().SetCount(item.count(), data_->NeedCount); };
    // Draws the current count at once, then again on each update. The needed count stays that of
    // the filling: with 5 needed, going from 3 to 4 held redraws 4 against 5.
    showCount(state);
    listen(state.eventUpdate, showCount);
}

void UIItem::execute(PointerEventKind kind) const {
    // Before the first filling there is no id, so a tap does nothing.
    if (data_) Events().Excute(kind, data_->Id);
}

void UIItem::InitByReward(KeyPart type, uint32_t id, uint32_t count, uint32_t needCount) {
    ItemInitData data = ItemInitData::of(static_cast<uint8_t>(type.value), id, count);
    data.NeedCount = needCount;
    Initialize(data);
}

void UIItem::InitByItem(const cs_item& item) {
    InitByItem(item.id, item.count);
}

void UIItem::InitByItem(const ItemState& state) {
    // The third argument picks the overload that turns Listen on; the cs_item version above does
    // not.
    InitByItem(state.id(), state.count(), 0);
}

void UIItem::InitByItem(const ItemNeed& need) {
    // A need without a state leaves the cell as it was.
    if (need.state) InitByItem(need.state->id(), need.state->count(), need.needCount);
}

void UIItem::InitByItem(uint16_t id, uint32_t count, uint32_t needCount) {
    Setting().Listen = true;
    InitByReward(E_g_reward_type::item, id, count, needCount);
}

void UIItem::InitByRes(KeyPart type, uint32_t count) {
    // For a resource, the kind takes the place of the reward id.
    InitByReward(E_g_reward_type::resource, static_cast<uint8_t>(type.value), count);
}

void UIItem::InitByRes(const cs_resource& res) {
    InitByRes(res.type, res.value);
}

void UIItem::InitByHero(uint16_t id) {
    Initialize(ItemInitData::of(idOf(E_g_reward_type::hero), id, 1, true));
}

void UIItem::InitByHero(uint16_t id, uint32_t count, uint32_t needCount) {
    InitByReward(E_g_reward_type::hero, id, count, needCount);
}

void UIItem::InitByHero(uint16_t id, uint8_t level, uint8_t stage, bool hideCount) {
    Initialize(ItemInitData::of(idOf(E_g_reward_type::hero), id, 0, hideCount));
    // Written after Initialize, whose reset would wipe them.
    Display().SetLevel(StringUtil::ToLocal("ui_common_level") + std::to_string(level));
    Display().SetStage(StringUtil::Plus, stage);
}

void UIItem::InitByHeroEquip(uint16_t id, uint32_t count, uint32_t needCount) {
    InitByReward(E_g_reward_type::hero_equip, id, count, needCount);
}

void UIItem::InitByHeroTreasure(uint16_t id, uint32_t count, uint32_t needCount) {
    InitByReward(E_g_reward_type::hero_magic_weapon, id, count, needCount);
}

std::vector<Ref<UIItem>> fillRewardCells(Node& container, UIItem& cellTemplate, const cs_rewards& rewards) {
    return fillCells(container, cellTemplate, RwdUtil::ToListingRwd(rewards, true, true),
                     [](UIItem& cell, const ListingRwd& row) { cell.InitByReward(row); });
}

void UIItem::followThing(E_g_reward_type type, uint16_t id, Event<>& changed, const std::function<void()>& showMarks) {
    Setting().Listen = true;
    // Event is captured by reference but showMarks by copy, so the stored function holds whatever
    // showMarks owns.
    fill({.Type = type, .Id = id}, [this, &changed, showMarks] {
        showMarks();
        listen(changed, showMarks);
    });
}

}  // namespace legions
