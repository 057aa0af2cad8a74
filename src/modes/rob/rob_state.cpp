/*
 * Decides whether the player may rob a rival, sweep one or extend the protection, and sends the
 * matching requests. The plain checks return enum values; the request methods turn these into
 * verdicts for `requestIf`, and `tellRefusal` turns a refusal back into the enum so that the
 * static `canRob` can tell it. The constructor builds the treasure lists from the tables once,
 * while the pieces held and the energy are read afresh at each check. Two server pushes later
 * change the end of the protection and add to the reports, each raising an event.
 */
#include "modes/rob/rob_state.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/log.h"
#include "base/math/random.h"
#include "core/text/string_util.h"
#include "player/energy/energy_buy_data.h"
#include "player/energy/energy_state.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/rules/gear_hand_in.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

using Var = E_g_global_var;

const PlayerFeature<RobState> robState;
const FeaturePush<cs_s_push_type::rob_update> handle_rob_update(&RobState::update);
const FeaturePush<cs_s_push_type::rob_battle_report> handle_rob_battle_report(&RobState::newRobReport);

// A piece item of rarity 3 can be robbed with nothing of its treasure in hand; one of rarity 4
// needs another piece of that treasure first.
constexpr uint8_t kHighestCommonRarity = 3;
constexpr RefusalWords robWords{"ui_rob_message_"};
/// The protection's refusal has the one key "ui_rob_antiTimeMax".
constexpr RefusalWords robAntiWords{"ui_rob_"};
constexpr float kNpcPowerSpread = 1.1f;

// Negative table values become 0 before the cast; without that, -1 would turn into 4294967295 and
// no amount of energy would be enough.
uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

EnergyState& pvpEnergy(PlayerState& player) {
    return player.feature<EnergyManager>().pvpEnergy();
}

/// A name row drawn from the list; the draw keeps to the first 256, as the names always have.
const g_player_name* drawName(const std::vector<const g_player_name*>& names) {
    if (names.empty()) return nullptr;
    // The cast to one byte folds a draw of 300 to 44. The remainder below keeps the index inside a
    // short list even if the draw equals its size: 5 out of 5 names becomes 0.
    const auto index = static_cast<uint8_t>(Random::shared().range(0, static_cast<int>(names.size())));
    return names[index % names.size()];
}

// With no gender given, rows of either gender pass. The pointers lead into the table itself, so
// the list owns nothing.
std::vector<const g_player_name*> namesOf(uint8_t type, std::optional<bool> female = std::nullopt) {
    std::vector<const g_player_name*> names;
    for (const g_player_name& row : g_player_name_k) {
        if (row.type == type && (!female || (row.gender != 0) == *female)) names.push_back(&row);
    }
    return names;
}

}  // namespace

RobState::RobState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), ts_antiEnd_(snapshot.rob.ts_antiEnd), robReports_(snapshot.rob_reports) {
    OrderedMap<uint16_t, std::vector<const g_hero_magic_weapon_piece*>> pieces;
    for (const g_hero_magic_weapon_piece& row : g_hero_magic_weapon_piece_k) {
        pieces[row.weapon_id].push_back(&row);
        // A treasure is added once for each of its piece rows, so ids can repeat in
        // `alwaysShowTpList_`. That list is only searched, so the repeats change nothing.
        const g_hero_magic_weapon* treasure = g_hero_magic_weapon_k.find(row.weapon_id);
        if (treasure && robListsWithoutAFragment({treasure->rarity, E_g_hero_magic_weapon_type(treasure->type)}))
            alwaysShowTpList_.push_back(row.weapon_id);
    }
    for (auto entry = pieces.begin(); entry != pieces.end(); ++entry) {
        std::vector<const g_hero_magic_weapon_piece*>& rows = entry.value();
        // Table order is not relied on: sorting by index first is what puts the items of
        // `treasurePiece_` in piece order.
        stableSort(rows, [](const auto* one, const auto* other) { return one->index < other->index; });
        std::vector<const g_item*>& items = treasurePiece_[entry->first];
        for (const g_hero_magic_weapon_piece* row : rows) items.push_back(&g_item_k.at(row->piece_item_id));
    }
}

