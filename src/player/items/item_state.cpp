/*
 * Ties one item's table row to the count the player holds, and offers what can be done with it.
 * Each action pairs a const check, which returns an enum, with a request that turns that enum into
 * a Verdict and hands it to requestIf. The actions leave the count alone; it changes when update
 * brings a record from the server. The jade methods look up the jade table with this item's id, so
 * they are meant for items that have a row there.
 */
#include "player/items/item_state.h"

#include <algorithm>

#include "core/text/string_util.h"
#include "player/items/jade_words.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr uint32_t kMostBoxesAtOnce = 99;

// Goes by way of two tables: the item's type leads to a page id, and that id to the page. A type
// that is not listed gives null.
const g_backpack_page* pageOf(const g_item& item) {
    const auto* listed = g_backpack_page_types_k.findIf([&](const auto& row) { return row.type == item.type; });
    return listed ? g_backpack_page_k.find(listed->id) : nullptr;
}

}  // namespace

// pageOf reads item_, so item_ must stay declared before pageStat_ in the class: members are
// initialised in the order of their declaration.
ItemState::ItemState(PlayerState& player, uint16_t templateId)
    : ps_(player), item_(g_item_k.at(templateId)), pageStat_(pageOf(item_)) {}

void ItemState::update(const cs_item& record, bool triggerEvt) {
    // The record holds the new total, not a difference. It is stored before the event is raised,
    // so listeners read the new count.
    count_ = record.count;
    if (triggerEvt) eventUpdate.raise(*this);
}

CommonInfo ItemState::GetCommonInfo(CommonInfoType type) const {
    switch (type) {
        case CommonInfoType::rarity: return item_.rarity;
        case CommonInfoType::id:
        // Items of one kind are stacked and have no guid of their own, so the template id serves
        // for both.
        case CommonInfoType::guid: return id();
        case CommonInfoType::name: return StringUtil::ToLocal(item_.name);
        case CommonInfoType::nameKey: return item_.name;
        default: return 0;
    }
}

const g_itembox* ItemState::itemboxStat() const {
    return type() == E_g_item_type::itembox ? g_itembox_k.find(id()) : nullptr;
}

ItemState::E_CanOpenBox ItemState::canOpenBox(uint8_t index, uint32_t count) const {
    if (type() != E_g_item_type::itembox) return E_CanOpenBox::NotItembox;
    // The limit is the smaller of 99 and the number held: with 150 boxes up to 99 can be opened at
    // once, with 40 up to 40. Asking for more than are held is thus also InvalidCnt.
    if (count == 0 || count > std::min(kMostBoxesAtOnce, OpenBoxCntMax(index))) return E_CanOpenBox::InvalidCnt;
    return E_CanOpenBox::OK;
}

void ItemState::openBox(VerdictWith<cs_rewards_sweep> done, uint8_t index, uint32_t count) const {
    requestIf<cs_request_type::itembox_open>(Verdict::of(canOpenBox(index, count), E_CanOpenBox::OK, commonWords),
                                             {id(), index, count}, std::move(done));
}

ItemState::E_CanAddVipExp ItemState::CanAddVipExp(uint32_t count) const {
    if (count_ < count) return E_CanAddVipExp::NotEnoughItem;
    return g_item_vip_k.contains(id()) ? E_CanAddVipExp::OK : E_CanAddVipExp::TypeError;
}

void ItemState::AddVipExp(uint32_t count, Answer done) const {
    requestIf<cs_request_type::item_add_vip_exp>(
        refusingNone(count, Verdict::of(CanAddVipExp(count), E_CanAddVipExp::OK, commonWords)), {id(), count},
        std::move(done));
}

E_g_res_type ItemState::CompoundNeedResType() const {
    return E_g_res_type{g_hero_magic_item_jade_k.at(id()).compound_need_res_type};
}

uint16_t ItemState::CompoundJadeId() const {
    return g_hero_magic_item_jade_k.at(id()).compose_jade_id;
}

// The smallest of three limits: the global cap, what the jades allow and what the resource allows.
// With a cap of 100, 47 jades at 5 each and 2000 of a resource at 300 each, these are 100, 9 and
// 6, so the result is 6. Both divisors are tested for 0 first: no jades per compounding gives 0,
// while no price just drops the third limit.
uint32_t ItemState::MagicJadeCompoundMaxNum() const {
    const g_hero_magic_item_jade& jade = g_hero_magic_item_jade_k.at(id());
    if (jade.compose_num == 0) return 0;
    const auto cap = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::magic_jade_compose_max_num));
    const uint32_t most = std::min(cap, count_ / jade.compose_num);
    if (jade.compound_need_res_value == 0) return most;
    return std::min(most, ps_.getResourceValue(CompoundNeedResType()) / jade.compound_need_res_value);
}

uint32_t ItemState::getCompoundJadeNeedResNum(uint32_t times) const {
    return times * g_hero_magic_item_jade_k.at(id()).compound_need_res_value;
}

ItemState::E_CanMagicJadeCompound ItemState::CanMagicJadeCompound(uint32_t times) const {
    using enum E_CanMagicJadeCompound;
    if (CompoundJadeId() == 0) return CanNotCompound;
    // Widened to 64 bits so that a huge number of times cannot wrap round to a small need:
    // 1,000,000,000 times 5 would become 705,032,704 in 32 bits.
    if (count_ < uint64_t{times} * g_hero_magic_item_jade_k.at(id()).compose_num) return NotEnoughMageicJade;
    return ps_.isEnoughResource(CompoundNeedResType(), getCompoundJadeNeedResNum(times)) ? OK : ResNotEnough;
}

void ItemState::magicJadeCompound(VerdictWith<cs_rewards> done, uint32_t times) const {
    using enum E_CanMagicJadeCompound;
    const E_CanMagicJadeCompound result = CanMagicJadeCompound(times);
    // A lacking price is told with the offer to get more.
    const Verdict check =
        result == ResNotEnough ? Verdict(Refusal::lacking(CompoundNeedResType())) : Verdict::of(result, OK, jadeWords);
    requestIf<cs_request_type::magic_jade_compound>(refusingNone(times, check), {id(), times}, std::move(done));
}

}  // namespace legions
