#pragma once

#include <map>
#include <memory>

#include "alliance/activities/maze/alliance_maze_state.h"
#include "engine/object/component.h"

namespace legions {

class Camera;
class RenderTexture;

/// One glow of the maze's points: a particle effect filmed by its own camera into its own texture, which every cell
/// that glows so shows.
class UI_Alliance_Maze_Effect final : public Component {
public:
    const std::shared_ptr<RenderTexture>& texture() const { return rt_; }

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onDestroy() override;

    bool isBig = false;
    Ref<Camera> cam_;
    std::shared_ptr<RenderTexture> rt_;
};

/// The ten glows of the maze, far from the interface and from each other, each switched on only while a cell shows
/// it: ten cameras and ten small textures however large the map.
class UI_Alliance_Maze_Effect_Mgr final : public Component {
public:
    /// The steady glow of a point, counted as held; null for a point that shows none.
    UI_Alliance_Maze_Effect* GetEffect(AllianceMazeState::PointType type, bool notFought);
    /// The burst of a point that opens, restarted; not counted.
    UI_Alliance_Maze_Effect* GetOpenEffect1(AllianceMazeState::PointType type);
    UI_Alliance_Maze_Effect* GetOpenEffect(AllianceMazeState::PointType type);
    void ReferenceEffect(UI_Alliance_Maze_Effect* effect);
    void DepriveEffect(UI_Alliance_Maze_Effect* effect);
    /// How many cells hold it.
    int holders(const UI_Alliance_Maze_Effect* effect) const;
    bool isEnd() const;
    /// While the maze is out of sight, covered or hidden, no glow is filmed; seen again, those held are.
    void setFilming(bool filming);

    void describe(Fields& f) override;

private:
    void onCreate() override;

    Ref<UI_Alliance_Maze_Effect> m_s_qing, m_s_lan, m_s_zi, m_s_jin, m_s_kai;
    Ref<UI_Alliance_Maze_Effect> m_b_qing, m_b_lan, m_b_zi, m_b_jin, m_b_kai;
    std::weak_ptr<AllianceMazeState> state_;
    std::map<const UI_Alliance_Maze_Effect*, int> references_;
    bool filming_ = true;
};

}  // namespace legions
