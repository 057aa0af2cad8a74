#pragma once

#include <map>

#include "engine/object/component.h"
#include "growth/soldiers/troops_model.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "protocol/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class Animator;
class Image;
class SpriteDatabase;
class UIText;
class UIItem;
class UI_HeroDetails_Troops_SoldierEquipItem;

/// Inside the soldiers tab: the four pieces of gear that the next step of the type on show asks for, and the controls
/// that wear them, pick the heroes of the same name, and activate or raise the type.
class UI_HeroDetails_Troops_SoldierEquip final : public Component {
public:
    /// The model is the tab's, which outlives the panel inside it.
    void Initialize(TroopsModel& model, HeroPtr hero, uint8_t type);
    /// After every redraw of the tab and every answer of the panel's own; the picked heroes are let go.
    void updateEquipPnl(HeroPtr hero, uint8_t type);

    /// The place was tapped.
    void OnClickEquipItem(uint16_t itemId, uint8_t slot, uint8_t type);
    /// Plays the wear animation of a place.
    void equipItemCallBack(uint8_t slot);

    TroopsModel& model() const { return *model_; }

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void OnSoldierSelectChange(uint8_t type);
    void RefreshEquipCellState();
    void OnSoldierEquipStateChange();
    void InitFragmentIcon();
    void OnClickFragmentItem();
    void OnClickOneButton();
    void OnClickLevelUpButton();
    void RequestLevelUp();
    void CreateEquipCell();
    Guids getHeroL() const;

    bool unlocked() const;
    uint8_t level() const;
    /// The level row of the type at its level; null past the last.
    const g_soldiers_levelup* SoldierLevelData() const;
    bool isWornFourEquip() const;
    bool FragmentShow() const;
    uint32_t neededHeroes() const;
    uint32_t GetSameItemNeed() const;
    void playLeveluPAni();

    Ref<Node> oneKeyEquipBtn_, updateBtn_, fragmentAddIcon_, itemMash_, itemPlus_, levelBtnPos1_, levelBtnPos2_;
    Ref<UIText> maxLevelTips_, updateCostText_, updataBtnText_, sameNameTips_;
    Ref<UIItem> heroIcon_;
    Ref<Image> updateCostImg_;
    std::shared_ptr<SpriteDatabase> coinIconDB_;
    std::vector<Ref<UI_HeroDetails_Troops_SoldierEquipItem>> equipItemList_;
    Ref<Animator> equipFlyAni_;
    Ref<Node> effectObj_;

    std::map<uint8_t, Ref<UI_HeroDetails_Troops_SoldierEquipItem>> equipCells_;
    uint8_t soldierType_ = 0;
    std::vector<HeroPtr> selectedHeros_;
    Guids heroL_;
    TroopsModel* model_ = nullptr;
    HeroPtr h_;
};

}  // namespace legions
