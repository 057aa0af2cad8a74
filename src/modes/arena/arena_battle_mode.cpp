// How an arena challenge or revenge is entered, started and reported: the server moves the ranks, and the result
// screen tells the move beside the rewards.
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "battle/results/panels/info_cell.h"
#include "core/text/string_util.h"
#include "flow/game_flow.h"
#include "heroes/model/hero_state.h"
#include "modes/arena/arena_launch.h"
#include "modes/arena/arena_state.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using Type = E_g_battle_type;

/// The ranks before and after the battle, which the answer to its result tells.
struct RankMove {
    uint32_t before = 0;
    int32_t after = 0;
};

/// What the launch record carries: the rival challenged, or the defence avenged, and then how the ranks moved.
struct ArenaLaunch {
    uint32_t rivalId = 0;
    uint32_t rivalRank = 0;
    uint64_t revengeGuid = 0;
    RankMove move;
    /// The answer's change of standing, with the rewards of a new best rank.
    cs_arena_rank_update rankUpdate{};
};

const ModeData<ArenaLaunch> arenaData;

ArenaState& arena() {
    return PlayerState::current().feature<ArenaState>();
}

/// The ranks moved under the player: home again, where the arena's list is asked anew.
void backForNewRivals(const Refusal& refusal) {
    UIDlgMgr::hideWaiting();
    tell(refusal, [] { GameFlow::inst().enterHomeTown(EnterSceneCB{.type = EnterSceneCB::Type::refreshArenaList}); });
}

/// The battle begins, or its refusal is told in the server's words; the ranks that moved under the player send him
/// home for a new list.
VerdictWith<cs_battle_field_info> beginning(const EmbattleInfo& info) {
    return [begin = info.beginning(), launch = arenaData.share(info)](const Verdict& verdict,
                                                                      const cs_battle_field_info& record) {
        if (verdict.refused() && verdict.refusal().error() == cs_error::arena_rank_changed)
            return backForNewRivals(verdict.refusal());
        // The result tells the rank from here: one lost to an attack while the battle runs still counts.
        if (verdict.done() && launch) launch->move = {.before = arena().rank(), .after = 0};
        begin(verdict, record);
    };
}

void startChallenge(EmbattleInfo& info, bool) {
    if (const ArenaLaunch* launch = arenaData.in(info))
        return arena().start(info.battleArray(), launch->rivalId, launch->rivalRank, beginning(info));
    logError("an arena battle without its rival");
    EmbattleInfo::showMessageBox("ui_failTips_common_invalid_request");
}

void startRevenge(EmbattleInfo& info, bool) {
    if (const ArenaLaunch* launch = arenaData.in(info))
        return arena().revenge(info.battleArray(), launch->revengeGuid, beginning(info));
    logError("an arena revenge without its defence");
    EmbattleInfo::showMessageBox("ui_failTips_common_invalid_request");
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    const std::shared_ptr<ArenaLaunch> launch = arenaData.share(EmbattleInfo::current());
    if (launch) launch->move.after = 0;
    request<cs_request_type::arena_battle_result>(
        result, [answered = std::move(answered), launch](const Verdict& verdict, const cs_arena_battle_result& answer) {
            if (verdict.done() && launch) {
                launch->move.after = static_cast<int32_t>(answer.rank.rank);
                launch->rankUpdate = answer.rank;
            }
            answered(verdict, RwdUtil::CombineCSRewards({answer.rewards, answer.rank.rwds}));
        });
}

/// The rank at the battle's start and the rank now, moved or not.
void rankLine(ResultLines& lines, const BattleField&, const cs_battle_result&) {
    const ArenaLaunch* launch = arenaData.in(EmbattleInfo::current());
    if (!launch) return;
    const RankMove move = launch->move;
    const uint32_t now = move.after > 0 ? static_cast<uint32_t>(move.after) : arena().rank();
    const auto shown = [](uint32_t rank) { return rank == 0 ? std::string("-") : std::to_string(rank); };
    lines.InstantiateInfoCell(
        BattleStopping_InfoCell::type::rankings,
        {StringUtil::ToLocal("ui_battle_battleStopping_rankings"), shown(move.before), shown(now)});
}

/// A challenge that brought the player to a new best rank shows its rewards on the way out; any other is left at
/// once, whatever level its experience brought.
bool bestRankLoots(Loots& loots, const cs_rewards&) {
    const ArenaLaunch* launch = arenaData.in(EmbattleInfo::current());
    if (!launch || RwdUtil::IsEmpty(launch->rankUpdate.rwds)) return false;
    loots.InitBy_Arena(launch->rankUpdate, arena().highest_rank());
    return true;
}

/// A revenge tells the legions defeated; a challenge tells the rank.
BattleReport report() {
    return {.send = send};
}

BattleReport challengeReport() {
    BattleReport challenge = report();
    challenge.lines = rankLine;
    challenge.exitLoots = bestRankLoots;
    return challenge;
}

const BattleMode challenge(Type::arena, {.start = startChallenge});
const BattleMode revenge(Type::arena_revenge, {.start = startRevenge});
const BattleReportKind challengeKind(Type::arena, challengeReport());
const BattleReportKind revengeKind(Type::arena_revenge, report());

std::shared_ptr<EmbattleInfo> arenaLaunch(Type type, LineUp defence, const cs_ba_tips& tips,
                                          BattleResultCallback resultCB) {
    const auto battleId = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::arena_battle_id));
    const g_battle& battle = g_battle_k.at(battleId);
    auto info = std::make_shared<EmbattleInfo>();
    info->type = type;
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->defensive = std::move(defence);
    info->remoteTipsInfo = UITools::embattleTips(tips);
    info->resultCB = std::move(resultCB);
    return info;
}

}  // namespace

LineUp arenaDefence(const cs_arena_desc& desc) {
    LineUp heroes;
    for (const cs_hero& hero : desc.heros)
        heroes.push_back(hero.guid != 0 ? std::make_shared<HeroState>(nullptr, hero) : nullptr);
    return heroes;
}

void launchArenaChallenge(const ArenaRival& rival, BattleResultCallback resultCB) {
    const cs_arena_desc desc = rival.desc().value_or(cs_arena_desc{});
    auto info = arenaLaunch(Type::arena, rival.heros(), desc.tips, std::move(resultCB));
    arenaData.put(*info, {.rivalId = rival.rivalPlayerId().id(), .rivalRank = rival.rank()});
    info->enter();
}

void launchArenaRevenge(uint64_t reportGuid, const cs_arena_desc& desc, BattleResultCallback resultCB) {
    auto info = arenaLaunch(Type::arena_revenge, arenaDefence(desc), desc.tips, std::move(resultCB));
    arenaData.put(*info, {.revengeGuid = reportGuid});
    info->enter();
}

}  // namespace legions
