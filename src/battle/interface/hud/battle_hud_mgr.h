#pragma once

#include <optional>

#include "battle/interface/hud/hud_joins.h"
#include "battle/interface/tools/view_pool.h"
#include "engine/math/rect.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class BattleHUD_ImageText;
class BattleHUD_Text;
class BattleHUDLegion;
class BattleHUDLegionShowSkill;
class BattleHUDLine;
class Camera;
class UIText;

/// Owns the legions' head-up bars: it makes them, stacks those of a melee, draws nearer ones over farther ones, and
/// passes texts and ground lines on. See docs/battle_interface.md.
class BattleHUDMgr final : public Component, public IBattleHud {
public:
    void describe(Fields& f) override;

    void init(BattleField& field) override;
    std::shared_ptr<ILegionHud> createLegionHud(BattleLegion& legion) override;

    void attack(BattleLegion& attacker, BattleLegion& attacked) override;
    void cancelAttack(BattleLegion& attacker, BattleLegion& attacked) override;
    void legionDie(BattleLegion& legion) override { joins_.legionDie(&legion); }
    const HUDJoin* getLegionJoin(const BattleLegion& legion) const { return joins_.getLegionJoin(&legion); }
    bool isLegionInJoin(const BattleLegion& legion) const { return getLegionJoin(legion) != nullptr; }

    void createLine(glm::vec2 to, BattleLegion& from) override;
    void createTurnLine(glm::vec2 to, BattleLegion& from) override;
    void createText(DamageType type, const std::string& text, BattleLegion& legion, bool isCritical) override;
    void CreateText(int index, BattleLegion& legion) override;
    void CreateCanvasEvade(BattleLegion& legion) override;
    void CreateShieldText(BattleLegion& legion, const std::string& text) override;

    /// The bars of the living legions, farthest first.
    const std::vector<Ref<BattleHUDLegion>>& herosHUD() const { return herosHUD_; }
    void setHerosHUDState(bool isShown);
    BattleHUDLine& line() const { return *line_; }

    // For the bars.
    /// Empty while no camera shows the battle.
    const Ref<Camera>& hudCamera() const { return hudCamera_; }
    /// Pixels for each design unit.
    static float canvasRecttransformScale();
    /// Takes the bar of a fallen legion out of the sorted ones.
    void removeBar(BattleHUDLegion& bar);
    /// Whether the hero may have his say now: one line at a time on the field, so that bubbles never lie on one
    /// another. He has the floor until his bubble is gone.
    bool takeTheFloor(BattleHUDLegion& speaker);
    /// The parts of the screen that the interface covers, which the bars keep clear of.
    const std::vector<Rect>& coveredAreas() const { return coveredAreas_; }
    UIText& getOneText();
    void returnText(UIText& text);
    BattleHUDLegionShowSkill& getOneSkowSkillName();

private:
    void lateUpdate() override;
    void layOutJoin(const HUDJoin& join) const;
    void sortByDepth();
    /// The farther bars rise above the nearer ones or fade.
    void makeRoomForBars();
    void findCoveredAreas();

    Ref<BattleHUDLegion> LocalLegion_;
    Ref<BattleHUDLegion> EnemyLegion_;
    Ref<Node> m_Legions_Image_;
    Ref<Node> m_Legion_Text_;
    Ref<Node> m_Legion_Speech_;
    Ref<BattleHUD_ImageText> hudImageText_;
    Ref<BattleHUD_Text> hudText_;
    Ref<BattleHUDLine> line_;
    Ref<BattleHUDLegionShowSkill> m_ShowSkill_;
    Ref<UIText> m_Text_;

    bool initialized_ = false;
    BattleField* field_ = nullptr;
    std::vector<Rect> coveredAreas_;
    Ref<Camera> hudCamera_;
    HUDJoins joins_;
    std::vector<Ref<BattleHUDLegion>> herosHUD_;
    Ref<BattleHUDLegion> speaker_;
    std::vector<Ref<BattleHUDLegion>> fallen_;
    ViewPool<BattleHUDLegionShowSkill> showSkillNames_;
    ViewPool<UIText> texts_;
};

}  // namespace legions
