// How a hero's gift reaches the player: its window among the town's events when the first hero of its kind comes,
// and a button on the top bar, with the time left, for each gift that can be bought.
#include "activities/pay_activities/hero_gifts.h"
#include "activities/pay_activities/timed_gift_data.h"
#include "heroes/hero_hooks.h"
#include "player/functions/func_util.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openGift(uint32_t heroId) {
    UIWindowMgr::open("UI_TimedGift", TimedGiftData(heroId));
}

TopButton buttonOf(const std::shared_ptr<HeroRMBGiftRewrds>& gift) {
    const uint32_t heroId = gift->HeroId();
    const std::weak_ptr<HeroRMBGiftRewrds> held = gift;
    const auto buyable = [held](const PlayerState&) {
        const auto gift = held.lock();
        return gift && gift->IsCanBuy() && FuncUtil::GetFuncUnlocked(E_g_function::heroRMBGift);
    };
    return {.function = E_g_function::heroRMBGift,
            .icon = gift->Row().small_icon,
            .CheckShow = buyable,
            .name = [](const PlayerState&) { return std::string("ui_functionName_heroRMBGift"); },
            .caption =
                [held](const PlayerState&) {
                    const auto gift = held.lock();
                    return gift ? gift->EndTimer().remainStr() : std::string();
                },
            .OnClick = [heroId] { openGift(heroId); },
            .isOneOff = true};
}

void addGiftButtons() {
    for (const auto& [heroId, gift] : PlayerState::current().feature<HeroRMBGifts>().HeroRMBGiftList())
        addTopButton(buttonOf(gift));
}

const auto onTheBar = topBarCreated.fill(addGiftButtons);

/// A gift that comes while the town stands gets its button at once.
const PlayerStep buttonsForNewGifts{after<HeroRMBGifts>(), "heroGiftButtons", [](PlayerState& player, const auto&) {
                                        auto& gifts = player.feature<HeroRMBGifts>();
                                        gifts.newHeroRMBGiftEvent.subscribe(
                                            &gifts, [](const auto& gift) { addTopButton(buttonOf(gift)); });
                                    }};

const auto firstHero = HeroHooks::firstOfItsKind.fill([](PlayerState& player, uint16_t heroId) {
    if (!player.feature<HeroRMBGifts>().buyable(heroId)) return;
    UIWindowMgr::UISceneEvent_add(UIScene::EventType::pay_push, OpenWindowParam{"UI_TimedGift", TimedGiftData(heroId)});
});

/// The function's own way in opens the first gift that can be bought.
const FunctionRoute heroGiftRoute(E_g_function::heroRMBGift, [] {
    const auto gifts = PlayerState::current().feature<HeroRMBGifts>().HeroRMBGiftList();
    if (!gifts.empty()) openGift(gifts.begin()->first);
});

}  // namespace
}  // namespace legions
