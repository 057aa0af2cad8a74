/*
 * Holds the rules of one piece of equipment: what it may do next, what that costs, and what
 * recycling it gives back. Actions follow one path: a check reads the record, the table rows and
 * the player's stock, its result becomes a verdict, and requestIf gets that verdict with the
 * message. Levels, inlay and stars are not changed by these requests; the new state comes in
 * through update(), which replaces the record, drops the cached properties and then notifies.
 * Checks that involve the player go through owner(), so they need a piece that has one.
 */
#include "heroes/gear/hero_equip_state.h"

#include "base/failure.h"
#include "base/log.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/gear_info.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_util.h"
#include "player/functions/func_util.h"
#include "player/items/items.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "protocol/messages/rewards.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

// StarAddInlay fills its map up to this stage, so callers find the keys 0 to 10.
constexpr uint8_t kMostStars = 10;

TemplateIds piecesOf(const g_hero_equip_suits& suit) {
    return {suit.hero_equip0_id, suit.hero_equip1_id, suit.hero_equip2_id, suit.hero_equip3_id};
}

}  // namespace

// The row is looked up through equip_.id because the record has been moved from by then; this
// relies on equip_ being declared before stat_. The id must have a row, which isKnown tests
// beforehand.
HeroEquipState::HeroEquipState(PlayerState* ps, cs_hero_equip record)
    : ps_(ps), equip_(std::move(record)), stat_(g_hero_equip_k.at(equip_.id)) {}

bool HeroEquipState::isKnown(const cs_hero_equip& record) {
    if (g_hero_equip_k.contains(record.id)) return true;
    logWarning("the server names equipment {}, which has no row", record.id);
    return false;
}

// Previews are built with a null player, so the pointer is checked here before it is dereferenced.
PlayerState& HeroEquipState::owner() const {
    if (!ps_) fail("equipment {} is not the player's", id());
    return *ps_;
}

// The reference to the table row is bound once, so the new record must have the same id as the old
// one.
void HeroEquipState::update(cs_hero_equip record) {
    // The exchange hands back the old record, whose cultivation is kept for comparing the rolls
    // before and after the push.
    prevCultivateResult_ = std::exchange(equip_, std::move(record)).cultivate;
    // The cache goes first, so that whatever the events and the wearer's power read is computed
    // from the new record. The piece's own event comes last, when the wearer's power is already up
    // to date.
    propertyDict_.reset();
    owner().feature<HeroGear>().eventSevenDayHeroEquipUpdate.raise();
    if (const HeroPtr wearer = owner().feature<HeroRoster>().find(heroGuid_)) wearer->UpdateHeroPropertyPower();
    eventUpdate.raise();
}

CommonInfo HeroEquipState::GetCommonInfo(CommonInfoType type) const {
    return commonInfoOf(*this, stat_, type, {});
}

const g_hero_equip_levelup* HeroEquipState::getLevelupStat(int level) const {
    return g_hero_equip_levelup_k.findIf([&](const g_hero_equip_levelup& row) {
        return row.level == level && row.rarity == stat_.rarity && row.type == stat_.type;
    });
}

const g_hero_equip_levelup_condition& HeroEquipState::levelupConditionStat(int level) const {
    return g_hero_equip_levelup_condition_k.at(id(), level);
}

// Looks one player level ahead: at player level 10, rows that need level 11 still count. This is a
// bound to show, and canLevelup still compares with the player's real level.
uint8_t HeroEquipState::curMaxLevel() const {
    const int reach = owner().level() + 1;
    return highestOf(g_hero_equip_levelup_condition_k, &g_hero_equip_levelup_condition::level,
                     [&](const auto& row) { return row.equip_id == id() && row.need_player_level <= reach; });
}

// The target level must have a row, and each level on the way is checked and paid for. From level
// 3 with a count of 2, level 5 must exist, and the conditions of 3 and 4 are added up. Too low a
// player level is reported before a lack of money.
HeroEquipState::E_CanLevelUp HeroEquipState::canLevelup(int count) const {
    using enum E_CanLevelUp;
    if (!isOnHero()) return NotEquiped;
    if (!getLevelupStat(level() + count)) return InvalidLevel;
    uint64_t price = 0;
    for (int from = level(); from < level() + count; ++from) {
        if (owner().level() < levelupConditionStat(from).need_player_level) return NotEnoughPlayerLevel;
        price += levelupConditionStat(from).need_money;
    }
    return owner().playerMoney() < price ? NotEnoughMoney : OK;
}

