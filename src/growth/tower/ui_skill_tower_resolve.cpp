// "UI_Skill_Tower_Resolve": heroes broken down into the dusts that pay for the tower.

#include "core/config/setting_util.h"
#include "growth/tower/tower_windows_data.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/ui_hero_se_rs_list.h"
#include "player/items/items.h"
#include "player/rewards/rwd_util.h"
#include "recruit/recycle/hero_recycling.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// A hero list with multiple choice, whose selection lives in the base's `selectedDatas`. The
// player or `AutoChoice` fills it, `ResolveClick` adds up and previews the dust, and `Recycle`
// sends the same selection on.
class UI_Skill_Tower_Resolve final : public UI_HeroSeRSList {
public:
    void describe(Fields& f) override {
        UI_HeroSeRSList::describe(f);
        f.method("OnOpen", &UI_Skill_Tower_Resolve::OnOpen);
        f.method("AutoChoice", &UI_Skill_Tower_Resolve::AutoChoice);
        f.method("OpenSettings", &UI_Skill_Tower_Resolve::OpenSettings);
        f.method("ResolveClick", &UI_Skill_Tower_Resolve::ResolveClick);
        f.method("CloseClick", &UI_Skill_Tower_Resolve::CloseClick);
    }

private:
    void OnOpen(const tower_windows::ResolveOption& option) { _selectHS = option.selectHS; }

    void onStart() override {
        // `std::exchange` returns the old flag, so the list is initialized on the first start
        // only, while each start drops the selection before the number and the rows are drawn.
        if (!std::exchange(_isInit, true)) Initialize();
        selectedDatas.clear();
        RefreshSelectedNum();
        RefreshList();
    }

    int RowNum() const override { return 2; }
    int ColNum() const override { return 8; }
    legions::SeMode SeMode() const override { return SeMode::MultipleSelect; }

    Record CreateItemData(const HeroPtr& hero) override {
        return std::make_shared<HeroSeRSData>(hero, HeroRSListCellType::Hero);
    }

    bool FilterPredicate(const HeroPtr& hero) override {
        // The hero handed over in the open option is kept out of the list, so it can't be chosen
        // for breaking down here.
        return hero->growth<HeroTraining>().CanBeDestroy() && hero->isNormal() && hero->rarity() >= 3 &&
               hero != _selectHS && UI_HeroSeRSList::FilterPredicate(hero);
    }

    void AutoChoice() {
        // Replaces the whole selection, picks made by hand included. The entries come from
        // `datas`, so a hero that the filter has left out can't be chosen.
        selectedDatas.clear();
        for (const Record& entry : datas) {
            if (entry->Type == HeroRSListCellType::Hero &&
                HeroRecycling::isAutoChosen(*entry->State, SettingUtil::HeroRecycle_AutoChocie))
                selectedDatas.push_back(entry);
        }
        RefreshSelectedNum();
        RefreshList();
    }

    void OpenSettings() {
        HeroUtil::OpenAutoChoiceOption(SettingUtil::HeroRecycle_AutoChocie, {E_g_hero_type::normal});
    }

    /// The dust of each hero's first rarity, blue, purple and orange.
    void ResolveClick() {
        const std::vector<HeroPtr> chosen = GenerateSelectedResult();
        if (chosen.empty()) return;
        uint32_t blue = 0, purple = 0, orange = 0;
        for (const HeroPtr& hero : chosen) {
            const g_hero& row = hero->heroStat();
            // The rarity the hero began with decides the dust, not the current `rarity()` that the
            // filter tests. Two heroes of first rarity 3 with 10 dust each and one of 5 with 40
            // give blue 20, purple 0 and orange 40.
            if (row.init_rarity == 3) blue += row.get_dust_num;
            if (row.init_rarity == 4) purple += row.get_dust_num;
            if (row.init_rarity == 5) orange += row.get_dust_num;
        }
        cs_rewards dusts = PlayerState::current().feature<Items>().SellRewards({});
        dusts.resources.push_back({idOf(E_g_res_type::blue_dust), blue});
        dusts.resources.push_back({idOf(E_g_res_type::purple_dust), purple});
        dusts.resources.push_back({idOf(E_g_res_type::orange_dust), orange});
        // Nothing is recycled yet: `Recycle` is handed to the preview as its callback and reads
        // the selection again when it runs.
        HeroRecycling::preview(dusts, [self = keep(this)] { self->Recycle(); });
    }

    void Recycle() {
        HeroRecycling::recycle(GenerateSelectedResult(), cs_hero_disintegrate_type::dust, [self = keep(this)] {
            // The selection is kept until this callback, then emptied before the number and the
            // list are refreshed, so they don't count heroes just sent off.
            self->selectedDatas.clear();
            self->RefreshSelectedNum();
            self->OnForeground();
        });
    }

    void CloseClick() { UIWindowMgr::close(); }

    HeroPtr _selectHS;
    bool _isInit = false;
};
LEGIONS_COMPONENT(UI_Skill_Tower_Resolve);

}  // namespace
}  // namespace legions
