// How an arena challenge or revenge is entered, started and reported: the server moves the ranks, and the result
// screen tells the move beside the rewards.
#include <stdexcept>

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

/// What the launch record carries: the rival challenged, or the defence avenged.
struct ArenaLaunch {
    uint32_t rivalId = 0;
    uint32_t rivalRank = 0;
    uint64_t revengeGuid = 0;
};

/// The ranks before and after the latest battle, which its answer tells.
struct RankMove {
    uint32_t before = 0;
    int32_t after = 0;
};

RankMove& latestMove() {
    static RankMove move;
    return move;
}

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
    return [begin = info.beginning()](const Verdict& verdict, const cs_battle_field_info& record) {
        if (verdict.refused() && verdict.refusal().error() == cs_error::arena_rank_changed)
            return backForNewRivals(verdict.refusal());
        begin(verdict, record);
    };
}

const ArenaLaunch& launchOf(const EmbattleInfo& info) {
    const auto* launch = std::any_cast<ArenaLaunch>(&info.modeData);
    if (!launch) throw std::logic_error("an arena battle without its rival");
    return *launch;
}

void startChallenge(EmbattleInfo& info, bool) {
    const ArenaLaunch& launch = launchOf(info);
    arena().start(info.battleArray(), launch.rivalId, launch.rivalRank, beginning(info));
}

void startRevenge(EmbattleInfo& info, bool) {
    arena().revenge(info.battleArray(), launchOf(info).revengeGuid, beginning(info));
}

void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    latestMove() = {.before = arena().rank(), .after = static_cast<int32_t>(arena().rank())};
    request<cs_request_type::arena_battle_result>(
        result, [answered = std::move(answered)](cs_error error, const cs_arena_battle_result& answer) {
            if (error == cs_error::ok) latestMove().after = answer.rank.rank;
            answered(error, RwdUtil::CombineCSRewards({answer.rewards, answer.rank.rwds}));
        });
}

/// The rank climbed, when the win moved it.
void rankLine(ResultLines& lines, const BattleField&, const cs_battle_result&) {
    const RankMove move = latestMove();
    if (move.after <= 0 || static_cast<uint32_t>(move.after) == move.before) return;
    const std::string before = move.before == 0 ? "-" : std::to_string(move.before);
    lines.InstantiateInfoCell(BattleStopping_InfoCell::type::rankings,
                              {StringUtil::ToLocal("ui_arena_result_rank"), before, std::to_string(move.after)});
}

BattleReport report() {
    return {.send = send, .lines = rankLine};
}

const BattleMode challenge(Type::arena, {.start = startChallenge});
const BattleMode revenge(Type::arena_revenge, {.start = startRevenge});
const BattleReportKind challengeReport(Type::arena, report());
const BattleReportKind revengeReport(Type::arena_revenge, report());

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
    info->modeData = ArenaLaunch{.rivalId = rival.rivalPlayerId().id(), .rivalRank = rival.rank()};
    info->enter();
}

void launchArenaRevenge(uint64_t reportGuid, const cs_arena_desc& desc, BattleResultCallback resultCB) {
    auto info = arenaLaunch(Type::arena_revenge, arenaDefence(desc), desc.tips, std::move(resultCB));
    info->remotePower = desc.rivalPlayerId.power;
    info->modeData = ArenaLaunch{.revengeGuid = reportGuid};
    info->enter();
}

}  // namespace legions
