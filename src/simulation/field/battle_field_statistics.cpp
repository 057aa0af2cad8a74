// What each legion did, for the result screens, and the time line of events that a record may ask for.

#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/enums.h"

namespace legions {

// Gives the legion its place in its side's list. Entries are only ever appended, so the index
// holds for the whole battle. A mirror legion gets none and is counted under its creator.
void BattleField::initBattleLegionDataCollectStat(BattleLegion& legion) {
    if (legion.isMirrorLegion()) return;
    SideStatistics& side = legion.player().isOffensive() ? legionInfos_off_ : legionInfos_def_;
    legion.setStatisticsIndex(side.size());
    side.emplace_back(&legion, LegionInfo{});
}

// The legion, or the creator it leads back to, must have been registered by
// `initBattleLegionDataCollectStat`. Don't hold the reference while legions are being added: a
// growing list may move its entries.
BattleField::LegionInfo& BattleField::getLegionInfo(const BattleLegion& legion) {
    // A mirror legion can make mirror legions too.
    const BattleLegion* credited = &legion;
    while (credited->isMirrorLegion()) credited = credited->creator();
    SideStatistics& side = credited->player().isOffensive() ? legionInfos_off_ : legionInfos_def_;
    return side[credited->statisticsIndex()].second;
}

void BattleField::onDamageEvent(BattleObject& attacker, BattleLegion& victim, FP::Number amount) {
    // Damage from an attacker that is not a legion is credited to nobody, but the victim's `hurt`
    // still grows.
    if (const BattleLegion* legion = attacker.asLegion()) getLegionInfo(*legion).dmg += amount;
    getLegionInfo(victim).hurt += amount;
}

void BattleField::onHealEvent(BattleLegion& healer, FP::Number amount) {
    getLegionInfo(healer).heal += amount;
}

void BattleField::onKillEvent(BattleObject& killer, BattleLegion& dead) {
    const BattleLegion* legion = killer.asLegion();
    if (!legion) return;
    ++getLegionInfo(*legion).killNum;
    // The side total goes by who died, not by who killed: a fallen defensive legion adds one to
    // `offAllKillNum_`, mirror legions included.
    ++(dead.player().isOffensive() ? defAllKillNum_ : offAllKillNum_);
}

void BattleField::addBattleEvent_damage(const BattleLegion& legion, FP::Number amount) {
    addBattleEvent(legion, cs_battle_event_type::damage, amount.toInt());
}

void BattleField::addBattleEvent_heal(const BattleLegion& legion, FP::Number amount) {
    addBattleEvent(legion, cs_battle_event_type::heal, amount.toInt());
}

void BattleField::addBattleEvent_death(const BattleLegion& legion) {
    addBattleEvent(legion, cs_battle_event_type::death, 0);
}

void BattleField::addBattleEvent_castActiveSkill(const BattleLegion& legion) {
    addBattleEvent(legion, cs_battle_event_type::cast_active_skill, 0);
}

void BattleField::addBattleEvent(const BattleLegion& legion, cs_battle_event_type type, int value) {
    // Unlike the statistics, events of mirror legions are dropped, not passed on to the creator.
    if (!info_.needColectEvents || legion.isMirrorLegion()) return;
    const bool changesHealth = type == cs_battle_event_type::damage || type == cs_battle_event_type::heal;
    // Story battles keep only deaths and casts.
    if (changesHealth && static_cast<E_g_battle_type>(info_.battle_type) == E_g_battle_type::story_battle) return;

    cs_battle_event& event = (legion.player().isOffensive() ? result_.events_off : result_.events_def).emplace_back();
    event.type = type;
    // Logic frames last 0.125 s, so frame 8 stands for one second into the battle.
    event.frameId = frameId_;
    event.line = legion.info().line;
    event.line_row = legion.info().line_row;
    event.value = value;
}

}  // namespace legions
