// The equipment variant of "UI_HeroEquipWear".
#include "growth/gear/hero_equip_wear_options.h"
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "modes/trace/source_trace_data.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Serves the base list through its overrides: GetSourceStates supplies every piece the current
// player owns, FilterPredicate narrows them by the options kept from OnOpen, and showDetails fills
// the side panel for one entry.
class UI_HeroEquipWearList final : public UI_EquipmentWear {
public:
    void describe(Fields& f) override {
        UI_EquipmentWear::describe(f);
        f.method("OnOpen", &UI_HeroEquipWearList::OnOpen);
    }

private:
    static HeroGear& gear() { return PlayerState::current().feature<HeroGear>(); }

    void OnOpen(const UI_HeroEquipWear::Options& options) {
        // The filter and the trace button read options_, so it is stored before Initialize, which
        // may already call the overrides.
        options_ = options;
        wearInfo().TreasureDetails->node().setActive(false);
        Initialize(options);
        wearInfo().EmptyTips->setTranslateText("ui_hero_equip_wear_emptyTips");
        // Both subscriptions only mark the list for a refresh; neither handler looks at the piece
        // that came or went.
        gear().eventAddHeroEquip.subscribe(this, [this](const EquipPtr&) { MarkShouldRefresh(); });
        gear().eventDeleteHeroEquip.subscribe(this, [this](const EquipPtr&) { MarkShouldRefresh(); });
    }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> states;
        for (const auto& [guid, equip] : gear().heroEquipStates()) states.push_back(equip);
        return states;
    }

    // The piece already worn is dropped first, in both modes. After that, multiple selection
    // leaves the choice to Filter, while single selection goes by slot and attack type.
    bool FilterPredicate(const ThingPtr& state) override {
        const auto equip = std::dynamic_pointer_cast<HeroEquipState>(state);
        if (!equip) return false;
        // An empty slot gives null, and then no piece is left out as the worn one.
        const EquipPtr worn = options_.Hero->equipStates().contains(options_.EquipType)
                                  ? options_.Hero->equipStates().at(options_.EquipType)
                                  : nullptr;
        // Compared by guid and not by table id, so a second copy of the worn piece stays in the
        // list.
        if (worn && worn->guid() == equip->guid()) return false;
        // Without a Filter nothing passes here. EquipType and the attack type are not checked in
        // this mode.
        if (options_.Mode == SeMode::MultipleSelect) return options_.Filter && options_.Filter(*equip);
        if (equip->type() != options_.EquipType) return false;
        // Only weapons must match the hero's attack type; a piece of any other type passes once
        // its slot fits.
        return equip->type() != E_g_hero_equip_type::weapon || equip->atkType() == options_.Hero->atkType();
    }

    // An entry that holds no equipment leaves the panel as it was.
    void showDetails(const ItemSeRSData& entry) override {
        const auto equip = entry.as<HeroEquipState>();
        if (equip) wearInfo().EquipDetails->Initialize(equip, equip->isOnHero(), false, true);
    }

    void OnButtonEmptyGet() override {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_equip_canEquip_green,
                                                            options_.Hero->hero_id(), options_.EquipType));
    }

    // A copy, so the hero stays referenced while the window holds it. Hero must be set, since the
    // filter dereferences it without a test.
    UI_HeroEquipWear::Options options_;
};

const ComponentName windowName("UI_HeroEquipWear", &componentTypeOf<UI_HeroEquipWearList>);

}  // namespace
}  // namespace legions
