#pragma once

#include <functional>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "player/cells/item_se_rs_list.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

class UIText;
class UI_HeroEquipDetails;
class UI_HeroTreasureDetails;

/// The buttons, tips and details beside a wear list.
class UI_EquipmentWearInfo final : public Component {
public:
    Ref<Node> ButtonOK;
    Ref<UIText> ButtonOKText;
    Ref<Node> EmptyTraceButton;
    Ref<UIText> EmptyTips;
    Ref<Node> DetailsPne;
    Ref<UI_HeroEquipDetails> EquipDetails;
    Ref<UI_HeroTreasureDetails> TreasureDetails;
    /// Optional.
    Ref<Node> MagicItemDetails;

    void describe(Fields& f) override;
};

/// The base of the lists in which the player chooses what a hero wears, or what a step uses up: a grid of six columns
/// and five rows of the player's things, padded with blanks, with the details of the one chosen and an OK button. The
/// variants share the template "UI_HeroEquipWear", each taking its own open record.
class UI_EquipmentWear : public UI_ItemSeRSList {
public:
    /// The open record of every wear list.
    struct BaseOptions : OpenData {
        HeroPtr Hero;
        legions::SeMode Mode = SeMode::SingleSelect;
        /// The chosen things; one in single mode.
        std::function<void(const std::vector<ThingPtr>&)> SelectedCallback;
        /// The cells mark what is worn.
        bool ShowEquiped = false;
        /// The way to get more shows beside the list.
        bool ShowEmptyTrace = false;
        /// Chosen when the list opens.
        std::vector<ThingPtr> SelectedStates;
        /// -1 for no limit.
        int MaxSelectNum = -1;

        void SetSelectedTreasures(std::vector<ThingPtr> states) { SelectedStates = std::move(states); }
    };

    /// Wearers first, then rarer, then higher ids.
    static int SortComparisonOf(const ItemSeRSData& a, const ItemSeRSData& b);

    void describe(Fields& f) override;

protected:
    using UI_ItemSeRSList::Initialize;
    /// Takes the options, builds the list and selects the first entry in single mode.
    void Initialize(const BaseOptions& options);
    void MarkShouldRefresh();
    void CheckRefresh();
    /// Whether the list was opened: the other variants on the window stay idle.
    bool opened() const { return options_ != nullptr; }
    const BaseOptions& options() const { return *options_; }
    /// Whether OK closes the list before it hands over the choice; a variant may keep the list open for a choice that
    /// cannot be used.
    void allowCloseOnOK(bool close) { closeOnOK_ = close; }
    UI_EquipmentWearInfo& wearInfo() const { return *WearInfo; }

    int RowNum() const override { return 5; }
    int ColNum() const override { return 6; }
    legions::SeMode SeMode() const override { return options_->Mode; }
    int MaxSeNum() const override { return options_->MaxSelectNum; }
    bool DeselectCurrentSelectItemWhenNewSelect() const override { return true; }
    int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) override { return SortComparisonOf(a, b); }
    Record CreateItemData(const ThingPtr& state) override;
    void OnListRefreshed() override;
    void OnListItemClick(RSListItem<ItemSeRSData>& item) override;
    void SelectItem(Item& item) override;

    /// Shows the chosen entry's details; single mode only.
    virtual void showDetails(const ItemSeRSData& entry) = 0;
    virtual std::vector<Record> GetDefaultSelectDatas();
    virtual void OnButtonEmptyGet() = 0;

private:
    void OnForeground();
    void OnButtonOK();
    void showChoice(const ItemSeRSData& entry);
    void RefreshDetailsVisable();

    Ref<UI_EquipmentWearInfo> WearInfo;
    std::shared_ptr<const BaseOptions> options_;
    bool shouldRefresh_ = false;
    bool closeOnOK_ = true;
};

}  // namespace legions
