#pragma once

// The red dots of the heroes who stand in the attacking line-up: one subtree for each, under `HerosHint`
// (src/battle/formation/arrays/line_up_hint.h). The hero windows walk these public fields to bind dots.

#include <map>

#include "heroes/gear/hero_equip_state.h"
#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// A node about one hero.
class HeroHintBase : public HintSystem {
public:
    const HeroState& heroState() const { return *heroState_; }

protected:
    explicit HeroHintBase(HeroPtr hero, CheckMode mode = CheckMode::WhenReceiveNetworkMsg)
        : HintSystem(mode), heroState_(std::move(hero)) {}

    HeroPtr heroState_;
};

/// A node about the piece of equipment in one slot; it checks only while the slot holds one.
class HeroEquipHintBase : public HintSystem {
public:
    virtual void SetState(EquipPtr state) { equipState_ = std::move(state); }

protected:
    std::optional<bool> Check() override { return equipState_ ? RealCheck() : false; }
    virtual bool RealCheck() { return false; }

    EquipPtr equipState_;
};

/// The same for a treasure slot.
class HeroTreasureHintBase : public HintSystem {
public:
    void SetState(TreasurePtr state) { magicWeaponState_ = std::move(state); }

protected:
    std::optional<bool> Check() override { return magicWeaponState_ ? RealCheck() : false; }
    virtual bool RealCheck() { return false; }

    TreasurePtr magicWeaponState_;
};

/// Training would raise the hero a level with the heroes that the player lets be fed to it.
class HeroPromoteHint final : public HeroHintBase {
public:
    explicit HeroPromoteHint(HeroPtr hero);

    /// The experience of all heroes that the training page would choose, summed once a pass for every hero.
    static void CalcHeroExp();

private:
    std::optional<bool> Check() override;
};

/// A new destiny can be had. The mark stays in the preferences until the destiny page deletes it.
class HeroDestinyHint final : public HeroHintBase {
public:
    explicit HeroDestinyHint(HeroPtr hero);

    const std::string desc;

private:
    std::optional<bool> Check() override;
};

class HeroBreakHint final : public HeroHintBase {
public:
    explicit HeroBreakHint(HeroPtr hero);

private:
    std::optional<bool> Check() override;
};

/// A jade owned and an open hole without one.
class HeroMagicItemHint final : public HeroHintBase {
public:
    explicit HeroMagicItemHint(HeroPtr hero);

private:
    std::optional<bool> Check() override;
};

class HeroEducateHint final : public HeroHintBase {
public:
    /// Promote, destiny, break and magic item, in that order.
    std::map<E_g_function, std::shared_ptr<HintSystem>> EducateHintSystems;

    explicit HeroEducateHint(HeroPtr hero);
};

/// The slot is empty, and the player has a free piece that fits it.
class HeroEquipWearHint final : public HeroEquipHintBase {
public:
    HeroEquipWearHint(HeroPtr hero, E_g_hero_equip_type type) : heroState_(std::move(hero)), type_(type) {}

private:
    std::optional<bool> Check() override;

    HeroPtr heroState_;
    E_g_hero_equip_type type_;
};

class HeroEquipIntensifyHint final : public HeroEquipHintBase {
public:
    HeroEquipIntensifyHint() { SetFunction(E_g_function::hero_equip_intensify, true); }

private:
    bool RealCheck() override;
};

/// Never lit: cultivating is a choice, not a chore.
class HeroEquipCultivateHint final : public HeroEquipHintBase {
public:
    HeroEquipCultivateHint() { SetFunction(E_g_function::hero_equip_cultivate, true); }
};

/// One gem that could be inlaid into the piece.
class HeroEquipInlayGamHint final : public HeroEquipHintBase {
public:
    explicit HeroEquipInlayGamHint(HeroEquipState::InlayGam gem) : inlayGam_(gem) {}

private:
    bool RealCheck() override;

    HeroEquipState::InlayGam inlayGam_;
};

/// Lit only through its gems.
class HeroEquipInlayHint final : public HeroEquipHintBase {
public:
    /// By the gem's item.
    std::map<uint16_t, std::shared_ptr<HeroEquipInlayGamHint>> InlayGamHints;

