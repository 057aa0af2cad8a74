#pragma once

#include <set>

#include "heroes/picker/select_options.h"
#include "heroes/picker/ui_hero_se_rs_list.h"

namespace legions {

class Button;

/// The picker of the window "UI_HeroSelect". A variant derives from it, describes an "OnOpen" with a record of its own
/// and is listed in the window's template; only the one whose record fits is set up.
class UI_HeroSelect : public UI_HeroSeRSList {
public:
    void describe(Fields& f) override;

protected:
    /// All of `describe` but "OnOpen".
    void describeParts(Fields& f);
    void OnOpen(const SelectOptions& options);
    virtual bool ShowCardBook() const { return true; }
    /// Whether the grid shows nothing to choose, so that the empty notice stands over it.
    virtual bool showsNothing() { return GetItemCount() == 0; }

    int RowNum() const override { return 3; }
    int ColNum() const override { return 10; }
    legions::SeMode SeMode() const override { return options_.Mode; }
    int MaxSeNum() const override { return options_.MaxSelectNum; }
    std::vector<Record> GenerateDatas() override;
    std::vector<HeroPtr> GetSourceStates() override;
    Record CreateItemData(const HeroPtr& hero) override;
    bool FilterPredicate(const HeroPtr& hero) override;
    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override;
    bool CanSelect(const HeroSeRSData& data) override;
    void OnListItemInit(Node& cell, int index) override;
    void OnListItemClick(RSListItem<HeroSeRSData>& cell) override;
    void OnListRefreshed() override;
    void OnForeground() override;

private:
    bool showsCardBook() const { return curPageType == PageType::CardBook; }
    void setUpControls();
    void scrollToHero();
    void takeOut(uint16_t templateId);
    void showWhatWasTakenOut();
    void finish(const std::vector<HeroPtr>& chosen);
    void OnButtonOk();
    void OnButtonGoTrace();

    Ref<Button> btnOK_, btnGoTrace_;
    Ref<Node> emptyTips_;
    SelectOptions options_;
    /// The card taken out of the card book, and the heroes held before it, so that the heroes it became are known.
    uint16_t takenOut_ = 0;
    std::set<uint64_t> heldBeforeTakingOut_;
};

}  // namespace legions
