#pragma once

// The open records of the small windows that show rewards or open boxes.

#include <functional>
#include <vector>

#include "base/text/format_text.h"
#include "player/rewards/reward_box_state.h"
#include "protocol/messages/rewards.h"
#include "ui/windows/open_data.h"

namespace legions {

/// "UI_BoxDetails": what a box can give.
struct BoxDetailsData : OpenData {
    uint16_t boxId = 0;

    explicit BoxDetailsData(uint16_t id = 0) : boxId(id) {}
};

/// "UI_BackBoxObtp": how many boxes or VIP items to use.
struct Obtpdata : OpenData {
    uint16_t id = 0;
    /// The key of the button.
    std::string ButonText;

    explicit Obtpdata(uint16_t itemId = 0, std::string buttonKey = {}) : id(itemId), ButonText(std::move(buttonKey)) {}
};

/// "UI_SevenDayActivities_ShowFinal": which reward to take from so many boxes.
struct ChooseRewardData : OpenData {
    uint16_t boxId = 0;
    uint32_t number = 0;

    explicit ChooseRewardData(uint16_t id = 0, uint32_t count = 0) : boxId(id), number(count) {}
};

/// "UI_Reward_Box": rewards with a button that claims them.
struct RewardBoxParam : OpenData {
    cs_rewards rs;
    RewardBoxState state = RewardBoxState::Close;
    /// Runs after the window has closed, when the state is `Open`.
    std::function<void()> getRwd;
    /// Keys. Without a `btnName` the state decides the button's caption and look.
    std::string btnName;
    std::string Title;
    bool IsDarkBtn = false;

    explicit RewardBoxParam(cs_rewards rewards = {}, RewardBoxState boxState = RewardBoxState::Close,
                            std::function<void()> claim = {})
        : rs(std::move(rewards)), state(boxState), getRwd(std::move(claim)) {}
};

/// "UI_ShowRew": rewards with finished texts and a button, which does not close the window.
struct ShowRewParam : OpenData {
    std::string title;
    std::string desc;
    std::string button;
    cs_rewards reward;
    bool canGet = false;
    std::function<void()> clickCb;
    bool showButton = true;
};

}  // namespace legions
