#pragma once

#include "engine/object/component.h"

namespace legions {

/// Spawns short animated tips at fixed places over a button panel. Each body has an `Animator` and a
/// `UI_AnimatorEvent`, and goes when its show ends.
class UIButtonTips final : public Component {
public:
    LEGIONS_MEMBER_ENUM(BodyType, int, EquipStrong, EquipStrong_5, EquipDouble_5, EquipAdvance, GlobalResert,
                        HeroPromotion_LevelUp, HeroPromotion_StageUp);

    /// Runs the handler of an earlier call at once.
    void _Show(BodyType type);
    void _Show(BodyType type, std::function<void()> showEnd, bool isNeedWaitForEnd);
    /// Each body starts half way through the one before.
    void _Show(std::vector<BodyType> types, std::function<void()> showEnd);

    /// Gives the length of the body's animation; 0 for a type without a body.
    float InstBody(BodyType type);
    static Vec2 GetTargetPos(BodyType type);

    void describe(Fields& f) override;

private:
    Node* GetTargetBody_(BodyType type) const;
    Routine showInTurn(std::vector<BodyType> types, float shareOfLength);
    void reportEnd() const;

    std::array<Ref<Node>, 7> bodies_;
    std::function<void()> Event_ShowEnd;
};

}  // namespace legions