// The check and the message must agree on the count, here 1. A lack of money is turned into a
// refusal that names the currency, while the other results are worded by equipWords.
void HeroEquipState::levelup(VerdictWith<cs_hero_equip_levelup_resp> answered) const {
    const E_CanLevelUp check = canLevelup(1);
    const Verdict verdict = check == E_CanLevelUp::NotEnoughMoney ? Refusal::lacking(E_g_res_type::money)
                                                                  : Verdict::of(check, E_CanLevelUp::OK, equipWords);
    requestIf<cs_request_type::hero_equip_levelup>(verdict, {guid(), 1}, std::move(answered), equipWords);
}

// The items run from the first to the fourth global, and refundInlay searches them from the back,
// so their values must rise in this order.
std::array<HeroEquipState::InlayGam, 4> HeroEquipState::InlayItems() {
    using enum E_g_global_var;
    return {{{globalItemId(hero_equip_inlay_item0_id), globalCount(hero_equip_inlay_item0_afford), 1},
             {globalItemId(hero_equip_inlay_item1_id), globalCount(hero_equip_inlay_item1_afford), 2},
             {globalItemId(hero_equip_inlay_item2_id), globalCount(hero_equip_inlay_item2_afford), 3},
             {globalItemId(hero_equip_inlay_item3_id), globalCount(hero_equip_inlay_item3_afford), 4}}};
}

const g_hero_equip_inlay_condition* HeroEquipState::inlayConditionStat() const {
    return g_hero_equip_inlay_condition_k.find(inlayLevel());
}

uint8_t HeroEquipState::curMaxInlayLevel() const {
    return highestOf(g_hero_equip_inlay_k, &g_hero_equip_inlay::level,
                     [&](const auto& row) { return row.equip_id == id(); });
}

// Counts the inlay steps below the last level that each star stage permits. If the last level is 3
// and the steps from 0, 1 and 2 need 0, 0 and 1 stars, stage 0 gives 2 and stage 1 gives 3.
std::map<uint8_t, int> HeroEquipState::StarAddInlay() const {
    std::map<uint8_t, int> levels;
    const uint8_t last = curMaxInlayLevel();
    for (uint8_t stars = 0; stars <= kMostStars; ++stars) {
        levels[stars] = static_cast<int>(std::ranges::count_if(g_hero_equip_inlay_condition_k, [&](const auto& row) {
            return row.level < last && row.need_star <= stars;
        }));
    }
    return levels;
}

// Covers the limits that do not depend on a gem. The condition row of the current level describes
// the step to the next one, so a missing condition and a missing next level both mean that the
// maximum is reached.
HeroEquipState::E_CanInlay HeroEquipState::CanInlayLimit() const {
    using enum E_CanInlay;
    if (!isOnHero()) return NotEquiped;
    if (!inlayStat()) return CanNotInlay;
    const auto* condition = inlayConditionStat();
    if (!condition) return AlreadyMaxInalyLevel;
    if (owner().level() < condition->need_player_level) return NotEnoughPlayerLevel;
    if (!g_hero_equip_inlay_k.contains(id(), inlayLevel() + 1)) return AlreadyMaxInalyLevel;
    // A piece without a star row reads as stage 0 here, which satisfies a step that needs no
    // stars.
    return NowStarState().stage < condition->need_star ? StarNotEnough : OK;
}

HeroEquipState::E_CanInlay HeroEquipState::canInaly(const InlayGam& gam) const {
    if (const auto limit = CanInlayLimit(); limit != E_CanInlay::OK) return limit;
    // Gems compare by ItemId alone, so the Value and Index of the argument play no part.
    if (std::ranges::count(InlayItems(), gam) == 0) return E_CanInlay::InvalidItemId;
    return isEnoughItem(owner(), gam.ItemId, 1) ? E_CanInlay::OK : E_CanInlay::NotEnoughItem;
}

// One gem of any kind is enough. Only NotEnoughItem moves on to the next gem; a limit such as too
// low a player level is the same for all four and ends the loop at once. If none is held,
// NotEnoughItem remains.
HeroEquipState::E_CanInlay HeroEquipState::canGhostInaly() const {
    E_CanInlay result{};
    for (const InlayGam& gam : InlayItems()) {
        result = canInaly(gam);
        if (result != E_CanInlay::NotEnoughItem) break;
    }
    return result;
}

