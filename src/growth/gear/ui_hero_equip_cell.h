#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/widgets/buttons/ui_cell_event.h"

namespace legions {

class Animator;
class HeroEquipmentHintBase;
class Image;
class SpriteDatabase;
class UIItem;
class UIText;
class UI_Breathe;

/// One slot of what a hero wears: the piece in it, or the look of the empty slot, with the red dots that say a piece
/// can be worn there or the worn one can grow.
class UI_HeroEquipCell final : public EventCell {
public:
    void Initialize(const EquipPtr& equip, bool showEquipedText);
    void Initialize(const TreasurePtr& treasure, bool showEquipedText);
    void InitEmpty(E_g_hero_equip_type slot, E_g_hero_atk_type attackType);
    void InitEmpty(E_g_hero_magic_weapon_slot slot);
    /// Another player's hero is only looked at: its empty slots then show no "+", which would offer to fill them.
    void SetOwned(bool owned) { owned_ = owned; }

    void ListenHint(std::shared_ptr<HeroEquipmentHintBase> hint);
    void RemoveHint();

    void SetSelect(bool on);
    void SetShadow(bool on);
    void Shine();

    void describe(Fields& f) override;

private:
    void onDestroy() override { RemoveHint(); }
    void showFilled();
    void ShowOrHideEmpty(bool empty);
    void setBackdrop(const std::string& sprite);
    void OnShowEquipCellUpdate();

    Ref<Node> EmptyPanel;
    Ref<UIItem> EquipLoader;
    Ref<Node> SelectIcon, ShadowIcon;
    Ref<Animator> ShineAnim;
    Ref<UI_Breathe> WearHintIcon, GetHintIcon, EducateHintIcon;
    std::shared_ptr<SpriteDatabase> DBEquipCellBackdrop;
    Ref<Image> EquipCellBackdrop;
    Ref<UIText> TreasureTips;

    std::shared_ptr<HeroEquipmentHintBase> hint_;
    Owner hintListening_;
    bool isEmpty_ = true;
    bool owned_ = true;
    EquipPtr equip_;
};

}  // namespace legions