std::vector<uint16_t> RobState::list_show() const {
    const Items& items = ps_.feature<Items>();
    std::vector<uint16_t> shown;
    for (const auto& [id, pieces] : treasurePiece_) {
        const bool always = std::ranges::find(alwaysShowTpList_, id) != alwaysShowTpList_.end();
        const bool held = std::ranges::any_of(pieces, [&](const g_item* piece) { return items.count(piece->id) != 0; });
        if (always || held) shown.push_back(id);
    }
    // Treasures 7 and 3 of rarity 2 and 5 of rarity 1 come out as 5, 3, 7.
    stableSort(shown, [](uint16_t one, uint16_t other) {
        const uint8_t a = g_hero_magic_weapon_k.at(one).rarity, b = g_hero_magic_weapon_k.at(other).rarity;
        return a != b ? a < b : one < other;
    });
    return shown;
}

// True when at least one piece of the first listed treasure is not held, whichever piece that is.
// An empty list gives false.
bool RobState::CheckFirstTreasurePieceNumIsZero() const {
    const std::vector<uint16_t> shown = list_show();
    if (shown.empty()) return false;
    const Items& items = ps_.feature<Items>();
    return std::ranges::any_of(treasurePiece_.at(shown.front()),
                               [&](const g_item* piece) { return items.count(piece->id) == 0; });
}

// The cap is in whole hours and is narrowed to one byte, so the table value has to stay within
// 255.
uint8_t RobState::AntiHourMax() const {
    return static_cast<uint8_t>(globalOf(Var::rob_anti_hour_max));
}

bool RobState::isProtected() const {
    // The comparison is strict: in the very second of the end the player can be robbed again.
    return ps_.curServerTS() < ts_antiEnd_;
}

// The first check that fails is the one the player hears of, so a closed function hides a lack of
// energy, and that hides anything wrong with the piece.
RobState::E_CanRob RobState::canRob(uint16_t treasureId, uint8_t pieceIndex) const {
    if (!FuncIsOpen(ps_, E_g_function::rob)) return E_CanRob::FunctionNotOpen;
    if (pvpEnergy(ps_).energy() < static_cast<int>(globalOf(Var::rob_need_energy_num)))
        return E_CanRob::notEnoutghEnergy;
    const g_hero_magic_weapon_piece* row = g_hero_magic_weapon_piece_k.find(treasureId, pieceIndex);
    if (!row) return E_CanRob::targetInvalid;
    const Items& items = ps_.feature<Items>();
    std::vector<uint16_t> held;
    // The lookup cannot miss: the row was just found, and the constructor made an entry for each
    // treasure that has a piece row.
    for (const g_item* piece : treasurePiece_.at(treasureId)) {
        if (items.count(piece->id) != 0) held.push_back(piece->id);
    }
    // One held piece opens all the others of its treasure, whatever their rarity; only a piece
    // already held is refused. The rarity limit further down counts when none is held.
    if (!held.empty()) {
        return std::ranges::find(held, row->piece_item_id) != held.end() ? E_CanRob::alreadyHave : E_CanRob::ok;
    }
    return g_item_k.at(row->piece_item_id).rarity > kHighestCommonRarity ? E_CanRob::noPiece : E_CanRob::ok;
}

// One round and several rounds are separate unlocks, and holding one says nothing of the other. A
// count of 0 meets neither test and gets only the check of the piece. Energy is checked for a
// single round, so a long sweep may start and stop early.
RobState::E_CanRob RobState::canSweep(const cs_rob_piece& piece, uint8_t count) const {
    if (count == 1 && !FuncIsOpen(ps_, E_g_function::rob_sweep)) return E_CanRob::sweepNotOpen;
    if (count > 1 && !FuncIsOpen(ps_, E_g_function::rob_sweep_multi)) return E_CanRob::multiSweepNotOpen;
    return canRob(piece.magicWeaponId, piece.pieceIndex);
}

