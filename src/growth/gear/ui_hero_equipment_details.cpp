// "UI_HeroEquipmentDetails", and the hooks that open it on a piece as the table or its owner has it.
#include "growth/gear/equipment_details_data.h"
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "heroes/card_hooks.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "player/items/item_hooks.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using namespace UI_HeroEquipmentDetails;

// One window with two panels. The type of the record it is opened with picks the OnOpen overload,
// which hides the other panel and fills its own.
class UI_HeroEquipmentDetailsWindow final : public Component {
public:
    void describe(Fields& f) override {
        f.field("EquipDetails", equipDetails_);
        f.field("TreasureDetails", treasureDetails_);
        // Both overloads are bound under one name and differ only in their parameter, EquipData or
        // TreasureData, so the two record types must stay distinct.
        f.method("OnOpen", &UI_HeroEquipmentDetailsWindow::OnOpenEquip);
        f.method("OnOpen", &UI_HeroEquipmentDetailsWindow::OnOpenTreasure);
    }

private:
    void OnOpenEquip(const EquipData& data) {
        treasureDetails_->node().setActive(false);
        equipDetails_->Initialize(data.EquipState, data.TipsShowTrace, false, false);
    }

    void OnOpenTreasure(const TreasureData& data) {
        equipDetails_->node().setActive(false);
        treasureDetails_->Initialize(data.TreasureState, data.TipsShowTrace);
    }

    Ref<UI_HeroEquipDetails> equipDetails_;
    Ref<UI_HeroTreasureDetails> treasureDetails_;
};

const ComponentName windowName("UI_HeroEquipmentDetails", &componentTypeOf<UI_HeroEquipmentDetailsWindow>);

// Taken by value and moved into the record. The signature also has to suit
// CardHooks::openEquipState, which is filled with this very function.
void openEquip(EquipPtr equip, bool showTrace) {
    UIWindowMgr::open("UI_HeroEquipmentDetails", EquipData(std::move(equip), showTrace));
}

void openTreasure(TreasurePtr treasure, bool showTrace) {
    UIWindowMgr::open("UI_HeroEquipmentDetails", TreasureData(std::move(treasure), showTrace));
}

// These constants exist for their initialisers, which fill the hooks at startup. The id must have
// a table row: a new state is built from it, and no piece of the player's is looked up.
const auto equipDetails = ItemHooks::openEquipDetails.fill([](uint16_t equipId, bool showTrace) {
    openEquip(std::make_shared<HeroEquipState>(g_hero_equip_k.at(equipId)), showTrace);
});
const auto treasureDetails = ItemHooks::openTreasureDetails.fill([](uint16_t treasureId, bool showTrace) {
    openTreasure(std::make_shared<HeroMagicWeaponState>(g_hero_magic_weapon_k.at(treasureId)), showTrace);
});
// Here the caller passes the state itself, so the window shows the piece with the values its owner
// has given it, and nothing is built from the table.
const auto equipState = CardHooks::openEquipState.fill(openEquip);
const auto treasureState = CardHooks::openTreasureState.fill(openTreasure);

}  // namespace
}  // namespace legions
