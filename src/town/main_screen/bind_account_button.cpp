// The top button that binds a guest's account, for as long as the platform offers that.
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "town/main_screen/top_buttons.h"
#include "town/main_screen/ui_town_buttons.h"

namespace legions {
namespace {

const auto bindAccount = topBarCreated.fill([] {
    const auto canBind = std::make_shared<bool>(false);
    SDKSystemMessage::createInstance().canBindEvent.subscribe(UI_TownButtons::Inst().get(), [canBind](bool can) {
        *canBind = can;
        refreshTopButtons();
    });
    addTopButton({.icon = "icon_player",
                  .CheckShow = [canBind](const PlayerState&) { return *canBind; },
                  .name = [](const PlayerState&) { return "ui_town_bindAccount"; },
                  .OnClick = ForSDK::bindUser});
    ForSDK::checkBindAccount();
});

}  // namespace
}  // namespace legions