bool RobState::canRob(E_CanRob check) {
    switch (check) {
        case E_CanRob::noPiece:
        case E_CanRob::alreadyHave:
        case E_CanRob::targetInvalid: tell(Refusal(robWords, check)); return false;
        case E_CanRob::notEnoutghEnergy: {
            // The method is static, so the energy comes from the current player and not from
            // `ps_`.
            EnergyState& energy = pvpEnergy(PlayerState::current());
            if (energy.isAtCap()) {
                UIDlgMgr::showMessage("ui_energy_aleadyfull_pvp");
            } else {
                openEnergyBuy(E_g_energy_type::pvp);
            }
            return false;
        }
        // Neither may go on: the rob would be sent for nothing and the caller left waiting.
        case E_CanRob::FunctionNotOpen: FuncUtil::FunctionIsCloseTip(E_g_function::rob); return false;
        case E_CanRob::sweepNotOpen: FuncUtil::FunctionIsCloseTip(E_g_function::rob_sweep); return false;
        case E_CanRob::multiSweepNotOpen: FuncUtil::FunctionIsCloseTip(E_g_function::rob_sweep_multi); return false;
        case E_CanRob::invalidBattle: UIDlgMgr::showMessage("ui_failTips_common_invalid_request"); return false;
        case E_CanRob::ok: return true;
    }
    // Reached only by a value outside the enum, which counts as a refusal.
    return false;
}

RobState::E_CanRobAnti RobState::canRobAnti(uint8_t antiId) const {
    const g_rob_anti& row = g_rob_anti_k.at(antiId);
    // A protection that has run out adds from now, not from its old end.
    const uint64_t from = std::max<uint64_t>(ps_.curServerTS(), ts_antiEnd_);
    // The limit moves with the present time. With a cap of 48 hours and 40 still running, a row of
    // 8 hours just fits and one of 9 is refused. The sums are made in 64 bits so that hours turned
    // into seconds cannot overflow.
    const uint64_t limit = uint64_t{AntiHourMax()} * 3600 + ps_.curServerTS();
    if (uint64_t{row.time} * 3600 + from > limit) return E_CanRobAnti::AboveMaxTime;
    // A held token is enough by itself; the price matters only without one.
    if (ps_.feature<Items>().count(row.item_id) != 0) return E_CanRobAnti::OK;
    if (ps_.isEnoughResource(E_g_res_type(row.price_type), row.price_value)) return E_CanRobAnti::OK;
    return E_CanRobAnti::NotEnoughRes;
}

Verdict RobState::mayBuyAnti(uint8_t antiId) const {
    const g_rob_anti& row = g_rob_anti_k.at(antiId);
    switch (canRobAnti(antiId)) {
        case E_CanRobAnti::OK: return {};
        case E_CanRobAnti::AboveMaxTime: return Refusal(robAntiWords, std::string("antiTimeMax"));
        case E_CanRobAnti::NotEnoughRes:
            if (ps_.isEnoughResource(E_g_res_type(row.price_type), row.price_value, true)) return {};
            return Refusal::lacking(E_g_res_type(row.price_type));
    }
    return {};
}

void RobState::requestBuyAndUsePropert(Answer answered, uint8_t antiId) const {
    requestIf<cs_request_type::rob_anti>(mayBuyAnti(antiId), {antiId}, std::move(answered), robAntiWords);
}

void RobState::requestPlayersList(uint16_t treasureId, uint8_t pieceIndex, VerdictWith<cs_rob_targetsList> answered) {
    requestIf<cs_request_type::rob_requestPlayersList>(
        mayRob({.magicWeaponId = treasureId, .pieceIndex = pieceIndex}),
        {.magicWeaponId = treasureId, .pieceIndex = pieceIndex},
        [answered = std::move(answered)](const Verdict& verdict, const cs_rob_targetsList& list) {
            // The server's lack of a piece is told as the check's own.
            if (verdict.refused() && verdict.refusal().error() == cs_error::rob_no_piece)
                return answered(Refusal(robWords, E_CanRob::noPiece), {});
            if (verdict.refused()) return answered(verdict, {});
            // The state is looked up again when the answer arrives, so the callback keeps no
            // pointer to this object.
            RobState& state = PlayerState::current().feature<RobState>();
            // The rivals are dressed once for each answer, and the stored list is the one handed
            // on. Dressing them a second time would draw other names and powers.
            state.targetsList_ = generateNpcInfo(list);
            answered(verdict, state.targetsList_);
        },
        robWords);
}

cs_rob_targetsList RobState::generateNpcInfo(cs_rob_targetsList list) {
    for (cs_rob_target& target : list.targets) {
        // Both fields at 0 mean a real player, whose data stays as the server sent it.
        if (target.npc_hero_num == 0 && target.npc_hero_index == 0) continue;
        const g_robot_level* level = g_robot_level_k.find(target.playerInfo.level);
        // The role has to be drawn before the name, because the given name follows the gender of
        // the role.
        target.playerInfo.role_id = randomRoleId();
        target.playerInfo.name = randomName(target.playerInfo.role_id);
        // A level without a row gives a power of 0. Otherwise a level power of 1000 gives a draw
        // between 1000 and about 1100.
        const float power = level ? static_cast<float>(level->power) : 0.0f;
        target.playerInfo.power = static_cast<uint32_t>(Random::shared().range(power, power * kNpcPowerSpread));
    }
    return list;
}

