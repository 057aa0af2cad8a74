#pragma once

#include <array>

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleHUDLegion;
class BattleInputPanel_LegionsSkill_Cell;
class Image;
class Sprite;
struct PointerEvent;

/// The row of the player's skills. A first tap on a ready cell pauses the battle and shows the skill's targets, a
/// second casts it, and a tap on the battlefield cancels.
class BattleInputPanel_LegionsSkill final : public Component {
public:
    using Cell = BattleInputPanel_LegionsSkill_Cell;

    void describe(Fields& f) override;

    void init(BattleField& field);
    Cell& createOneCell(BattleHUDLegion& hud);
    void updateFrame();
    /// Whether every ready skill casts itself.
    bool isAutomation() const { return isAutomation_; }
    /// Also for a tool that starts its battles with skills cast automatically.
    void setAutomation(bool isOn);

    /// Selects the cell, or casts its skill when it is selected already.
    void select(Cell& cell);
    /// Cancels the selection: the camera returns and the battle goes on.
    void cancelSelection();
    /// A dialogue starts. It drops the selection, and takes over the pause and the camera.
    void UnSelect();

private:
    void onStart() override;
    void update() override;
    void onDestroy() override;

    void OnSceneClick(const PointerEvent&) { cancelSelection(); }
    bool offersAutomation() const;
    void ClickAutomation() { setAutomation(!isAutomation_); }
    void fitRows();
    bool dropSelection();
    void tryCastLegionActiveSkill(Cell& cell);
    void strategyView();
    void normalView();

    Ref<Image> m_Auto_;
    std::shared_ptr<Sprite> m_Sprite_AutoOn_;
    std::shared_ptr<Sprite> m_Sprite_AutoOff_;
    Ref<Cell> cell_;
    Ref<Node> m_Grid_;
    /// One for each of a cell's layers.
    std::array<Ref<Node>, 4> layerRows_;

    BattleField* bf_ = nullptr;
    std::vector<Ref<Cell>> cells_;
    Ref<Cell> selectCell_;
    bool isAutomation_ = false;
    /// Empty when the choice is not remembered.
    std::string automationKey_;
    /// The logic frame of a cast from the overview whose show, which brings the camera back, has not begun.
    std::optional<std::uint32_t> castFrame_;
};

}  // namespace legions
