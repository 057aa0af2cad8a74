/*
 * Offers players and battle lines to scripts as named host functions. registerArmyFunctions binds
 * them in two groups, bp_ for a player and bli_ for a line, mostly as thin lambdas over the battle
 * objects. The loops share forEachLiving, which filters out the dead and passes the living to the
 * script's callback one at a time.
 */
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/target_procedures.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"

namespace legions {
namespace {

using FP::Number;
using FP::Vector2;
using Visitor = const ScriptFunc&;

/// Walks the live list by position, so that legions which `visit` adds are visited too.
template <class Visit>
void forEachLiving(const BattleLegion::List& legions, Visit visit) {
    // The size is read anew on each pass. Death is tested when a legion's turn comes, so one
    // killed during an earlier visit is passed over. Removing an entry at or before the index
    // would shift the next legion out of the walk.
    for (std::size_t i = 0; i < legions.size(); ++i) {
        if (!legions[i]->isDead()) visit(*legions[i]);
    }
}

void callForEachLiving(const BattleLegion::List& legions, Visitor visit) {
    forEachLiving(legions, [&](BattleLegion& legion) { visit.call({&legion}); });
}

BattleLegion* sendReinforcement(BattlePlayer& player, int templateId, BattleLine& line, Vector2 pos) {
    const BattleLegionData* data = player.bf().findScriptLegion(templateId);
    // Without script legion data for the template nothing is sent, and the script gets null.
    if (!data) return nullptr;
    BattleLegion& legion = player.sendScriptReinforcement(*data, &line, pos);
    // Triggered once the legion has been created, because handlers receive it as their argument.
    player.bf().eventTrigger().trigger(BattleEventType::CreateReinforcement, {&legion});
    return &legion;
}

BattleLegion* createMirrorLegion(BattlePlayer& player, BattleLegion* creator, BattleLegion* target) {
    if (creator && target) return &player.createMirrorLegion(*creator, *target);
    // With both pointers null the message names the creator.
    BattleDebug::error(creator ? "BattleError bp_createMirrorLegion: target is null"
                               : "BattleError bp_createMirrorLegion: creator is null");
    return nullptr;
}

void registerPlayers(const HostBinder& api) {
    api.add("bp_startGridLegionForeach", [](BattlePlayer& player, Visitor visit) {
        forEachLiving(player.legions(), [&](BattleLegion& legion) {
            // The braces widen the record's small integers to int and would refuse a narrowing
            // conversion.
            visit.call({&legion, int{legion.info().line}, int{legion.info().line_row}});
        });
    });
    api.add("bp_getGender", [](BattlePlayer& player) -> int { return player.info().gender; });
    api.add("bp_findLegionById", [](BattlePlayer& player, int templateId) { return player.findLegion(templateId); });
    api.add("bp_legionsForeach",
            [](BattlePlayer& player, Visitor visit) { callForEachLiving(player.legions(), visit); });
    api.add("bp_radiusForeach", [](BattlePlayer& player, Vector2 centre, Number radius, Visitor visit) {
        forEachLiving(player.legions(), [&](BattleLegion& legion) {
            // The circle is tested at each legion's turn, so what earlier visits changed counts
            // for the later ones.
            if (targeting::touchesCircle(legion, centre, radius)) visit.call({&legion});
        });
    });
    api.add("bp_sendReinforcement", [](BattlePlayer& player, int templateId, BattleLine& line, Vector2 pos) {
        return sendReinforcement(player, templateId, line, pos);
    });
    api.add("bp_createMirrorLegion", [](BattlePlayer& player, BattleLegion* creator, BattleLegion* target) {
        return createMirrorLegion(player, creator, target);
    });
}

void registerLines(const HostBinder& api) {
    // `isOffensive` picks which side's legions on the line are walked.
    api.add("bli_legionsForeach", [](BattleLine& line, bool isOffensive, Visitor visit) {
        callForEachLiving(line.getLegions(isOffensive), visit);
    });
    api.add("bli_getCenter", [](BattleLine& line) { return line.getCenter(); });
    api.add("bli_getBrokethroughPos",
            [](BattleLine& line, bool isOffensive) { return line.getBrokethroughPos(isOffensive); });
}

}  // namespace

void registerArmyFunctions(ScriptEnvironment& environment) {
    // The binder can be a local, as the registered lambdas capture nothing and do not refer back
    // to it.
    const HostBinder api(environment);
    registerPlayers(api);
    registerLines(api);
}

}  // namespace legions