void HeroEquipState::inlay(const InlayGam& gam, uint32_t count, Answer answered) const {
    // The check asks for one gem; more may be inlaid at once, and as many must be held.
    E_CanInlay result = canInaly(gam);
    if (result == E_CanInlay::OK && !isEnoughItem(owner(), gam.ItemId, count)) result = E_CanInlay::NotEnoughItem;
    requestIf<cs_request_type::hero_equip_inlay>(refusingNone(count, Verdict::of(result, E_CanInlay::OK, equipWords)),
                                                 {guid(), gam.ItemId, count}, std::move(answered), equipWords);
}

void HeroEquipState::ghostInlay(uint64_t inlayLevel, Answer answered) const {
    requestIf<cs_request_type::hero_equip_ghost_inlay>(Verdict::of(canGhostInaly(), E_CanInlay::OK, equipWords),
                                                       {guid(), inlayLevel}, std::move(answered), equipWords);
}

const g_hero_equip_add_star& HeroEquipState::NowStarState() const {
    // The blank row is static because a reference to it is returned.
    static const g_hero_equip_add_star nullStarState{};
    const auto* row = getStarStat(starValue());
    return row ? *row : nullStarState;
}

bool HeroEquipState::IsOpenAddStar() const {
    // A row for stage 1 shows that this kind of equipment can have stars at all; the function must
    // be open as well.
    return getStarStat(1) && !FuncUtil::IsFuncDisabledOrLocked(E_g_function::hero_equip_star_up);
}

uint32_t HeroEquipState::EquipsNum() const {
    return static_cast<uint32_t>(std::ranges::count_if(
        owner().feature<HeroGear>().heroEquipStates(),
        [&](const auto& entry) { return entry.Value->id() == id() && !entry.Value->isOnHero(); }));
}

// The piece itself must be worn, and EquipsNum counts only unworn ones, so it never counts as its
// own material.
HeroEquipState::E_CanAddStar HeroEquipState::IsCanAddStar() const {
    using enum E_CanAddStar;
    if (!isOnHero()) return NotEquiped;
    const auto* next = NextStarState();
    if (!next) return NotNext;
    if (owner().level() < next->need_player_level) return NotEnoughPlayerLevel;
    if (EquipsNum() < next->need_same_cnt) return EquipNotEnough;
    return canPay(owner(), next->need_res_type, next->need_res_value) ? OK : ResNotEnough;
}

Verdict HeroEquipState::mayAddStar() const {
    const E_CanAddStar check = IsCanAddStar();
    // The next row can be dereferenced here because ResNotEnough is returned only after that row
    // was found.
    if (check == E_CanAddStar::ResNotEnough) return Refusal::lacking(E_g_res_type{NextStarState()->need_res_type});
    return Verdict::of(check, E_CanAddStar::OK, starUpWords);
}

void HeroEquipState::RequestAddStar(Answer answered, const Guids& equipList) const {
    requestIf<cs_request_type::hero_equip_add_star>(mayAddStar(), {guid(), equipList}, std::move(answered),
                                                    starUpWords);
}

bool HeroEquipState::belongsTo(const g_hero_equip_suits& suit) const {
    return id() == suit.hero_equip0_id || id() == suit.hero_equip1_id || id() == suit.hero_equip2_id ||
           id() == suit.hero_equip3_id;
}

// Bonuses that need the same number of pieces stand next to each other, in rising order; SuitInfos
// relies on both.
std::array<std::pair<uint8_t, HeroEquipState::PropInfo>, 6> HeroEquipState::bonusesOf(const g_hero_equip_suits& suit) {
    return {{{2, {suit.two_prop0_type, suit.two_prop0_value}},
             {2, {suit.two_prop1_type, suit.two_prop1_value}},
             {3, {suit.three_prop0_type, suit.three_prop0_value}},
             {3, {suit.three_prop1_type, suit.three_prop1_value}},
             {4, {suit.four_prop0_type, suit.four_prop0_value}},
             {4, {suit.four_prop1_type, suit.four_prop1_value}}}};
}

const g_hero_equip_suits* HeroEquipState::GetSuitStat() const {
    return g_hero_equip_suits_k.findIf([&](const g_hero_equip_suits& suit) { return belongsTo(suit); });
}

