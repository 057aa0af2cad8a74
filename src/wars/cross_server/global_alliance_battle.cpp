/*
 * Keeps one player's view of the cross-server alliance battle in step with the server and sends
 * his requests about it. Pushes are bound at the top of the file: some go to the season's state,
 * others through it to the field and its cities, and the latter are dropped with a warning until a
 * field has arrived. Init() has to come before StatusUpdate() and SeasonEnd(), which otherwise log
 * and do nothing. The `Can...` checks give a bare reason, the `may...` ones turn it into a worded
 * verdict, and the guarded requests take such a verdict along. No request changes the state here;
 * that waits for a push.
 */
#include "wars/cross_server/global_alliance_battle.h"

#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "wars/cross_server/cross_server_refusals.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Battle = GlobalAllianceBattle;

const PlayerFeature<GlobalAllianceBattle> globalAllianceBattle;

/// The field's pushes reach its field; before the server has sent one they are passed over.
template <class Record>
auto onField(void (GlobalAllianceBattleField::*update)(const Record&)) {
    return [update](PlayerState& player, const Record& record) {
        GlobalAllianceBattleField* field = player.feature<Battle>().BattleField();
        if (!field) return logWarning("A push of the alliance battle's field came before the field");
        (field->*update)(record);
    };
}

/// A player's arrival in a city or departure from it: `value1` the player, `value2` the city.
auto onCity(void (GlobalAllianceBattleCity::*change)(uint32_t)) {
    return [change](PlayerState& player, const cs_uint32_double& record) {
        GlobalAllianceBattleField* field = player.feature<Battle>().BattleField();
        if (!field) return logWarning("A push of the alliance battle's cities came before the field");
        // Cities are keyed by a byte, so `value2` is cut to its low eight bits. An id the field
        // does not have is logged by city() and passed over.
        if (GlobalAllianceBattleCity* city = field->city(static_cast<uint8_t>(record.value2)))
            (city->*change)(record.value1);
    };
}

const FeaturePush<Push::GAB_init> gab_inif(&Battle::Init);
// This push creates the field that onField() and onCity() look for, so it must arrive before
// theirs.
const FeaturePush<Push::GAB_field_init> gab_field_init(&Battle::BattleFieldInit);
const SvrPushMsg<Push::GAB_player_join_city> gab_player_join_city(onCity(&GlobalAllianceBattleCity::PlayerJoin));
const SvrPushMsg<Push::GAB_player_quit_city> gab_player_quit_city(onCity(&GlobalAllianceBattleCity::PlayerQuit));
const SvrPushMsg<Push::GAB_field_new_player> gab_filed_new_player(onField(&GlobalAllianceBattleField::NewPlayer));
const SvrPushMsg<Push::GAB_field_player_update> gab_field_player_update(
    onField(&GlobalAllianceBattleField::UpdatePlayer));
const SvrPushMsg<Push::GAB_field_new_round> gab_field_new_round(onField(&GlobalAllianceBattleField::NewRound));
const SvrPushMsg<Push::GAB_field_begin_fight> gab_field_begin_fight(onField(&GlobalAllianceBattleField::BeginFight));
const SvrPushMsg<Push::GAB_city_battle_result> gab_city_battle_result(
    onField(&GlobalAllianceBattleField::CityBattleResult));
const SvrPushMsg<Push::GAB_season_end> gab_season_end([](PlayerState& player) {
    player.feature<Battle>().SeasonEnd();
});
const FeaturePush<Push::GAB_status_update> gab_status_change(&Battle::StatusUpdate);

// A smaller rank stands higher: CanRegister() lets ranks 0 to 2 through and refuses 3 and above.
constexpr uint8_t kMember = 3;

}  // namespace

// The login snapshot is not read: there is no season, timer or field until the pushes bring them.
GlobalAllianceBattle::GlobalAllianceBattle(PlayerState& player, const cs_player_state&) : ps_(player) {}

// Before Init() the id looked up is 0.
const g_global_alliance_battle_season* GlobalAllianceBattle::SeasonInfo() const {
    const g_global_alliance_battle_season* row = g_global_alliance_battle_season_k.find(SeasonId());
    if (!row) logWarning("No season of the alliance battle has the id {}", SeasonId());
    return row;
}

bool GlobalAllianceBattle::IsRegistered() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    return alliance && alliance->IsRegisteredGlobalBattle();
}

uint32_t GlobalAllianceBattle::InspireConsume() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::gab_inspire_consume));
}

// Only the low eight bits of the table's value are kept, so the design data must stay within 255:
// 300 would come out as 44.
uint8_t GlobalAllianceBattle::InspireLimit() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::gab_max_times) & 0xff);
}

// The order settles which reason is given when several hold: a wrong phase hides a missing
// alliance, and a registered alliance hides too low a rank.
GlobalAllianceBattle::ECanRegister GlobalAllianceBattle::CanRegister() const {
    if (Status() != cs_gab_status::register_) return ECanRegister::StatusError;
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance) return ECanRegister::NoAlliance;
    if (alliance->IsRegisteredGlobalBattle()) return ECanRegister::AlreadyRegister;
    return alliance->mine()->rank() < kMember ? ECanRegister::Ok : ECanRegister::AllianceRankTooLow;
}

GlobalAllianceBattle::ECanEnterBattleField GlobalAllianceBattle::CanEnterBattleField() const {
    if (!IsRegistered()) return ECanEnterBattleField::AllianceNotRegistered;
    const cs_gab_status status = Status();
    if (status == cs_gab_status::fight || status == cs_gab_status::ready) return ECanEnterBattleField::Ok;
    return ECanEnterBattleField::BattleNotStart;
}