// The draw relies on role ids that run from 1 without gaps: six rows give the bounds 1 and 7.
uint8_t RobState::randomRoleId() {
    return static_cast<uint8_t>(Random::shared().range(1, static_cast<int>(g_role_info_k.size()) + 1));
}

// Joins a row of type 1 and a row of type 2, the second matched to the gender of the role. An
// unknown role takes the names with gender 0, and a list without rows adds nothing to the name.
std::string RobState::randomName(uint8_t roleId) {
    const g_role_info* role = g_role_info_k.find(roleId);
    const g_player_name* surname = drawName(namesOf(1));
    const g_player_name* given = drawName(namesOf(2, role && role->gender != 0));
    return (surname ? StringUtil::ToLocal(surname->name) : "") + (given ? StringUtil::ToLocal(given->name) : "");
}

Verdict RobState::mayRob(const cs_rob_piece& piece) const {
    return Verdict::of(canRob(piece.magicWeaponId, piece.pieceIndex), E_CanRob::ok, robWords);
}

void RobState::startBattle(const cs_rob_targetIndex& target, VerdictWith<cs_rob_rewards> answered) const {
    // The check runs here even when the window has made it already, since the state may have
    // changed while the player was answering a question.
    requestIf<cs_request_type::rob_battle>(mayRob(target.piece), target, std::move(answered), robWords);
}

void RobState::sweep(const cs_rob_sweep& sweep, VerdictWith<cs_rewards_sweep> answered) const {
    const Verdict check = Verdict::of(canSweep(sweep.target.piece, sweep.count), E_CanRob::ok, robWords);
    requestIf<cs_request_type::rob_battle_sweep>(refusingNone(sweep.count, check), sweep, std::move(answered),
                                                 robWords);
}

// Goes through the other explanations first and blames the energy last. If 3 of 5 rounds were
// played, the piece is still not held and the energy is below the price of one round, the key is
// returned; in any other case the text is empty. It reads the present items and energy, so it must
// be called after the answer has been applied.
std::string RobState::whySweepEnded(const cs_rob_sweep& sweep, const cs_rewards_sweep& played) const {
    if (played.rewards_l.size() >= sweep.count) return {};
    const g_hero_magic_weapon_piece* row =
        g_hero_magic_weapon_piece_k.find(sweep.target.piece.magicWeaponId, sweep.target.piece.pieceIndex);
    if (row && ps_.feature<Items>().count(row->piece_item_id) != 0) return {};
    if (pvpEnergy(ps_).energy() >= static_cast<int>(globalOf(Var::rob_need_energy_num))) return {};
    return refusalKey(Refusal(robWords, E_CanRob::notEnoutghEnergy));
}

bool RobState::tellRefusal(const Verdict& verdict) {
    if (verdict.done()) return false;
    const Refusal& refusal = verdict.refusal();
    // Only a refusal made by the local check goes back through `canRob`, which may offer energy.
    // One that carries a server error is told in its own words. The result is turned round because
    // `canRob` says whether to go on, and this method whether something was told.
    if (const auto check = parseEnum<E_CanRob>(refusal.code()); check && !refusal.error()) return !canRob(*check);
    tell(refusal);
    return true;
}

const cs_rob_report* RobState::newestReport() const {
    // The reports are not kept in order of time, so all are looked through. The pointer leads into
    // the vector and holds only until a report is added or the list is sorted.
    const auto newest = std::ranges::max_element(robReports_, {}, &cs_rob_report::ts);
    return newest == robReports_.end() ? nullptr : &*newest;
}

void RobState::update(const cs_rob& record) {
    // The new end is stored before the event, so listeners that ask `isProtected` already get the
    // new answer.
    ts_antiEnd_ = record.ts_antiEnd;
    event_update_protect.raise();
}

void RobState::newRobReport(const cs_rob_report& report) {
    robReports_.push_back(report);
    // Listeners get a reference to the stored copy. A later report can move the vector's contents,
    // so they must not keep it.
    eventNewRobReport.raise(robReports_.back());
}

}  // namespace legions
