#pragma once

#include <map>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// What a growth step changed, shown after it succeeds: `UIWindowMgr::open("UI_StrongFeedback", record)`, where the
/// record's type chooses the kind. Each record keeps copies of the heroes it is given, so that it shows them as they
/// were when it was made.
class MountState;

namespace UI_StrongFeedback {

/// Before and after of one hero.
struct HeroSnapshots : OpenData {
    HeroSnapshots() = default;
    HeroSnapshots(const HeroState& before, const HeroState& after);

    void setHisData(const HeroState& hero);
    void setCurData(const HeroState& hero);

    HeroPtr hisData, curData;
};

/// A level gained by training.
struct HeroUpgrade : HeroSnapshots {
    using HeroSnapshots::HeroSnapshots;
};

/// A stage gained by breaking through.
struct HeroBreak : HeroSnapshots {
    using HeroSnapshots::HeroSnapshots;
};

/// A hero and a copy of its treasure in one slot, with the treasure's properties of its level and of its stage.
struct Treasure {
    Treasure() = default;
    Treasure(const HeroState& hero, E_g_hero_magic_weapon_slot slot);

    HeroPtr hero;
    /// None when the slot was empty.
    TreasurePtr magicWeapon;
    std::vector<E_g_battle_prop> props_Level, props_Break;
    std::vector<float> propsValue_Level, propsValue_Break;
};

struct TreasureUpgrade : OpenData {
    Treasure hisData, curData;
};

struct TreasureBreak : OpenData {
    Treasure hisData, curData;
};

/// A level of inlay gained by a piece of equipment.
struct InlayUpgrade : OpenData {
    /// A hero and a copy of what it wears in one slot.
    struct HeroData {
        HeroData() = default;
        HeroData(const HeroState& hero, E_g_hero_equip_type slot);

        HeroPtr hero;
        /// None when the slot was empty.
        EquipPtr equip;
    };

    HeroData hisData, curData;
};

/// A passive skill raised or replaced, in one slot.
struct HeroSkillLvUp : OpenData {
    HeroSkillLvUp() = default;
    HeroSkillLvUp(uint8_t slot, const HeroState& before, const HeroState& after, bool isOrReplace);

    uint8_t slot = 0;
    HeroPtr hisData, curData;
    /// False after a level-up, true after a replacement.
    bool IsOrReplace = false;
};

/// A mount's stage gained. Kept as given: the raiser passes a copy as before and the live mount as after.
struct MountLvUp : OpenData {
    std::shared_ptr<MountState> hisData, curData;
};

/// A star stage gained by a piece of equipment, with the most inlay levels its stars allow before and after.
struct StarUpUpgrade : OpenData {
    using HeroData = InlayUpgrade::HeroData;

    HeroData hisData, curData;
    uint8_t hisInlayLv = 0, curInlayLv = 0;
};

/// Several pieces of equipment intensified at once.
struct EquipQuickIntensify : OpenData {
    /// A hero and copies of what it wears, by slot; empty slots are left out.
    struct HeroData {
        HeroData() = default;
        explicit HeroData(const HeroState& hero);

        HeroPtr heroSta;
        std::map<E_g_hero_equip_type, EquipPtr> equips;
    };

    HeroData hisData, curData;
};

/// A level of mastery reached by the growth of a hero's gear. It holds the live hero, not a copy.
struct EquipMastery : OpenData {
    /// One property that a level of mastery gives.
    struct Buff {
        E_g_battle_prop prop{};
        float value = 0;
    };

    EquipMastery() = default;
    EquipMastery(E_g_hero_mastery_type type, uint8_t curLevel, uint8_t hisLevel, HeroPtr state)
        : type(type), curLevel(curLevel), hisLevel(hisLevel), state(std::move(state)) {}

    E_g_hero_mastery_type type{};
    uint8_t curLevel = 0, hisLevel = 0;
    HeroPtr state;
    std::vector<Buff> buffs;
};

}  // namespace UI_StrongFeedback
}  // namespace legions
