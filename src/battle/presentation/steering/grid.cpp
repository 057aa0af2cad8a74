/*
 * Sorts the agents into cells at each build, chaining those of one cell through `gridNext`, so
 * that a query walks a few cells instead of all agents.
 */
#include "battle/presentation/steering/grid.h"

#include <algorithm>

#include "base/log.h"

namespace legions::Steering {

Grid::Grid(int numX, int numY, Vec2 origin, float cellSize)
    : gridNumX_(numX), gridNumY_(numY), gridOri_(origin), gridSize_(cellSize), nodes_(numX * numY) {}

void Grid::buildAgentGrid(const std::vector<std::unique_ptr<Agent>>& agents) {
    // Only cells used last time are emptied, which spares a pass over the whole grid.
    for (const int node : occupied_) nodes_[node] = nullptr;
    occupied_.clear();
    maxRadius_ = 0;
    for (const auto& agent : agents) {
        const glm::ivec2 cell = getPosGridId(agent->position);
        const int node = occupied_.emplace_back(getNodeId(cell.x, cell.y));
        agent->gridNext = std::exchange(nodes_[node], agent.get());
        // Queries widen their range by this, so a large agent centred in a farther cell is still
        // found.
        maxRadius_ = std::max(maxRadius_, agent->radius);
    }
}

int Grid::clampId(float fromCorner, int count) const {
    // The limit is applied before the cast, so a far position cannot overflow the int. With cells
    // of 2 and a count of 10, 7 gives cell 3 and 50 gives 9.
    if (fromCorner >= 0) return static_cast<int>(std::min(fromCorner / gridSize_, static_cast<float>(count - 1)));
    logError("Agent pos error. {0}", fromCorner);
    return 0;
}

glm::ivec2 Grid::getPosGridId(Vec2 pos) const {
    return {clampId(pos.x - gridOri_.x, gridNumX_), clampId(pos.y - gridOri_.y, gridNumY_)};
}

std::pair<glm::ivec2, glm::ivec2> Grid::getRectGridId(Vec2 min, Vec2 max) const {
    return {getPosGridId(min), getPosGridId(max)};
}

}  // namespace legions::Steering
