/*
 * Mirrors one team of the war and settles which requests about it may go out. The server's record
 * replaces the heroes and timers, and state, power and cure costs are worked out from those at
 * each call. UpdateBA, Cure and CureFinish each turn the code of their matching check into a
 * Verdict and hand it to requestIf with the request; the team itself stays as it was until the
 * next update. Those checks use the player without testing for null, so they need one of the
 * player's own teams, not one built from a brief.
 */
#include "hegemony/model/hegemony_team.h"

#include <algorithm>
#include <cmath>

#include "battle/formation/arrays/battle_arrays.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// A negative setting counts as 0, since the cast alone would turn -1 into 4294967295.
uint32_t globalOf(E_g_global_var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

}  // namespace

// An entry stops counting once its timer runs out, even while it is still in the list.
bool HegemonyHero::IsCaptive() const {
    if (ps_ == nullptr) return false;
    for (const auto& captive : ps_->feature<HegemonyState>().CapturedHeros().Values()) {
        if (captive->IsCaptured() && captive->HeroGuid() == s_.guid && !captive->Timer().isTimeout()) return true;
    }
    return false;
}

HegemonyTeam::HegemonyTeam(const cs_hegemony_team_brief& brief, uint32_t power) : bossPower_(power) {
    UpdateBrief(brief);
}

void HegemonyTeam::update(const cs_hegemony_team& record) {
    s_ = record;
    cureTimer_.emplace(record.cure_timer);
    timer_.emplace(record.timer);
    UpdateBrief(record.brief);
    // Raised last, so that listeners find the record, timers and heroes already replaced.
    EventUpdate.raise();
}

// Builds new hero objects each time, so a pointer kept from before goes on showing the old health.
// Raises no event itself; update does that.
void HegemonyTeam::UpdateBrief(const cs_hegemony_team_brief& brief) {
    heros_.clear();
    for (const cs_hegemony_hero& hero : brief.heros) heros_.push_back(std::make_shared<HegemonyHero>(ps_, hero));
}

bool HegemonyTeam::Unlock() const {
    return ps_ != nullptr && ps_->isEnoughPlayerLevel(NeedPlayerLevel());
}

HegemonyHeroPtr HegemonyTeam::GetHero(uint64_t heroGuid) const {
    const auto found = std::ranges::find(heros_, heroGuid, &HegemonyHero::Guid);
    return found == heros_.end() ? nullptr : *found;
}

bool HegemonyTeam::Dead() const {
    // The empty test is needed because all_of is true of an empty list, which would make a team
    // without heroes dead.
    return !heros_.empty() && std::ranges::all_of(heros_, &HegemonyHero::Dead);
}

uint32_t HegemonyTeam::Power() const {
    // A fixed power other than 0 wins over the sum of the heroes.
    if (bossPower_ != 0) return bossPower_;
    uint32_t power = 0;
    for (const HegemonyHeroPtr& hero : heros_) power += hero->Power();
    return power;
}

// The order decides: a running cure hides everything else, and death shows only off the map, at
// cell 0. A team with no health left that still has a cell is therefore stationed or occupy. A
// city that cannot be found also gives occupy.
HegemonyTeam::State HegemonyTeam::CurrentState() const {
    if (!s_) return State::inactive;
    if (IsCuring()) return State::cure;
    if (s_->cell_id == 0) return Dead() ? State::dead : State::inactive;
    const HegemonyCityPtr city = ps_ ? ps_->feature<HegemonyState>().City(s_->city_id) : nullptr;
    return city && city->IsOurFaction() ? State::stationed : State::occupy;
}

cs_hegemony_ba HegemonyTeam::Ba() const {
    if (ps_ != nullptr) {
        const HegemonyState& state = ps_->feature<HegemonyState>();
        for (const cs_hegemony_ba& ba : state.Bas()) {
            // The list spans seasons, so the team id alone could match an old line-up.
            if (ba.season_id == state.CurrentSeasonId() && ba.team_id == Id()) return ba;
        }
    }
    return {.team_id = Id(), .heros = std::vector<uint64_t>(15, 0)};
}

// Captives are left out, so they add nothing to either cure price.
std::vector<HegemonyHeroPtr> HegemonyTeam::NeedCureHeros() const {
    std::vector<HegemonyHeroPtr> wounded;
    for (const HegemonyHeroPtr& hero : heros_) {
        if (!hero->IsCaptive() && hero->HPCurrent() < hero->HPMax()) wounded.push_back(hero);
    }
    return wounded;
}

