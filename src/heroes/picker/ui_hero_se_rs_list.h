#pragma once

#include "heroes/model/hero_state.h"
#include "heroes/picker/hero_se_rs_data.h"

namespace legions {

class UIComboBox;
class UIToggle;

/// A grid of heroes that can be filtered by profession and faction, and sorted. A derived list makes the entries.
class UI_HeroSeRSList : public UI_SeRSList<HeroSeRSData, HeroPtr> {
public:
    enum class PageType { NormalCardList, CardBook };

    void Initialize() override;
    /// Takes its cells from the pool of hero cells while the window manager keeps one.
    void InitializeScroller() override;
    /// Null when the card book has never held this hero.
    static std::shared_ptr<CardState> getState(uint16_t templateId);

    void describe(Fields& f) override;

protected:
    bool FillEmpty() const override { return true; }
    std::vector<HeroPtr> GetSourceStates() override;
    bool IsCountValid(const HeroSeRSData& data) override;
    bool FilterPredicate(const HeroPtr& hero) override;
    int SortComparison(const HeroSeRSData& x, const HeroSeRSData& y) override;
    bool CanClick(const HeroSeRSData& data) override { return data.Type != HeroRSListCellType::Empty; }

    /// The orders on offer; the first is the default.
    virtual std::vector<HeroSortType> sortTypes() const;
    /// False where the list keeps an order of its own, so that its sort menu is not offered.
    virtual bool offersSorting() const { return true; }
    virtual void OnForeground() { CheckReload(); }
    void onEnable() override { CheckReload(); }
    void bindPageToggles();
    void showPage(PageType page);

    PageType curPageType = PageType::NormalCardList;
    Ref<UIToggle> CardBookTog, NormamTog;

private:
    void InitComboBoxes();
    void InitSortComboBox();
    void InitFilterComboBox();
    void InitFactionComboBox();
    void OnSort(HeroSortType order);
    void OnFilter(const g_profession* profession);
    void OnFilterFaction(const g_faction* faction);
    void OnCardBookToggle(bool on);
    void OnNormalCardToggle(bool on);
    void NewHero() { shouldReload = true; }
    void DelHero(const HeroPtr& hero);
    void CheckReload();

    Ref<UIComboBox> FilterComboBox, SortComboBox, FactionComboBox;
    const g_profession* curFilter = nullptr;
    const g_faction* curFaction = nullptr;
    HeroSortType curSort = HeroSortType::rarity;
    bool shouldReload = false;
};

}  // namespace legions
