#pragma once

#include <memory>
#include <vector>

#include "battle/presentation/steering/agent.h"

namespace legions::Steering {

/// Square cells over the battlefield, each with a chain of the agents that stood in it at the last build.
class Grid {
public:
    Grid(int numX, int numY, Vec2 origin, float cellSize);

    void buildAgentGrid(const std::vector<std::unique_ptr<Agent>>& agents);
    /// A position off the grid counts as in the nearest cell; one before its corner is also logged.
    glm::ivec2 getPosGridId(Vec2 pos) const;
    int getNodeId(int xId, int yId) const { return xId + yId * gridNumX_; }

    /// Visits every agent of the cells within reach, near enough or not, until `visit` gives false.
    template <class Visit>
    void queryAgent(Vec2 pos, float range, Visit&& visit) const {
        const auto [low, high] = getRectGridId(pos - (maxRadius_ + range), pos + (maxRadius_ + range));
        Agent* const* heads = nodes_.data();
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                for (Agent* agent = heads[getNodeId(x, y)]; agent; agent = agent->gridNext) {
                    if (!visit(*agent)) return;
                }
            }
        }
    }

private:
    std::pair<glm::ivec2, glm::ivec2> getRectGridId(Vec2 min, Vec2 max) const;
    int clampId(float fromCorner, int count) const;

    int gridNumX_;
    int gridNumY_;
    Vec2 gridOri_;
    float gridSize_;
    std::vector<Agent*> nodes_;
    /// The cells that the next build has to empty.
    std::vector<int> occupied_;
    float maxRadius_ = 0;
};

}  // namespace legions::Steering
