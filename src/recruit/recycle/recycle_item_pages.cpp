// The recycle pages of things that are no heroes: equipment, treasures, and the pieces of both.

#include "core/config/setting_util.h"
#include "core/text/color_util.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "player/cells/item_se_rs_list.h"
#include "player/items/item_state.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "recruit/recycle/recycle_page.h"
#include "tables/rows.h"
#include "ui/dialogs/warning_util.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

PlayerState& ps() {
    return PlayerState::current();
}

// The key is the prefix followed by the rarity's color name, so each rarity has a switch of its
// own under each prefix.
bool switchedOn(const std::string& prefix, int rarity) {
    return SettingUtil::GetBool(prefix + ColorUtil::GetColorName(rarity));
}

/// A page of "UI_GeneralRecycle" over a grid of things, four rows of eight.
class RecycleThingsPage : public UI_ItemSeRSList, public IGeneralRecyclePage {
public:
    // std::exchange hands back the old flag while setting it, so Initialize runs on the first
    // switch alone. A page that skips the first clearing returns right after its refresh; each
    // later switch empties the selection before the list is drawn again.
    void Switch() override {
        if (!std::exchange(isInit_, true)) {
            Initialize();
            if (skipsFirstClear()) return RefreshList();
        }
        clearSelection();
        RefreshList();
    }

    // The old selection goes first, so what was picked by hand is lost even when no switch is on
    // and nothing takes its place.
    void AutoChoice() override {
        selectedDatas.clear();
        for (const Record& entry : datas) {
            if (isAutoChosen(*entry)) selectedDatas.push_back(entry);
        }
        RefreshSelectedNum();
        RefreshList();
    }

protected:
    int RowNum() const override { return 4; }
    int ColNum() const override { return 8; }
    int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) override {
        return ItemSeRSData::SortComparison(a, b);
    }

    virtual bool isAutoChosen(const ItemSeRSData& entry) const = 0;
    /// Whether the first switch leaves out the clearing, for the grid was filled just now.
    virtual bool skipsFirstClear() const { return false; }
    // A page that keeps its choice somewhere other than selectedDatas must override this and still
    // call the base, as the treasure page does.
    virtual void clearSelection() {
        selectedDatas.clear();
        RefreshSelectedNum();
    }

    /// The answer of every recycle request: the loot, then a grid without what is gone.
    auto answered() {
        return whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // An empty answer shows no loot and leaves both the selection and the grid as they
            // were.
            if (RwdUtil::IsEmpty(rewards)) return;
            // This stands before the test of the page, so the loot is shown even if the page has
            // gone.
            RwdUtil::LootRwds(rewards);
            // The window may have closed while the answer was on its way.
            if (!self) return;
            // selectedDatas may still hold the things just recycled, and CanRecycle of most pages
            // asks only whether it is empty. The list is refreshed after that, from a clean
            // selection.
            self->clearSelection();
            self->RefreshList();
        }));
    }

    // Entries whose state is not a T are dropped, so the result can be shorter than selectedDatas,
    // or empty though something is selected. Recycle therefore tests its own list again before it
    // sends anything.
    template <class T>
    std::vector<std::shared_ptr<T>> selected() const {
        std::vector<std::shared_ptr<T>> things;
        for (const Record& entry : selectedDatas) {
            if (auto thing = entry->as<T>()) things.push_back(std::move(thing));
        }
        return things;
    }

private:
    bool isInit_ = false;
};

class UI_GeneralRecycle_EquipPage final : public RecycleThingsPage {
    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> equips;
        for (const auto& [guid, equip] : ps().feature<HeroGear>().heroEquipStates()) {
            // What a hero wears never enters the grid, so neither a click nor the automatic choice
            // can recycle it.
            if (!equip->isOnHero()) equips.push_back(equip);
        }
        return equips;
    }

    bool isAutoChosen(const ItemSeRSData& entry) const override {
        const auto equip = entry.as<HeroEquipState>();
        if (entry.Type != ItemSeRSType::HeroEquip || !equip) return false;
        // This key has no color name in it: one switch covers the educated equipment of all
        // rarities.
        const bool educatedToo =
            SettingUtil::GetBool(std::string(SettingUtil::HeroEquipRecycle_AutoChoice) + SettingUtil::EducatedStr);
        // Both switches must agree for educated equipment. With the rarity's switch on and the
        // other off, an uneducated equip of that rarity is chosen and an educated one beside it is
        // not.
        return switchedOn(SettingUtil::HeroEquipRecycle_AutoChoice, equip->heroEquipStat().rarity) &&
               (educatedToo || !equip->HasEducated());
    }

    void OpenSettings() override {
        SettingUtil::OpenAutoChoiceSettings(SettingUtil::HeroEquipRecycle_AutoChoice, 2, 5,
                                            "ui_autoChoice_heroEquip_hasEducate");
    }

    bool CanRecycle() override { return !selectedDatas.empty(); }

    cs_rewards PreviewRewards() override {
        std::vector<cs_rewards> bundles;
        // Each equip gives a bundle of its own, and CombineCSRewards makes one set of them for the
        // preview.
        for (const EquipPtr& equip : selected<HeroEquipState>()) bundles.push_back(equip->DisintegrateCSRewards());
        return RwdUtil::CombineCSRewards(bundles);
    }

    // Runs after the preview was confirmed and reads the selection anew, rather than taking over
    // what the preview was built from.
    void Recycle() override {
        Guids guids;
        for (const EquipPtr& equip : selected<HeroEquipState>()) guids.push_back(equip->guid());
        if (guids.empty()) return;
        ps().feature<HeroGear>().HeroEquipDisintegrate(guids, answered());
    }
};
LEGIONS_COMPONENT(UI_GeneralRecycle_EquipPage);

