#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/events/event.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// The red dot of the pay store: lit while a VIP box can be bought whose level the player has not looked at.
class PayHint final : public HintSystem {
public:
    PayHint();

    /// Hears the dot's state at each check; the main screen shows the store's tip by it.
    Event<bool> delegate_showTips;

    /// The preference that marks a level as looked at, apart for each server and player; empty without a player.
    static std::string getkey(uint8_t level);
    static bool isLook(uint8_t level);
    /// The box window calls this as it shows a box that can be bought.
    void Look(uint8_t level);
    void ReInit();

    std::optional<bool> Check() override;

private:
    std::map<uint8_t, bool> result_;
    bool r_ = false;
};

}  // namespace legions
