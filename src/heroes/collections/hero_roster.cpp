/*
 * Holds the player's heroes by guid and the kinds ever gathered, and keeps both in step with the
 * server. The snapshot fills them without counting power, which waits for the last player step;
 * later pushes add, update or remove heroes and raise events. A recount of all heroes shares the
 * summed buffs for as long as it runs. Recycling and inheritance are checked here before a request
 * goes out, and neither changes the roster directly.
 */
#include "heroes/collections/hero_roster.h"

#include "base/failure.h"
#include "core/session/svr_push_msg.h"
#include "heroes/collections/capacities.h"
#include "heroes/growth/hero_training.h"
#include "heroes/hero_hooks.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_util.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/rewards/reward_hooks.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "player/state/request_in_turns.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/rules/inheritance_rules.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

const PlayerFeature<HeroRoster> feature;

const auto maxLevel = RewardHooks::heroMaxLevel.fill(&HeroRoster::heroMaxLevel);

// Last, since line-ups, the guide, titles, professions and mounts all count.
const PlayerStep firstCountOfPower(powerCounted, "firstCountOfPower", [](PlayerState& player, const cs_player_state&) {
    player.feature<HeroRoster>().UpdateAllHeroPropertyPower();
});

const FeaturePush<cs_s_push_type::update_hero> handle_hero_update(&HeroRoster::updateHero);

// A push for a hero who is not in the roster is ignored, here and for the sky eye data below.
const SvrPushMsg<cs_s_push_type::soldier_update> soldier_update([](PlayerState& player,
                                                                   const cs_soldiers_update& change) {
    if (const HeroPtr hero = player.feature<HeroRoster>().find(change.guid)) hero->update_soldier(change);
});

const SvrPushMsg<cs_s_push_type::update_sky_eye_data> update_sky_eye_data([](PlayerState& player,
                                                                             const cs_sky_eye_task_data& data) {
    if (const HeroPtr hero = player.feature<HeroRoster>().find(data.hero_guid)) hero->updateSkyEye(data);
});

bool isKnownHero(uint16_t id) {
    if (g_hero_k.contains(id)) return true;
    logWarning("the server names hero {}, which has no row", id);
    return false;
}

}  // namespace

HeroRoster::HeroRoster(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_hero& record : snapshot.heros) {
        // Heroes without a row are left out, and of two records with the same guid the first wins.
        if (isKnownHero(record.id) && !find(record.guid)) add(record, true);
    }
    // Copied straight into the list instead of through UpdateHeroGather, which would start a count
    // of power for each new kind.
    std::ranges::copy_if(snapshot.hero_gather_record, std::back_inserter(gathered_), isKnownHero);
}

HeroPtr HeroRoster::add(const cs_hero& record, bool isInit) {
    const auto hero = std::make_shared<HeroState>(&ps_, record, isInit);
    heroes_.Add(record.guid, hero);
    return hero;
}

HeroPtr HeroRoster::at(uint64_t guid) const {
    if (!heroes_.ContainsKey(guid)) fail("the player has no hero {}", guid);
    return find(guid);
}

int HeroRoster::capacity_hero() const {
    return bagCapacity(ps_, E_g_knapsack_expansion::hero);
}

// The reach is one level past the last row whose player level is met, but no further than the last
// row. Take rows 1, 2 and 3 that need player levels 1, 5 and 10: player level 1 gives 2, level 5
// gives 3, and level 10 would give 4 but is held at 3. Below the first need the result is 0. The
// rows must ascend by level, since each match overwrites the one before.
int HeroRoster::heroMaxLevel(int playerLevel) {
    int reach = 0;
    int last = 0;
    for (const g_hero_level& row : g_hero_level_k) {
        if (row.need_player_level <= playerLevel) reach = row.level + 1;
        last = std::max<int>(last, row.level);
    }
    return std::min(reach, last);
}

uint8_t HeroRoster::getSkillMaxLevel(uint32_t skillId) {
    return highestOf(g_hero_skill_level_k, &g_hero_skill_level::level,
                     [&](const auto& row) { return row.id == skillId; });
}

void HeroRoster::updateHero(const cs_hero& record) {
    const HeroPtr known = find(record.guid);
    if (record.id == 0) {
        // Removing a hero who is not there does nothing and raises no event.
        if (!known) return;
        // The equipment is cleared while the hero is still in the roster. The event comes after
        // the removal, and the pointer in known keeps him alive for its listeners.
        known->ClearEquipWeapon();
        heroes_.Remove(record.guid);
        return eventDeleteHero.raise(known);
    }
    // This also drops a record for a hero already held, who then keeps his former data.
    if (!isKnownHero(record.id)) return;
    if (known) return known->update(record);

    // The hero is added before the event is raised, so that listeners can find him by guid.
    eventNewHero.raise(add(record, false));
    // Has to be asked before UpdateHeroGather, which puts the id into the list and would make
    // every kind look familiar.
    if (std::ranges::count(gathered_, record.id) == 0) HeroHooks::firstOfItsKind(ps_, record.id);
    UpdateHeroGather(record.id);
    if (IsFullHero()) UIDlgMgr::messageBox(nullptr, "ui_failTips_heroWillFull");
}

