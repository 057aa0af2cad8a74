// A hero's experience, and whether it may be used up.
#include "heroes/growth/hero_training.h"

#include "base/math/capped_sum.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_util.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"

namespace legions {
namespace {

/// The card's own worth, and all that it has been fed since `firstLevel`, at most what experience holds: as the server
/// takes it, a worth past the top is more than a player can pay to train on, never a wrapped little.
uint32_t worthOf(const HeroState& hero, int firstLevel) {
    uint32_t worth = cappedSum(hero.rarityStat().afford_exp, hero.exp());
    if (hero.type() == E_g_hero_type::exp) worth = cappedSum(worth, hero.rarityStat().exp_afford_exp);
    for (int level = firstLevel; level < hero.level(); ++level)
        worth = cappedSum(worth, g_hero_level_k.at(level).need_exp);
    return worth;
}

}  // namespace

uint32_t HeroTraining::GetHeroExp() const {
    return worthOf(hero_, 0);
}

uint32_t HeroTraining::DisintegrateAffordExp() const {
    return worthOf(hero_, 1);
}

bool HeroTraining::CanBeDestroy() const {
    return !hero_.keptByLineUp() && !hero_.isProtect();
}

bool HeroTraining::CanBeTrain() const {
    return CanBeDestroy() && (hero_.isNormal() || hero_.type() == E_g_hero_type::exp);
}

bool HeroTraining::CanBeUpgrade() const {
    return CanBeDestroy() && (hero_.isNormal() || hero_.type() == E_g_hero_type::upgrade);
}

bool HeroTraining::CanRetainPiece() const {
    return CanBeDestroy() && hero_.rarity() > idOf(E_g_hero_rarity::blue);
}

bool HeroTraining::HasEducated() const {
    return hero_.level() > 1 || hero_.stage() != 0 || !hero_.destinyList().empty();
}

HeroTraining::E_CanAddExp HeroTraining::canUseExpItem(const Guids& heroGuidL) const {
    using enum E_CanAddExp;
    if (heroGuidL.empty()) return IsZeroCnt;
    uint32_t gained = 0;
    for (const uint64_t guid : heroGuidL) {
        const HeroPtr food = hero_.owner().feature<HeroRoster>().find(guid);
        if (!food) return NotHaveHero;
        const auto fed = food->growth<HeroTraining>();
        if (!fed.CanBeDestroy()) return InvalidBattleArray;
        if (!fed.CanBeTrain()) return CanNotByTrain;
        gained = cappedSum(gained, fed.GetHeroExp());
    }
    if (hero_.owner().playerMoney() < HeroUtil::RarityConsumeValue(hero_.rarity(), gained)) return NotEnoughMoney;
    // At the cap a hero may still fill its last level.
    const int cap = HeroRoster::heroMaxLevel(hero_.owner().level());
    return hero_.level() < cap || (hero_.level() == cap && hero_.exp() < needExp()) ? OK : AlreadyMaxLevel;
}

Verdict HeroTraining::mayAddExp(const Guids& heroGuidL) const {
    const E_CanAddExp check = canUseExpItem(heroGuidL);
    if (check == E_CanAddExp::NotEnoughMoney) return Refusal::lacking(E_g_res_type::money);
    return Verdict::of(check, E_CanAddExp::OK, trainWords);
}

void HeroTraining::addExp(const Guids& heroGuidL, Answer answered) const {
    requestIf<cs_request_type::hero_add_exp>(mayAddExp(heroGuidL), {hero_.hero_guid(), heroGuidL}, std::move(answered),
                                             trainWords);
}

void HeroTraining::setProtect(Answer answered) const {
    request<cs_request_type::hero_protect>({hero_.hero_guid()}, std::move(answered), trainWords);
}

}  // namespace legions