/// One treasure at a time; it has neither an automatic choice nor settings.
class UI_GeneralRecycle_TreasurePage final : public RecycleThingsPage {
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }
    bool DeselectCurrentSelectItemWhenNewSelect() const override { return true; }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> treasures;
        for (const auto& [guid, treasure] : ps().feature<HeroGear>().heroMagicWeaponStates()) {
            if (!treasure->isOnHero()) treasures.push_back(treasure);
        }
        return treasures;
    }

    // The choice lives in currentSelectItem, which the base does not touch. Left set, it would
    // keep chosen() returning the last treasure, and CanRecycle would stay true after the treasure
    // is gone.
    void clearSelection() override {
        currentSelectItem = nullptr;
        RecycleThingsPage::clearSelection();
    }

    // The base leaves this pure, so it has to be defined, though the empty AutoChoice below never
    // asks it.
    bool isAutoChosen(const ItemSeRSData&) const override { return false; }
    void AutoChoice() override {}
    void OpenSettings() override {}

    // Null both when nothing is selected and when the selected entry holds no treasure; the three
    // methods below all rest on this one test.
    TreasurePtr chosen() const { return currentSelectItem ? currentSelectItem->as<HeroMagicWeaponState>() : nullptr; }
    bool CanRecycle() override { return chosen() != nullptr; }
    cs_rewards PreviewRewards() override { return chosen() ? chosen()->DisintegrateCSRewards() : cs_rewards{}; }

    void Recycle() override {
        const TreasurePtr treasure = chosen();
        if (!treasure) return;
        // The request takes a list, so the single treasure travels as a list of one.
        const Guids guids{treasure->guid()};
        ps().feature<HeroGear>().disintegrateWeawpons(guids, answered());
    }
};
LEGIONS_COMPONENT(UI_GeneralRecycle_TreasurePage);

/// Pieces are sold whole: every piece of each chosen kind.
class UI_GeneralRecycle_PropPage : public RecycleThingsPage {
protected:
    // Asked only about items the player has; it decides which of them the page shows at all.
    virtual bool isCandidate(const ItemState& item) const = 0;
    // Used both for reading the switches and for opening their settings, so the two cannot drift
    // apart.
    virtual const char* keyPrefix() const = 0;

private:
    bool skipsFirstClear() const override { return true; }

    std::vector<ThingPtr> GetSourceStates() override {
        std::vector<ThingPtr> pieces;
        for (const auto& [id, item] : ps().feature<Items>().itemStates()) {
            // A kind of piece with none left is skipped, so it drops out of the grid at the next
            // refresh.
            if (item->IsHave() && isCandidate(*item)) pieces.push_back(item);
        }
        return pieces;
    }

    bool isAutoChosen(const ItemSeRSData& entry) const override {
        const auto item = entry.as<ItemState>();
        return entry.Type == ItemSeRSType::Prop && item && switchedOn(keyPrefix(), item->item().rarity);
    }

    void OpenSettings() override { SettingUtil::OpenAutoChoiceSettings(keyPrefix(), 3, 5); }

    // The count is read at the moment of the call. With 12 pieces of one kind and 5 of another
    // selected, this gives two entries, of 12 and of 5. Preview and sale each call it, so a stock
    // that changed in between is sold at its newer count.
    std::vector<cs_item> chosenItems() const {
        std::vector<cs_item> items;
        for (const ItemPtr& item : selected<ItemState>()) items.push_back({item->id(), item->count()});
        return items;
    }

    bool CanRecycle() override { return !selectedDatas.empty(); }
    cs_rewards PreviewRewards() override { return ps().feature<Items>().SellRewards(chosenItems()); }

    void Recycle() override {
        const std::vector<cs_item> items = chosenItems();
        if (items.empty()) return;
        // The state checks what may be sold; its refusal is told like the server's.
        ps().feature<Items>().SellItems(items, answered());
    }
};

class UI_GeneralRecycle_EquipPiecePage final : public UI_GeneralRecycle_PropPage {
    bool isCandidate(const ItemState& item) const override {
        // The table must also allow the sale of an equipment piece; hero pieces are listed by
        // their type alone.
        return item.type() == E_g_item_type::hero_equip_piece && item.item().can_sell != 0;
    }
    const char* keyPrefix() const override { return SettingUtil::HeroEquipPieceRecycle_AutoChoice; }
};
LEGIONS_COMPONENT(UI_GeneralRecycle_EquipPiecePage);

class UI_GeneralRecycle_HeroPiecePage final : public UI_GeneralRecycle_PropPage {
    bool isCandidate(const ItemState& item) const override { return item.type() == E_g_item_type::hero_piece; }
    const char* keyPrefix() const override { return SettingUtil::HeroPieceRecycle_AutoChocie; }
};
LEGIONS_COMPONENT(UI_GeneralRecycle_HeroPiecePage);

}  // namespace
}  // namespace legions