std::optional<HeroEquipState::SuitInfo> HeroEquipState::SuitInfos() const {
    const g_hero_equip_suits* suit = GetSuitStat();
    if (!suit) return std::nullopt;
    SuitInfo info{.SuitName = suit->name, .Equips = piecesOf(*suit)};
    for (const auto& [pieces, bonus] : bonusesOf(*suit)) {
        if (bonus.Type == 0 || bonus.Value == 0) continue;
        // A new group opens only when the count differs from the last one. With one bonus for 2
        // pieces and two for 3, there are two groups, holding one and two bonuses. Blank bonuses
        // are skipped first, so no group is empty.
        if (info.Buffs.empty() || info.Buffs.back().Count != pieces) info.Buffs.push_back({pieces});
        info.Buffs.back().Props.push_back(bonus);
    }
    // The first group has the lowest count because the bonuses come in rising order. Without any
    // bonus it stays 0.
    if (!info.Buffs.empty()) info.LeastSuitCount = info.Buffs.front().Count;
    return info;
}

// Computed on first use and kept until update() or an answered roll resets it, after which a
// reference taken earlier is no longer valid.
const PropertyMap& HeroEquipState::propertyDict() const {
    if (!propertyDict_) {
        propertyDict_ = std::make_unique<PropertyMap>(equipProperties(equip_));
    }
    return *propertyDict_;
}

// Only computes the list; nothing is removed and canDisintegrate is not consulted. The base value
// of the piece comes first, then what was spent on levels, inlay, cultivation and stars.
cs_rewards HeroEquipState::DisintegrateCSRewards() const {
    cs_rewards refund;
    refund.resources.push_back(
        {stat_.piece_disintegrate_res_type, stat_.piece_disintegrate_res_value * stat_.piece_item_cnt});
    uint32_t money = 0;
    // A condition row is the price of leaving its level, so a piece at level 3 gives back rows 0,
    // 1 and 2.
    for (int from = 0; from < level(); ++from) money += levelupConditionStat(from).need_money;
    refund.resources.push_back({idOf(E_g_res_type::money), money});
    refundInlay(refund);
    refundCultivation(refund);
    refundStars(refund);
    return refund;
}

// Turns the inlay value back into gems, largest first. With gems worth 1, 10, 100 and 1000, a
// value of 230 gives two of 100 and three of 10.
void HeroEquipState::refundInlay(cs_rewards& refund) const {
    // The record's own value is only the starting sum; the needs of the levels already passed,
    // scaled by rarity, are added to it.
    uint32_t value = inlayValue();
    for (int from = 0; from < inlayLevel(); ++from)
        value += HeroUtil::RarityConsumeValue(stat_.rarity, g_hero_equip_inlay_condition_k.at(from).need_value);
    const auto gams = InlayItems();
    while (value != 0) {
        // Gems worth 0 are passed over, since the value is divided by the gem found. Each round
        // leaves a remainder smaller than that gem, so the loop ends. If no gem fits the
        // remainder, the error is logged and the gems already added stay in the refund.
        const auto largest = std::find_if(gams.rbegin(), gams.rend(),
                                          [&](const InlayGam& gam) { return gam.Value != 0 && gam.Value <= value; });
        if (largest == gams.rend()) return logError("出错了，镶嵌消耗的道具列表提供的值不是倍数关系!!");
        refund.items.push_back({largest->ItemId, value / largest->Value});
        value %= largest->Value;
    }
}

// Sums the rows up to the present stage and returns the consumed copies as piece items. If stages
// 1 and 2 took 1 and 2 copies and a piece is worth 10 items, stage 2 gives back 30.
void HeroEquipState::refundStars(cs_rewards& refund) const {
    if (starValue() == 0) return;
    uint32_t copies = 0;
    for (const g_hero_equip_add_star* star : g_hero_equip_add_star_k.rowsOf(id())) {
        if (star->stage > starValue()) continue;
        // The row of star 0, where every piece begins, costs nothing.
        if (star->need_res_value != 0) refund.resources.push_back({star->need_res_type, star->need_res_value});
        copies += star->need_same_cnt;
    }
    refund.items.push_back({stat_.piece_item_id, copies * stat_.piece_item_cnt});
}

}  // namespace legions
