/*
 * Draws straight and bent ground lines, with at most one running line of each kind for a legion.
 * createLine gets a line from getLine, shapes it and starts growAndRelease, which returns it to
 * its pool once the animation is over.
 */
#include "battle/interface/lines/battle_hud_line.h"

#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {
namespace {

bool isLocal(const BattleLegion* legion) {
    return legion && legion->player().isLocal();
}

}  // namespace

LEGIONS_COMPONENT(BattleHUDLine);

void BattleHUDLine::describe(Fields& f) {
    f.field("lin2", lin2);
    f.field("lin3", lin3);
}

template <class Line>
Line& BattleHUDLine::getLine(Lines<Line>& lines, const Line& original, const BattleLegion* legion) {
    const auto current = lines.ofLegion.find(legion);
    // A legion's running line is used again, so a new order replaces the old line. Without a
    // legion nothing is recorded, and each call takes another line from the pool.
    Line& line = current != lines.ofLegion.end() ? *current->second : lines.free.take(original, node());
    if (legion) lines.ofLegion[legion] = line;
    // A reused line may still be growing for its previous order.
    line.stopAnim();
    line.setActive(true);
    return line;
}

template <class Line>
Routine BattleHUDLine::growAndRelease(Lines<Line>& lines, Line& line, const BattleLegion* legion) {
    // The routine keeps references across this wait, so the pool and the line must outlive it.
    co_await line.doAnim();
    lines.ofLegion.erase(legion);
    lines.free.giveBack(line, node());
}

void BattleHUDLine::createLine(Vec3 start, Vec3 end, const BattleLegion* legion) {
    BattleHUDLine2& line = getLine(lin2s_, *lin2, legion);
    line.createLine(start, end, isLocal(legion));
    line.start(growAndRelease(lin2s_, line, legion));
}

void BattleHUDLine::createLine(const BattleLegion* legion, Vec3 start, Vec3 corner, Vec3 end) {
    BattleHUDLine3& line = getLine(lin3s_, *lin3, legion);
    line.createLine(isLocal(legion), start, corner, end);
    line.start(growAndRelease(lin3s_, line, legion));
}

}  // namespace legions
