/*
 * Works out where legions start in a lane and keeps, for each side, a list of the legions in it.
 * The spawn and breakthrough points both derive from the centre that the constructor fixes. The
 * lists hold plain pointers and own nothing, so a legion has to be taken out before it is
 * destroyed.
 */
#include "simulation/field/battle_line.h"

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

using FP::Number;

BattleLine::BattleLine(BattleField& field, int id) : bf_(&field), id_(id) {
    // Centres the lanes on x = 0: with five lanes, half the width is two spaces, so id 0 lies at
    // -2 spaces and id 2 at 0.
    const Number halfWidth = Number::fromInt(BattleField::LINE_SPACE * (BattleField::LINE_NUM - 1)) * Number::N05;
    centerPos_ = {Number::fromInt(id * BattleField::LINE_SPACE) - halfWidth, Number::N0};
}

FP::Vector2 BattleLine::getSpawnPos(bool isOffensive, int row) const {
    const Number depth =
        Number::fromInt(BattleField::LENGTH) * Number::N05 + Number::fromInt(row * BattleField::LEGION_INIT_SPACE);
    // Stepping back against the side's direction puts higher rows farther from the middle.
    return centerPos_ - BattleField::getDir(isOffensive) * depth;
}

FP::Vector2 BattleLine::getBrokethroughPos(bool isOffensive) const {
    return getSpawnPos(!isOffensive, BattleField::LEGION_INIT_MAX_ROW);
}

void BattleLine::keepRoom(std::size_t legions) {
    for (const bool isOffensive : {true, false}) side(isOffensive).legions.reserve(legions);
}

void BattleLine::addLegion(BattleLegion& legion) {
    side(legion.player().isOffensive()).legions.push_back(&legion);
}

void BattleLine::leave(BattleLegion& legion) {
    if (std::erase(side(legion.player().isOffensive()).legions, &legion) == 0) {
        BattleDebug::error("Legion wants leave the line, but it is not in the line!!!");
    }
}

std::array<std::span<BattleLegion* const>, 3> BattleLine::getLegions_thisAndNeighbour(bool isOffensive) const {
    std::array<std::span<BattleLegion* const>, 3> found{getLegions(isOffensive)};
    for (const int place : {1, 2}) {
        // Place 1 is the lane below, place 2 the one above. The spans view the lanes' vectors, so
        // adding or removing legions can invalidate them.
        if (const BattleLine* neighbour = bf_->findLine(place == 1 ? id_ - 1 : id_ + 1))
            found[place] = neighbour->getLegions(isOffensive);
    }
    return found;
}

void BattleLine::updateFrame() {
    for (Side* each : {&offensive_, &defensive_}) {
        // A dead legion stays listed while its death is still delayed.
        std::erase_if(each->legions, [](BattleLegion* legion) { return legion->isDead() && !legion->dieDelaying(); });
    }
}

void BattleLine::seeThrough(bool isOffensive) {
    side(isOffensive).isSawThrough = true;
    for (BattleLegion* legion : side(isOffensive).legions) {
        if (!legion->isDead() && legion->ambushing()) legion->ambush_end();
    }
}

}  // namespace legions
