// The recycle page of heroes, which turns them into recruit coins, their pieces' worth and money.

#include "core/config/setting_util.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/ui_hero_se_rs_list.h"
#include "player/items/items.h"
#include "player/rewards/rwd_util.h"
#include "recruit/generals/generals_data.h"
#include "recruit/recycle/hero_recycling.h"
#include "recruit/recycle/recycle_page.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// These are the types handed to the settings window. `isAutoChosen` reads the type switches by
// enum name under the same key prefix.
const std::vector<E_g_hero_type> kTypesOnOffer = {E_g_hero_type::exp, E_g_hero_type::normal, E_g_hero_type::skill,
                                                  E_g_hero_type::upgrade};

// The selection lives in `selectedDatas`, which the preview and the recycle read through
// `GenerateSelectedResult`. Code that changes it must refresh the number and the list afterwards,
// as the methods here do.
class UI_GeneralRecycle_HeroPage final : public UI_HeroSeRSList, public IGeneralRecyclePage {
public:
    void describe(Fields& f) override {
        UI_HeroSeRSList::describe(f);
        f.method("OnCardBookClick", &UI_GeneralRecycle_HeroPage::OnCardBookClick);
    }

    void Switch() override {
        // `exchange` returns the old flag, so `Initialize` runs on the first switch only, and
        // before the list is refreshed.
        if (!std::exchange(isInit_, true)) Initialize();
        selectedDatas.clear();
        RefreshSelectedNum();
        RefreshList();
    }

    void AutoChoice() override {
        // The automatic choice replaces what was picked by hand. It goes through `datas`, so it
        // can only take heroes that the list holds.
        selectedDatas.clear();
        for (const Record& entry : datas) {
            // The type is tested first, so `State` is dereferenced only for hero entries.
            if (entry->Type == HeroRSListCellType::Hero &&
                HeroRecycling::isAutoChosen(*entry->State, SettingUtil::HeroRecycle_AutoChocie))
                selectedDatas.push_back(entry);
        }
        RefreshSelectedNum();
        RefreshList();
    }

    void OpenSettings() override { HeroUtil::OpenAutoChoiceOption(SettingUtil::HeroRecycle_AutoChocie, kTypesOnOffer); }

    bool CanRecycle() override { return !selectedDatas.empty(); }

    /// The pieces that each hero is worth, sold, and the money for the experience it holds.
    cs_rewards PreviewRewards() override {
        std::vector<cs_item> pieces;
        uint64_t experience = 0;
        for (const HeroPtr& hero : GenerateSelectedResult()) {
            // A hero's piece item has the same id as the hero. A hero without such an item adds no
            // pieces, but its experience still counts below.
            if (g_item_k.contains(hero->hero_id()))
                pieces.push_back({hero->hero_id(), hero->aptitudeStat().hero_piece_cnt});
            experience += hero->growth<HeroTraining>().DisintegrateAffordExp();
        }
        cs_rewards rewards = PlayerState::current().feature<Items>().SellRewards(pieces);
        const auto coefficient =
            static_cast<uint64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::hero_disintegrate_money_coef));
        // The product is computed in 64 bits and capped before narrowing. With 500,000,000
        // experience and a coefficient of 10, the preview shows 4,294,967,295 instead of wrapping
        // to 705,032,704.
        RwdUtil::AddReward(rewards, E_g_reward_type::resource, idOf(E_g_res_type::money),
                           static_cast<uint32_t>(std::min<uint64_t>(experience * coefficient, UINT32_MAX)));
        return rewards;
    }

    void Recycle() override {
        // The callback runs only after loot was shown. The selection is cleared first, as its
        // records name heroes that have just been broken down; after a refusal or a declined
        // warning it stays as it was.
        HeroRecycling::recycle(GenerateSelectedResult(), cs_hero_disintegrate_type::recruit, [self = keep(this)] {
            self->selectedDatas.clear();
            self->RefreshSelectedNum();
            self->OnForeground();
        });
    }

private:
    int RowNum() const override { return 2; }
    int ColNum() const override { return 7; }
    legions::SeMode SeMode() const override { return SeMode::MultipleSelect; }

    Record CreateItemData(const HeroPtr& hero) override {
        return std::make_shared<HeroSeRSData>(hero, HeroRSListCellType::Hero);
    }

    bool FilterPredicate(const HeroPtr& hero) override {
        const auto commonCard = TableUtil::GetGlobalVarInt(E_g_global_var::skill_tower_common_card_id);
        // The card named by the global variable is kept out by id, even if it could otherwise be
        // destroyed. Since `AutoChoice` works on the filtered list, this guards the automatic
        // choice too.
        return hero->growth<HeroTraining>().CanBeDestroy() && !hero->IsMonsterCard() && hero->hero_id() != commonCard;
    }

    void OnCardBookClick() {
        auto data = std::make_shared<GeneralsData>();
        data->Tab = Generals_Tab::HeroBook;
        UIWindowMgr::open("UI_Generals", data);
    }

    bool isInit_ = false;
};
LEGIONS_COMPONENT(UI_GeneralRecycle_HeroPage);

}  // namespace
}  // namespace legions