// Sums the missing raw health, drops the fraction of a point, then rounds the cereal up. With
// 10240000 raw missing, health is 2500, and at 1000 per cereal the cost is 3. Less than 4096 raw
// missing in all costs 0, which CanCure reports as nobody to cure.
uint32_t HegemonyTeam::CureNeedCereal() const {
    int64_t missing = 0;
    for (const HegemonyHeroPtr& hero : NeedCureHeros()) missing += hero->HPMax() - hero->HPCurrent();
    if (missing <= 0) return 0;
    const auto health = static_cast<uint32_t>(std::floor(static_cast<float>(missing) / 4096.0F));
    // At least 1, because the next line divides by it.
    const uint32_t perCereal = std::max(1u, globalOf(E_g_global_var::hegemony_cure_per_cereal));
    return health / perCereal + (health % perCereal != 0 ? 1 : 0);
}

// Charged by the head, however light the wound: three wounded at a price of 20 cost 60.
uint32_t HegemonyTeam::CureNeedDiamond() const {
    return static_cast<uint32_t>(NeedCureHeros().size()) * globalOf(E_g_global_var::hegemony_cure_hero_need_diamond);
}

uint32_t HegemonyTeam::CureFinishNeedDiamond() {
    return globalOf(E_g_global_var::hegemony_cure_finish_need_diamond);
}

HegemonyTeam::E_CanUpdateBA HegemonyTeam::CanUpdateBA(const cs_ba& lineUp) const {
    if (!ps_->feature<BattleArrays>().ValidBA(lineUp)) return E_CanUpdateBA::InvalidBA;
    for (const HegemonyTeamPtr& other : ps_->feature<HegemonyState>().Teams().Values()) {
        // This team is skipped, so its heroes may be rearranged freely.
        if (other->Id() == Id()) continue;
        // Guid 0 is an empty place, which any number of line-ups may share.
        const bool shared =
            std::ranges::any_of(lineUp.heros, [&other](uint64_t guid) { return guid != 0 && other->Exists(guid); });
        if (shared) return E_CanUpdateBA::OtherTeam;
    }
    return E_CanUpdateBA::OK;
}

void HegemonyTeam::UpdateBA(const cs_ba& lineUp, Answer answered) const {
    requestIf<cs_request_type::hegemony_team_update_ba>(
        Verdict::of(CanUpdateBA(lineUp), E_CanUpdateBA::OK, lineUpWords), {.team_id = Id(), .ba = lineUp},
        std::move(answered));
}

HegemonyTeam::E_CanCure HegemonyTeam::CanCure() const {
    if (!ps_->feature<HegemonyState>().SeasonIsOpen()) return E_CanCure::SeasonNotOpen;
    // A team that the server has not told of yet has no cure under way, and nobody to cure.
    if (IsCuring()) return E_CanCure::Cured;
    const uint32_t cereal = CureNeedCereal();
    if (cereal == 0) return E_CanCure::NeedCureHeroNone;
    if (ps_->isEnoughResource(E_g_res_type::hegemony_cereal, cereal)) return E_CanCure::OK;
    // Diamonds are the second way to pay, so the cereal refusal comes only when both fall short.
    if (ps_->isEnoughResource(E_g_res_type::diamond, CureNeedDiamond(), true)) return E_CanCure::OK;
    return E_CanCure::NotEnoughCereal;
}

void HegemonyTeam::Cure(Answer answered) const {
    requestIf<cs_request_type::hegemony_team_cure>(Verdict::of(CanCure(), E_CanCure::OK, cureWords), {Id()},
                                                   std::move(answered));
}

HegemonyTeam::E_CanCureFinish HegemonyTeam::CanCureFinish() const {
    if (!ps_->feature<HegemonyState>().SeasonIsOpen()) return E_CanCureFinish::SeasonNotOpen;
    if (!ps_->isEnoughResource(E_g_res_type::diamond, CureFinishNeedDiamond())) return E_CanCureFinish::NotEnoughRes;
    return E_CanCureFinish::OK;
}

void HegemonyTeam::CureFinish(Answer answered) const {
    // A shortfall of diamonds may be paid in real ones, which the window offers before it asks.
    const E_CanCureFinish check = CanCureFinish();
    // An empty Verdict lets the request through, so only a closed season is refused here.
    requestIf<cs_request_type::hegemony_team_cure_finish>(
        check == E_CanCureFinish::NotEnoughRes ? Verdict() : Verdict::of(check, E_CanCureFinish::OK, finishWords),
        {Id()}, std::move(answered));
}

void HegemonyTeam::Retreat(Answer answered) const {
    // Cell 0 also covers a team that has no record yet.
    const Verdict check = CityCell() != 0 ? Verdict() : Refusal(hegemonyWords, std::string("teamNoCityCell"));
    requestIf<cs_request_type::hegemony_team_retreat>(check, {Id()}, std::move(answered));
}

}  // namespace legions
