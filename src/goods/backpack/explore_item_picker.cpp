// The item picker of the exploration's start: the buff items that are held and not yet placed.
#include "goods/backpack/windows/ui_item_select.h"
#include "modes/explore/explore_hooks.h"
#include "player/items/items.h"
#include "tables/rows.h"
#include "ui/widgets/lists/se_result.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const auto picker = ExploreHooks::pickItem.fill(
    [](uint16_t replaced, std::function<uint32_t(uint16_t)> left, std::function<void(uint16_t)> picked) {
        auto options = std::make_shared<ItemSelectOptions>(SeMode::SingleSelect);
        options->SelectedCallback = SeResultSingle<ItemPtr>([picked = std::move(picked)](ItemPtr item) {
            if (item) picked(item->id());
        });
        options->Filter = [left = std::move(left)](const ItemState& item) {
            return g_explore_item_k.contains(item.id()) && left(item.id()) > 0;
        };
        if (replaced != 0) options->AlreadySelected = {PlayerState::current().feature<Items>().at(replaced)};
        UIWindowMgr::open("UI_ItemSelect", options);
    });

}  // namespace
}  // namespace legions
