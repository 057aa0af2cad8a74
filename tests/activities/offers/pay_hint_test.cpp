/*
 * Checks when the store's dot is lit: while there is a VIP box that the player can buy and has not
 * looked at yet.
 */
#include "activities/offers/pay_hint.h"

#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/hints/hint_mgr.h"

namespace legions {
namespace {

/// The veteran is at VIP 5 with ingots enough for every box up to it.
class PayHintJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        g_function_k.put({.id = idOf(E_g_function::pay)});
        // These boxes are bought already, which leaves 4 and 5 to a player at VIP 5.
        server.player().state.vip_boxes = {0, 1, 2, 3};
    }

    std::shared_ptr<PayHint> hint() const { return HintMgr::Instance()->GetHintSystem<PayHint>(); }

    bool dotShown() {
        wait(1.5f);
        return isShown("UI_PlayerInfo/payHint/HintIcon");
    }
};

TEST_F(PayHintJourney, ABoxThatCanBeBoughtLightsTheStoreUntilItsLevelIsLookedAt) {
    logIn();
    EXPECT_TRUE(dotShown());
    // Looking at 4 is not enough, because box 5 is still unseen. The dot goes out only with
    // Look(5).
    hint()->Look(4);
    EXPECT_TRUE(dotShown());
    hint()->Look(5);
    EXPECT_FALSE(dotShown());
    EXPECT_TRUE(PayHint::isLook(5));
    EXPECT_FALSE(PayHint::isLook(6));
}

TEST_F(PayHintJourney, StaysDarkWhenTheBoxesAreBoughtOrTooDear) {
    // Only box 5 is left to buy, and 10 diamonds do not pay for it.
    server.player().state.vip_boxes = {0, 1, 2, 3, 4};
    server.player().state.diamond_real = 10;
    logIn();
    EXPECT_FALSE(dotShown());
}

}  // namespace
}  // namespace legions
