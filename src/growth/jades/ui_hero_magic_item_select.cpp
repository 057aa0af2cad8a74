// The jade variant of "UI_HeroEquipWear": the player's jades, one of which is chosen for a setting of a hero.
#include "growth/gear/ui_hero_equip_details.h"
#include "growth/jades/jade_windows_data.h"
#include "growth/jades/ui_hero_magic_item_details.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "modes/trace/source_trace_data.h"
#include "player/items/items.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Where jades come from.
constexpr uint16_t kJadeSource = 3101;

// Reuses the list of the equipment window and replaces its source, its filter and its details
// page. The base calls the overrides; OnOpen only sets up the page and hands the options on.
class UI_HeroMagicItemSelectList final : public UI_EquipmentWear {
public:
    void describe(Fields& f) override {
        // The fields of the base are registered first, because wearInfo() and the list depend on
        // them.
        UI_EquipmentWear::describe(f);
        f.method("OnOpen", &UI_HeroMagicItemSelectList::OnOpen);
    }

private:
    static Items& items() { return PlayerState::current().feature<Items>(); }

    void OnOpen(const UI_HeroMagicItemSelect::Options& options) {
        // Stored before Initialize, since FilterPredicate and showDetails read the options once
        // the list is built.
        options_ = options;
        // The layout carries details pages for equipment, treasures and jades; here just the jade
        // page is left on.
        wearInfo().EquipDetails->node().setActive(false);
        wearInfo().TreasureDetails->node().setActive(false);
        wearInfo().MagicItemDetails->setActive(true);
        // The title is found by its node name, and a layout without one is accepted.
        if (const Ref<Node> title = node().findDescendant("title"))
            title->get<UIText>().setTranslateText("ui_hero_magicitem_wear_title");
        Initialize(options);
    }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> states;
        for (const auto& [id, item] : items().itemStates()) {
            // Item states can exist for items that the player does not hold, so the type alone is
            // not enough.
            if (item->type() == E_g_item_type::magic_jade && item->IsHave()) states.push_back(item);
        }
        return states;
    }

    bool FilterPredicate(const ThingPtr& state) override {
        const auto item = std::dynamic_pointer_cast<ItemState>(state);
        // An entry that is not an item is dropped. Without a filter every item passes.
        return item && (!options_.Filter || options_.Filter(*item));
    }

    void OnListRefreshed() override {
        UI_EquipmentWear::OnListRefreshed();
        // Set after the base call, so that the wording for jades stays whatever the base puts
        // there.
        wearInfo().EmptyTips->setTranslateText("ui_hero_magicitem_wear_emptyTips");
        // The list can hold filler records of type Empty. Eight fillers count as an empty list, as
        // does a list without records, but one jade among seven fillers does not.
        const bool empty =
            std::ranges::none_of(datas, [](const Record& data) { return data->Type != ItemSeRSType::Empty; });
        wearInfo().EmptyTraceButton->setActive(empty);
    }

    void showDetails(const ItemSeRSData& entry) override {
        const auto jade = entry.as<ItemState>();
        // A filler has no item behind it, and the page keeps what it showed before.
        if (!jade) return;
        wearInfo().MagicItemDetails->get<UI_HeroMagicItemDetails>().Initialize(
            *jade, [self = keep(this)] { self->MarkShouldRefresh(); });
        // A jade that the setting refuses keeps the list open: the page tells why.
        allowCloseOnOK(options_.holeState &&
                       options_.holeState->IsCanSetJade(jade->id()) == HeroMagicItemHoleState::CanSetJade::OK);
    }

    void OnButtonEmptyGet() override {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::item, kJadeSource));
    }

    UI_HeroMagicItemSelect::Options options_;
};

const ComponentName windowName("UI_HeroMagicItemSelect", &componentTypeOf<UI_HeroMagicItemSelectList>);

}  // namespace
}  // namespace legions
