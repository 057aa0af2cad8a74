#pragma once

#include "battle/formation/screen/legion_preview.h"
#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class Battle_Embattle_Hero;
class Image;
class RenderNode;

/// One place of the formation screen: its marks on the ground, the legion that stands in it, and its hero card.
class Battle_Embattle_BoxInfo final : public Component {
public:
    Battle_Embattle_BoxInfo();
    ~Battle_Embattle_BoxInfo() override;
    void describe(Fields& f) override;

    /// Moves to its place on the field, and creates the hero's legion.
    void Init(bool isOffensive, int id, HeroPtr hero, Battle_Embattle_Hero& card);

    bool isOffensive() const { return isOffensive_; }
    bool isLocal() const;
    /// line + 5 * row; row 0 is the front.
    int id() const { return id_; }
    int lineId() const;
    int row() const;
    Vec3 pos() const { return pos_; }
    bool covers(Vec3 groundPoint) const;
    const HeroPtr& hero() const { return legion_.hero; }
    const LegionPreview& legion() const { return legion_; }
    Battle_Embattle_Hero& card() const;

    /// Null empties the box.
    void changeLegion(HeroPtr hero);
    /// Lifts the legion out with its models, and sets one down in an empty box.
    LegionPreview takeLegion();
    void putLegion(LegionPreview legion);
    void changeLegionPostion(Vec3 groundPoint) const { legion_.placeAt(groundPoint); }
    void createFume();
    void playAnim(std::string_view name, bool loop, bool randomStart) const;
    void updateAnimSpeed(float speed) const;

    /// The frame pulses while the box holds a hero.
    void updateLineSelection();
    bool isCanAdd() const { return isCanAdd_; }
    /// The marks of a box at rest.
    void setState(bool canAdd);
    /// The marks of a box on which a legion can be dropped.
    void ShowO();
    /// Puts the card over the legion, and hides it with the box.
    void placeCard() const;

private:
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    void RefresHeroIcon();
    Color sideColor(int alpha) const;

    Ref<Image> m_CircleIcon_;
    Ref<Node> m_AddIcon_;
    Ref<Node> m_Arrow_;
    Ref<Battle_Embattle_Hero> m_EmbattleHero_;
    bool isOffensive_ = true;
    bool isCanAdd_ = false;
    int id_ = 0;
    Vec2 spawn_{0};
    Vec3 pos_{0};
    LegionPreview legion_;
    struct Puff {
        std::unique_ptr<RenderNode> node;
        double endsAt;
    };
    std::vector<Puff> rns_;
};

}  // namespace legions
