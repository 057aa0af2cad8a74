// The treasure variant of "UI_HeroEquipWear".
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/treasures/hero_treasure_wear_options.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "modes/trace/source_trace_data.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Shows the player's treasures in the shared wear window. The base supplies the list and its
// cells; the overrides here choose which treasures enter it, how a cell looks and what the details
// panel shows. The options passed to OnOpen decide between picking several treasures and filling
// one slot of a hero.
class UI_HeroTreasureWearList final : public UI_EquipmentWear {
public:
    void describe(Fields& f) override {
        UI_EquipmentWear::describe(f);
        f.method("OnOpen", &UI_HeroTreasureWearList::OnOpen);
    }

private:
    static HeroGear& gear() { return PlayerState::current().feature<HeroGear>(); }

    void OnOpen(const UI_HeroTreasureWear::Options& options) {
        // Stored before Initialize, because FilterPredicate and CreateItemData read options_ and
        // must not see those of an earlier opening.
        options_ = options;
        wearInfo().EquipDetails->node().setActive(false);
        Initialize(options);
        wearInfo().EmptyTips->setTranslateText("ui_hero_treasure_wear_emptyTips");
        // Gaining or losing a treasure only marks the list for a refresh; the handlers rebuild
        // nothing themselves.
        gear().eventAddMagicWeapon.subscribe(this, [this](const TreasurePtr&) { MarkShouldRefresh(); });
        gear().eventDeleteMagicWeapon.subscribe(this, [this](const TreasurePtr&) { MarkShouldRefresh(); });
    }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> states;
        for (const auto& [guid, treasure] : gear().heroMagicWeaponStates()) states.push_back(treasure);
        return states;
    }

    bool FilterPredicate(const ThingPtr& state) override {
        const auto treasure = std::dynamic_pointer_cast<HeroMagicWeaponState>(state);
        if (!treasure) return false;
        // Multiple selection relies on the caller's Filter alone, and an empty Filter lets nothing
        // through. The other modes ignore Filter and need Hero to be set, since the hero's own
        // wearing rules decide what fits TreasureSlot.
        if (options_.Mode == SeMode::MultipleSelect) return options_.Filter && options_.Filter(*treasure);
        return options_.Hero->growth<HeroWearing>().CanEquipThisTreasure(*treasure, options_.TreasureSlot);
    }

    Record CreateItemData(const ThingPtr& state) override {
        Record record = UI_EquipmentWear::CreateItemData(state);
        record->SetShadow = options_.Mode == SeMode::MultipleSelect;
        return record;
    }

    void showDetails(const ItemSeRSData& entry) override {
        const auto treasure = entry.as<HeroMagicWeaponState>();
        // An entry that holds no treasure leaves the panel as it was.
        if (treasure) wearInfo().TreasureDetails->Initialize(treasure, treasure->isOnHero());
    }

    void OnButtonEmptyGet() override {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_treasure));
    }

    UI_HeroTreasureWear::Options options_;
};

const ComponentName windowName("UI_HeroTreasureWear", &componentTypeOf<UI_HeroTreasureWearList>);

}  // namespace
}  // namespace legions
