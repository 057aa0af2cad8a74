#pragma once

#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/tween/tween.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

class Animator;
class Image;
class UIText;

/// One hero of a fighter in a replayed fight: its portrait and hit points, the numbers that fly off it, a shake when it
/// is hit and a mark when it falls. Both wars' fighting windows show their heroes in it.
class UI_AllianceWar_Fighting_MemberCell_LegionInfo_HeroCell final : public Component {
public:
    void InitEmpty();
    /// `isDef` chooses the side's border and bar; without it they stay as laid out. The legion is the fighter's
    /// own record, which the replay lowers and raises in place.
    void Initialize(cs_battle_legion_info* legion, std::optional<bool> isDef = std::nullopt);
    void PlayEvent(const cs_battle_event& event);

    void describe(Fields& f) override;

private:
    /// A number flying off the hero, and how long it has flown.
    struct FlyingNumber {
        Ref<Node> node;
        float age = 0;
    };

    void onDisable() override;
    void update() override;
    /// Where a number flies once it has risen so far through the cell, from its lower half.
    Vec3 numberPlace(float risen) const;
    void placeNumbers(float elapsed);
    void dropNumber(size_t index);

    void SetHP(int64_t hp);
    void FlyNum(int32_t value, Color color, char sign);
    void PlayDamageEffect();
    void PlayHealEffect();
    void PlayDeathEffect();
    /// Shows or hides the side's parts that the template has.
    static void setShown(const Ref<Node>& part, bool shown);

    cs_battle_legion_info* legion_ = nullptr;
    Ref<Node> EmptyPanel, HeroInfoPanel, BorderAttacker, BorderDefender, DiedShadow, FlyNumContainer, DamageDaoguangObj,
        DeathAnim, DeathAnimContainer;
    Ref<Image> HPBarAttacker, HPBarDefender;
    /// Plays the panel's start when the hero is hit; a layout may go without it.
    Ref<Animator> DamageAnim;
    Ref<UIText> FlyNumTextTemplate;
    Ref<Image> HeroIcon, SoldierType, HeroDeathIcon;
    Color DamageColor = Color::fromBytes(255, 128, 104);
    Color HeadColor = Color::fromBytes(96, 210, 96);
    float DamageShakeDur = 0.5f;
    float DamageStrength = 100.0f;
    int DamageVibrato = 10;
    float DamageRandomness = 90.0f;
    float KillHideTime = 0.5f;
    float FlyNumHideTime = 0.5f;
    float DamageHideTime = 0.5f;
    Tween damageWait_, killWait_;
    /// The oldest first.
    std::vector<FlyingNumber> flying_;
};

}  // namespace legions
