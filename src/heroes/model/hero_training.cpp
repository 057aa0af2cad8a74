// A hero's experience, and whether it may be used up.
#include "base/math/rounding.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/hero_hooks.h"
#include "heroes/model/hero_util.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/story.h"

namespace legions {
namespace {

// Scale of the fixed-point numbers in expedition records: 1 is stored as 4096.
constexpr float kFixedPointOne = 4096;

/// The card's own worth, and all that it has been fed since `firstLevel`.
uint32_t worthOf(const HeroState& hero, int firstLevel) {
    uint32_t worth = hero.rarityStat().afford_exp + hero.exp();
    // Cards of the exp type are worth an extra amount set by their rarity.
    if (hero.type() == E_g_hero_type::exp) worth += hero.rarityStat().exp_afford_exp;
    // The row of the current level is left out, because progress within it is already in exp(). A
    // hero of level 3 adds rows 0, 1 and 2 when firstLevel is 0, but only 1 and 2 when it is 1.
    for (int level = firstLevel; level < hero.level(); ++level) worth += g_hero_level_k.at(level).need_exp;
    return worth;
}

}  // namespace

uint32_t HeroState::GetHeroExp() const {
    return worthOf(*this, 0);
}

// Starts at level 1, so for a hero of level 1 or more it is lower than GetHeroExp by what row 0
// needs.
uint32_t HeroState::DisintegrateAffordExp() const {
    return worthOf(*this, 1);
}

// Protection counts here but not in in_ba_allKind; the competition line-up counts there but not
// here.
bool HeroState::CanBeDestroy() const {
    return !(InBattleArray || InArenaBattleArray || InPVPBattleArray || InHegemonyBattleArray || isProtect());
}

bool HeroState::in_ba_allKind() const {
    return InBattleArray || InArenaBattleArray || InPVPBattleArray || InHegemonyBattleArray || InCompetitionBattleArray;
}

// Without ps_ the hook is not asked and the answer is false.
bool HeroState::InRealTimeFightArray() const {
    return ps_ && HeroHooks::inRealTimePool(*ps_, hero_guid());
}

// The order of the checks decides which reason is reported: the list, then each hero in turn, then
// the money, then the level. A hero at its cap whose owner is also short of money therefore gets
// NotEnoughMoney.
HeroState::E_CanAddExp HeroState::canUseExpItem(const Guids& heroGuidL) const {
    using enum E_CanAddExp;
    if (heroGuidL.empty()) return IsZeroCnt;
    uint32_t gained = 0;
    for (const uint64_t guid : heroGuidL) {
        const HeroPtr food = owner().feature<HeroRoster>().find(guid);
        if (!food) return NotHaveHero;
        // This reason also covers a protected hero, since CanBeDestroy refuses both.
        if (!food->CanBeDestroy()) return InvalidBattleArray;
        if (!food->CanBeTrain()) return CanNotByTrain;
        gained += food->GetHeroExp();
    }
    // The price depends on the rarity of the hero that is fed and on the summed worth of those it
    // consumes.
    if (owner().playerMoney() < HeroUtil::RarityConsumeValue(rarity(), gained)) return NotEnoughMoney;
    // At the cap a hero may still fill its last level.
    const int cap = HeroRoster::heroMaxLevel(owner().level());
    // With a cap of 30, level 29 passes, level 30 passes only while exp() is below needExp(), and
    // level 31 is refused.
    return level() < cap || (level() == cap && exp() < needExp()) ? OK : AlreadyMaxLevel;
}

void HeroState::addExp(const Guids& heroGuidL, Done done) const {
    requestIf<cs_request_type::hero_add_exp>(canUseExpItem(heroGuidL) == E_CanAddExp::OK, {hero_guid(), heroGuidL},
                                             std::move(done));
}

void HeroState::setProtect(Done done) const {
    request<cs_request_type::hero_protect>({hero_guid()}, std::move(done));
}

const cs_expedition_player_hero* HeroState::expeditionInfo() const {
    return HeroHooks::expeditionInfo(hero_guid());
}

int64_t HeroState::remainHp() const {
    const auto* remains = expeditionInfo();
    // Without an expedition record the hero counts as unhurt. The maximum is scaled to match
    // fp_remain_hp, so 100 points become 409600.
    return remains ? remains->fp_remain_hp : toInteger<int64_t>(heroHPMax() * kFixedPointOne);
}

// Unlike health, fury without a record starts from 0.
int64_t HeroState::remainFury() const {
    const auto* remains = expeditionInfo();
    return remains ? remains->fp_remain_fury : 0;
}

}  // namespace legions