// Inspiring needs the battle as a whole in `fight` but the player's own city still in `ready`,
// that is between a new round and the start of its fight.
GlobalAllianceBattle::ECanInspirePlayer GlobalAllianceBattle::CanInspirePlayer() const {
    if (Status() != cs_gab_status::fight) return ECanInspirePlayer::StatusError;
    if (!ps_.isEnoughResource(E_g_res_type::diamond, InspireConsume(), true))
        return ECanInspirePlayer::ResourceNotEnough;
    // Without a field there is no self either, so once `self` is known `field_` may be used
    // without another test.
    const GlobalAllianceBattleField::Player self = field_ ? field_->Self() : nullptr;
    if (!self) return ECanInspirePlayer::StatusError;
    // With a limit of 5, a player inspired 4 times passes and one inspired 5 times does not.
    if (self->InspireTimes() >= InspireLimit()) return ECanInspirePlayer::TimesNotEnough;
    // A player who has joined no city has the city id 0; unless the field has a city of that id,
    // he falls through to the status error.
    const auto joined = field_->Cities().find(self->CityId());
    if (joined != field_->Cities().end() && joined->second->Status() == cs_gab_city_status::ready)
        return ECanInspirePlayer::Ok;
    return ECanInspirePlayer::StatusError;
}

// Rank and registration are tested ahead of CanRegister() to give them words of their own. A plain
// member is therefore told of his rank even in a wrong phase, where CanRegister() alone would
// report the status.
Verdict GlobalAllianceBattle::mayRegister() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (alliance && alliance->mine()->rank() == kMember)
        return Refusal(crossServerWords, std::string("gab_noAuthority"));
    if (IsRegistered()) return Refusal(crossServerWords, std::string("gab_alreadyRegistered"));
    return Verdict::of(CanRegister(), ECanRegister::Ok, crossServerWords);
}

// Once registration is settled here, the only refusal CanEnterBattleField() can still give is that
// the battle has not started.
Verdict GlobalAllianceBattle::mayEnterBattleField() const {
    if (!IsRegistered()) return Refusal(crossServerWords, std::string("gab_noRegistered"));
    return Verdict::of(CanEnterBattleField(), ECanEnterBattleField::Ok, crossServerWords);
}

void GlobalAllianceBattle::RequestEnter(Answer answered) const {
    request<cs_request_type::enter_gab>({}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestQuit(Answer answered) const {
    request<cs_request_type::quit_gab>({}, std::move(answered), crossServerWords);
}

// The server's list is turned into the client's own ranks before it is handed on. After a failure
// the caller is still answered, with a self of 0 and no ranks, so he must look at the verdict
// first.
void GlobalAllianceBattle::RequestRanks(VerdictWith<RankList> answered) const {
    request<cs_request_type::get_gab_ranks>(
        {},
        [answered = std::move(answered)](const Verdict& verdict, const cs_gab_rank_list& list) {
            RankList ranks{.self = verdict.done() ? list.self_global_guid : 0};
            if (verdict.done()) {
                for (const cs_gab_rank& each : list.ranks) ranks.ranks.emplace_back(each);
            }
            // The caller may pass an empty function if he does not want the answer.
            if (answered) answered(verdict, ranks);
        },
        crossServerWords);
}

void GlobalAllianceBattle::RequestMatchTable(VerdictWith<cs_match_info> answered) const {
    request<cs_request_type::get_gab_matches>({}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestRegister(Answer answered) const {
    requestIf<cs_request_type::register_gab>(mayRegister(), {}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestEnterBattleField(Answer answered) const {
    requestIf<cs_request_type::enter_gab_field>(mayEnterBattleField(), {}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestQuitBattleField(Answer answered) const {
    request<cs_request_type::quit_gab_field>({}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestInspire(uint32_t target, Answer answered) const {
    requestIf<cs_request_type::inspire_player>(Verdict::of(CanInspirePlayer(), ECanInspirePlayer::Ok, crossServerWords),
                                               {target}, std::move(answered), crossServerWords);
}

void GlobalAllianceBattle::RequestAllianceRank(VerdictWith<cs_uint8> answered) const {
    request<cs_request_type::alliance_battle_rank>({}, std::move(answered), crossServerWords);
}

// Starts the season afresh: state and timer are both replaced, and no event is raised. The two are
// set together, which StatusUpdate() relies on.
void GlobalAllianceBattle::Init(const cs_gab& record) {
    state_ = record;
    timer_.emplace(state_->timer);
}

// The timer is updated in place rather than built anew as in Init(). Listeners are told last, so
// they read the new status and time.
void GlobalAllianceBattle::StatusUpdate(const cs_gab& record) {
    if (!state_ || !timer_) return logWarning("The alliance battle's status came before its season");
    state_ = record;
    timer_->update(record.timer);
    StatusChangeEvent.raise();
}

// Only the status changes: the season's id stays, so NoSeason() is still false, and the field is
// kept as well.
void GlobalAllianceBattle::SeasonEnd() {
    if (!state_) return logWarning("The alliance battle's season ended before it was told of");
    state_->status = cs_gab_status::end;
    SeasonEndEvent.raise();
}

// Each such push replaces the whole field. Pointers from BattleField() and its cities are then
// good only if someone holds the old field through sharedField().
void GlobalAllianceBattle::BattleFieldInit(const cs_gab_field& record) {
    field_ = std::make_shared<GlobalAllianceBattleField>(record, ps_.playerId());
}

}  // namespace legions
