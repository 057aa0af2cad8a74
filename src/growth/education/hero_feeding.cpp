/*
 * Keeps the list of heroes chosen as food and links it to its cards, the picker and the warnings.
 * `bind` has to come before `show` for the cards to be drawn; the static helpers hold no state and
 * work without either.
 */
#include "growth/education/hero_feeding.h"

#include <algorithm>

#include "growth/education/ui_add_exp_card.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "tables/table_util.h"
#include "ui/widgets/lists/recycle_scroller.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void HeroFeeding::bind(RecycleScroller& list, UI_AddExp_Card& card, std::function<void(const HeroPtr&)> removed) {
    list_ = list;
    removed_ = std::move(removed);
    list.Initialize(card, [this](UI_AddExp_Card& cell, int index) {
        // Cells look their hero up in `shown_` when they are drawn, and the callbacks capture this
        // object, so it must outlive the list's use of them.
        cell.Initialize(shown_.at(index), [this](const HeroPtr& hero) {
            if (removed_) removed_(hero);
        });
    });
}

void HeroFeeding::show(std::vector<HeroPtr> heroes) {
    // The heroes are replaced before the reload, because the cells read `shown_` by index.
    shown_ = std::move(heroes);
    if (list_) list_->Reload(static_cast<int>(shown_.size()));
}

int HeroFeeding::mostAtOnce() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::hero_stage_consume_hero_cnt_max);
}

void HeroFeeding::pick(Choice choice) {
    SelectOptions options(SeMode::MultipleSelect);
    options.Filter = std::move(choice.filter);
    options.SetSelectedHeros(std::move(choice.chosen));
    options.ShowExp = choice.showExp;
    options.MaxSelectNum = mostAtOnce();
    options.LocationHeroId = -1;
    options.ClickTraceAction = std::move(choice.trace);
    options.SelectedCallback = std::move(choice.done);
    UIWindowMgr::open("UI_HeroSelect", std::move(options));
}

void HeroFeeding::confirm(const std::vector<HeroPtr>& heroes, DlgTypeWithIgnore precious, DlgTypeWithIgnore educated,
                          std::function<void()> goOn) {
    HeroUtil::DestroyWarning(std::move(goOn), precious, educated, HeroUtil::GetGuidAndWraningArgs(heroes));
}

std::vector<HeroPtr> HeroFeeding::keepOnly(const std::vector<HeroPtr>& wanted, const std::vector<HeroPtr>& kept) {
    std::vector<HeroPtr> still;
    // The result follows the order of `wanted`: with A, B, C wanted and C, A kept, it is A, C.
    std::ranges::copy_if(wanted, std::back_inserter(still),
                         [&](const HeroPtr& hero) { return std::ranges::count(kept, hero) != 0; });
    return still;
}

}  // namespace legions
