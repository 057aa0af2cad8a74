#pragma once

#include <map>

#include "base/text/enum_names.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/soldiers/troops_model.h"
#include "ui/windows/open_data.h"

namespace legions {

class Animator;
class Image;
class SpriteDatabase;
class TextureLoader;
class UIComButton;
class UIText;
class UI_HeroDetails_Troops_SoldierEquip;
class UI_HeroDetails_Troops_SoldierInfo;
class UI_heroDetails_Troops_SoldierButton;

/// The soldiers tab of "UI_HeroDetails": the types of soldiers that the hero can lead, what the type on show changes in
/// the hero's properties, its stunts, and the panel that equips, raises and activates it. The type on show may differ
/// from the one the hero leads.
class UI_HeroDetails_Troops final : public UI_HeroDetails_Base {
public:
    using SoldierState = TroopsModel::SoldierState;

    /// Clears the remembered type when it is given another hero, so that the arrows show each hero's own type.
    void Initialize(HeroPtr hero) override;

    /// Shows a type and rebuilds the row and the panel for it; also raised by the buttons through the hero.
    void OnSoldierSelectChange(uint8_t type, HeroState& hero);

    /// What the gear panel shares with the tab.
    TroopsModel& model() { return model_; }
    /// The buttons of the latest row, by their place 1 to 5.
    std::map<uint8_t, Ref<UI_heroDetails_Troops_SoldierButton>> ButtonDic;

    /// Shows the button at this place as the one on show.
    void selectButton(uint8_t index);

    void describe(Fields& f) override;

protected:
    void FirstAppear() override;
    void Appear() override;
    void ClearState() override;
    void OnUpdate() override;
    void onDestroy() override;

private:
    bool opensForHero() const;
    void showLockedNotice();
    void InitChildUI(uint8_t type);
    void InitializeUI(uint8_t type);
    void updateChangeSoldierButton();
    void OnClickChangeSoldierButton();
    void handleSoldierChange(uint8_t type);
    void SoldierEffectPlay();
    void SoldierLevelTween();

    TroopsModel model_;
    Owner modelEvents_;

    Ref<UI_HeroDetails_Troops_SoldierInfo> soldierInfo_;
    Ref<UI_HeroDetails_Troops_SoldierEquip> soldierEquip_;
    Ref<Node> soldierButtonList_;
    Ref<Image> soldierTypeIcon_;
    Ref<TextureLoader> soldierImg_;
    Ref<UIText> soldierName_, soldierLevel_, changeSoldierBtnText_, funcOpenTips_;
    Ref<UIComButton> changeSoldierButton_;
    Ref<Node> mainBody_;
    Ref<Animator> soldierChangeEffect_;
    std::shared_ptr<SpriteDatabase> dbSoldierTypeIcon_;
    uint8_t selectSoldierType_ = 0;
    Owner soldierSelect_;
};

/// A stunt of a type's soldiers or of a profession; a tap tells what it does.
class UI_HeroDetails_Troops_Stunt final : public Component {
public:
    void Initialize(uint8_t stuntId);

    void describe(Fields& f) override;

private:
    void OnClick();

    std::shared_ptr<SpriteDatabase> dbStunt_;
    Ref<Image> icon_;
    Ref<UIText> name_;
    uint8_t stuntId_ = 0;
};

namespace UITips_CorpsStunt {

/// Opens the tip "UITips_CorpsStunt" on a stunt.
struct Data : OpenData {
    Data() = default;
    explicit Data(uint8_t stuntId) : IconID(stuntId) {}

    uint8_t IconID = 0;
};

}  // namespace UITips_CorpsStunt
}  // namespace legions