void HeroRoster::UpdateAllHeroPropertyPower() {
    // An empty map switches on the sharing of sums in globalBuffProperties.
    summedBuffs_.emplace();
    // One hero with a missing row must not leave the others without power.
    for (const HeroPtr& hero : heroes_.Values())
        guarded("counting a hero's power", [&] { hero->UpdateHeroPropertyPower(); });
    // Dropped at once, since a map that stayed would go on giving these sums after the buffs had
    // changed.
    summedBuffs_.reset();
}

// The first hero who is missing or may not be recycled decides the answer. The price is added up
// in any case but matters only when pieces are to be retained: with two such heroes at 50 diamonds
// each, 90 diamonds give NotEnoughResource and 100 are enough. If none of them can retain a piece,
// the answer is NotHaveCanRetainHero.
HeroRoster::E_CanDisintegrate HeroRoster::canDisintegrate(const Guids& guids, bool isRetainPiece) const {
    using enum E_CanDisintegrate;
    if (guids.empty()) return NotZero;
    uint32_t price = 0;
    for (const uint64_t guid : guids) {
        const HeroPtr hero = find(guid);
        if (!hero) return NotHaveHero;
        if (!hero->growth<HeroTraining>().CanDisintegrate()) return CanNotDisintegrate;
        if (hero->growth<HeroTraining>().CanRetainPiece()) price += HeroUtil::GetRetainPieceNeedDiamond();
    }
    if (!isRetainPiece) return OK;
    if (price == 0) return NotHaveCanRetainHero;
    return ps_.diamond() < price ? NotEnoughResource : OK;
}

void HeroRoster::disintegrate(const Guids& guids, VerdictWith<cs_rewards> answered, bool isRetainPiece,
                              cs_hero_disintegrate_type resType) const {
    // The verdict covers the whole list before it is divided into messages of limited length. The
    // two options are captured by value, so each message carries the same ones.
    requestInTurns<cs_request_type::hero_disintegrate>(
        Verdict::of(canDisintegrate(guids, isRetainPiece), E_CanDisintegrate::OK, recycleHeroWords), guids,
        mostEntriesOf<cs_hero_disintegrate>("hero_guid_list"),
        [isRetainPiece, resType](Guids these) {
            return cs_hero_disintegrate{std::move(these), isRetainPiece, resType};
        },
        std::move(answered), recycleHeroWords);
}

// Both guids must be in the roster, since at() throws; mayInherit looks them up first for that
// reason. The cost row is chosen by the giver's rarity and stage, and the target's stage plays no
// part.
HeroRoster::E_CanHeroInherit HeroRoster::CanHeroInherit(uint64_t source, uint64_t target) const {
    using enum E_CanHeroInherit;
    if (!FuncIsOpen(ps_, E_g_function::recycle_hero_inherit)) return FunctionLock;
    const HeroPtr giver = at(source);
    if (giver->rarity() != at(target)->rarity() || giver->rarity() < kLeastRarityOfInheritance) return RarityError;
    const g_hero_inherit& cost = g_hero_inherit_k.at(giver->rarity(), giver->stage());
    return isEnoughItem(ps_, cost.need_item_id, cost.need_item_cnt) ? OK : NotEnoughItem;
}

Verdict HeroRoster::mayInherit(uint64_t source, uint64_t target) const {
    using enum E_CanHeroInherit;
    // The value is borrowed from the recycling enum, because E_CanHeroInherit has none for a
    // missing hero.
    if (!find(source) || !find(target)) return Refusal(inheritWords, E_CanDisintegrate::NotHaveHero);
    const E_CanHeroInherit check = CanHeroInherit(source, target);
    // These two refusals carry a complete text name. FunctionLock falls through to the last line
    // and takes its words from inheritWords.
    if (check == RarityError) return Refusal(inheritTexts, std::string("ui_generalrecycel_generalinherit_rarityerror"));
    if (check == NotEnoughItem)
        return Refusal(inheritTexts, std::string("ui_generalrecycel_generalinherit_notenoughtitem"));
    return Verdict::of(check, OK, inheritWords);
}

void HeroRoster::HeroInherit(uint64_t source, uint64_t target, Answer answered) const {
    requestIf<cs_request_type::hero_inherit>(mayInherit(source, target), {source, target}, std::move(answered),
                                             inheritWords);
}

}  // namespace legions