    HeroEquipInlayHint();
    void SetState(EquipPtr state) override;
};

class HeroEquipStarUpHint final : public HeroEquipHintBase {
public:
    HeroEquipStarUpHint() { SetFunction(E_g_function::hero_equip_star_up, true); }

private:
    bool RealCheck() override;
};

/// A slot for equipment or a treasure.
class HeroEquipmentHintBase : public HintSystem {
public:
    std::shared_ptr<HintSystem> WearHint;
    std::map<E_g_function, std::shared_ptr<HintSystem>> EducateHintSystems;
};

class HeroEquipHint final : public HeroEquipmentHintBase {
public:
    HeroEquipHint(HeroPtr hero, E_g_hero_equip_type type);

private:
    void OnHeroEquipUpdate(HeroState& hero);

    HeroPtr heroState_;
    E_g_hero_equip_type equipType_;
};

/// The slot is empty, and the player has a free treasure that the hero may wear there.
class HeroTreasureWearHint final : public HeroTreasureHintBase {
public:
    HeroTreasureWearHint(HeroPtr hero, E_g_hero_magic_weapon_slot slot) : heroState_(std::move(hero)), slot_(slot) {}

private:
    std::optional<bool> Check() override;

    HeroPtr heroState_;
    E_g_hero_magic_weapon_slot slot_;
};

/// The treasures that the promotion page would feed to this one would raise it a level.
class HeroTreasurePromoteHint final : public HeroTreasureHintBase {
public:
    HeroTreasurePromoteHint() { SetFunction(E_g_function::hero_treasure_promote, true); }

private:
    bool RealCheck() override;
    bool CheckTreasure(const HeroMagicWeaponState& treasure) const;

    std::vector<TreasurePtr> treasures;
    std::map<uint8_t, bool> raritys;
    bool educated = false;
};

/// Enough free copies of the treasure for its next stage.
class HeroTreasureBreakHint final : public HeroTreasureHintBase {
public:
    HeroTreasureBreakHint() { SetFunction(E_g_function::hero_treasure_break, true); }

private:
    bool RealCheck() override;

    Guids sameCountGuid;
};

class HeroTreasureHint final : public HeroEquipmentHintBase {
public:
    HeroTreasureHint(HeroPtr hero, E_g_hero_magic_weapon_slot slot);

private:
    void OnHeroTreasureUpdate(HeroState& hero);

    HeroPtr heroState_;
    E_g_hero_magic_weapon_slot magicWeaponSlot_;
};

class HeroEquipmentHint final : public HeroHintBase {
public:
    std::map<E_g_hero_equip_type, std::shared_ptr<HeroEquipHint>> Equips;
    std::map<E_g_hero_magic_weapon_slot, std::shared_ptr<HeroTreasureHint>> Treasures;

    explicit HeroEquipmentHint(HeroPtr hero);
};

class HeroStatTabHint final : public HeroHintBase {
public:
    std::shared_ptr<HeroEducateHint> EducateHint;
    std::shared_ptr<HeroEquipmentHint> EquipmentHint;

    explicit HeroStatTabHint(HeroPtr hero);
};

/// The soldiers can be given a piece of gear for their next level.
class SoldierEquipHint final : public HeroHintBase {
public:
    explicit SoldierEquipHint(HeroPtr hero);

private:
    std::optional<bool> Check() override;
    bool isEnoughItem(uint16_t itemId, uint8_t index, uint8_t soldierType) const;
};

class HeroSoldierEquipHint final : public HeroHintBase {
public:
    std::shared_ptr<SoldierEquipHint> soldierEquipHint;

    explicit HeroSoldierEquipHint(HeroPtr hero);
};

/// The sky eye can be opened: its four trials are done and the item is at hand.
class HeroSkillHint final : public HeroHintBase {
public:
    explicit HeroSkillHint(HeroPtr hero);

private:
    std::optional<bool> Check() override;
};

class HeroHint final : public HeroHintBase {
public:
    std::shared_ptr<HeroStatTabHint> StatTabHint;
    std::shared_ptr<HeroSoldierEquipHint> SoldierEquipTabHint;
    std::shared_ptr<HeroSkillHint> heroSkillHint;

    explicit HeroHint(HeroPtr hero);
};

}  // namespace legions
